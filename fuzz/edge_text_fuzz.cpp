// A network typed as text: any text to the edge reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "coerce/edge_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)qv::read_edge_text(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
