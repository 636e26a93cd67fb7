// A compute request from the outside: any text to engine_compute.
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
  return 0;
}
