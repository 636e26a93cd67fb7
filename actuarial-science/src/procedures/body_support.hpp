#pragma once
// Small steps that every procedure body takes: the arity guard, a check that
// raises its message, and the finished output dict.
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "py/body.hpp"

namespace qv::act {

// A body called with another number of inputs than its procedure declares.
// The dispatcher never does this; the error marks a defect of the caller.
PyError wrong_arity(std::string_view key, std::size_t expected);

// Raises the Value error `message` unless `condition` holds.
void require_that(bool condition, const char* message);

// The runtime's finiteness test of a value, as a C++ flag.
bool finite(const body::V& x);

// The body's outputs, keys in the model data's output order, finished.
body::V finished(std::initializer_list<std::pair<body::V, body::V>> outputs);

}  // namespace qv::act
