#pragma once
// The values of an expression's symbols, found by exact text.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {

struct SymbolTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

using SymbolValues = std::unordered_map<std::string, double, SymbolTextHash, std::equal_to<>>;

}  // namespace qv
