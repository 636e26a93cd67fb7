// A unit text: any text to the unit reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "units/unit_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)qv::read_unit_quantity(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
