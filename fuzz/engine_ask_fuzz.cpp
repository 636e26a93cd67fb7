// A question typed in words: any text to engine_ask.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_model.hpp"
#include "lib/engine_ask.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qv::act::init_model();
  // The reading index is built by the first question; build it here.
  (void)qv::engine_ask(qv::fuzz::model(), "present value");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view question(reinterpret_cast<const char*>(data), size);
  (void)qv::engine_ask(qv::fuzz::model(), question);
  return 0;
}
