#pragma once
// Reading an enumeration back from the name it is written with: the model
// data and the answers name their enumerations by text, and each text is
// read once where it enters.
#include <initializer_list>
#include <optional>
#include <string_view>

namespace qv {

// The first of `values` that `name_of` writes as `text` (exactly, case
// counts); nothing when none is.
template <class E, class NameOf>
std::optional<E> value_named(std::initializer_list<E> values, NameOf name_of, std::string_view text) {
  for (const E v : values)
    if (name_of(v) == text) return v;
  return std::nullopt;
}

}  // namespace qv
