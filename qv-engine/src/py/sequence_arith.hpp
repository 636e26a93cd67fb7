#pragma once
// The container and text side of + - *: concatenation, repetition and the
// list/set difference. Internal to the runtime's operators.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "py/value.hpp"

namespace qv {

// A text or sequence result above this many bytes is refused with
// Other "result too large": an orderly failure instead of an allocation
// that cannot be met.
inline constexpr std::size_t kMaxSequenceBytes = std::size_t(1) << 28;  // 256 MiB

// str + str, list + list, tuple + tuple; nothing for any other pair.
std::optional<PyResult> sequence_concat(const PyValue& a, const PyValue& b);
// str * int and list * int, in either order (a bool is no count); nothing
// for any other pair.
std::optional<PyResult> sequence_repeat(const PyValue& a, const PyValue& b);
// Each operand a list or a set: the set of the left elements equal to no
// right element, first occurrences kept; nothing for any other pair.
std::optional<PyResult> collection_difference(const PyValue& a, const PyValue& b);

}  // namespace qv
