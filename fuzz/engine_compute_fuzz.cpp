// A compute request from the outside: any text to engine_compute.
//
// A solved answer stays in the thread's last-solved slot; it is emptied after
// each input, so that every input runs the same way whatever came before it,
// and so that libFuzzer does not run each solved input a second time to look
// for a leak (it does so whenever an input allocates more than it frees).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_model.hpp"
#include "lib/engine_compute.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qv::act::init_model();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view request(reinterpret_cast<const char*>(data), size);
  (void)qv::engine_compute(qv::fuzz::model(), request);
  (void)qv::engine_compute(qv::fuzz::model(), "{}");  // not solved: empties the slot
  return 0;
}
