// A manifest document: any text to the manifest reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/manifest.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)qv::desk::read_manifest(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
