// A model data document: any text to the loader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pack/load_pack.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)qv::load_pack(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
