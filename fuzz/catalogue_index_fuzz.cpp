// A catalogue index document: any text to the index reader, keeping the
// built-in model's entries and one made-up id.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/catalogue_index.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string_view> kept = {"actuarial_science", "m"};
  (void)qv::desk::read_index(std::string_view(reinterpret_cast<const char*>(data), size), kept);
  return 0;
}
