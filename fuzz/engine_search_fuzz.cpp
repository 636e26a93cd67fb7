// A search query: the first byte is the result limit, the rest the query.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_model.hpp"
#include "lib/engine_search.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qv::act::init_model();
  (void)qv::engine_search(qv::fuzz::model(), "annuity", 5);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t limit = data[0] == 0xff ? SIZE_MAX : data[0];
  const std::string_view query(reinterpret_cast<const char*>(data + 1), size - 1);
  (void)qv::engine_search(qv::fuzz::model(), query, limit);
  return 0;
}
