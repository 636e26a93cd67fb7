#pragma once
// Reading the model data document into a Pack.
#include <string>
#include <string_view>
#include <variant>

#include "pack/pack.hpp"

namespace qv {

// The Pack, or the text of the first fault that refuses the document.
using PackLoad = std::variant<Pack, std::string>;

// Reads leniently: a missing or mistyped field takes its default. Only the
// kinds object, the relations array and each relation's structure, symbol
// defaults and every expression can refuse the document. The native entry
// is left empty.
PackLoad load_pack(std::string_view document);

}  // namespace qv
