#pragma once
// The shape the runner calls a procedure body in: the procedure's inputs as
// runtime values, in the model data's input order, to the finished output
// dict or a runtime error. A Value error is a refused input; any other kind
// is an internal failure. Bodies are written with typed parameters and
// adapted to this shape by their table row (runner/procedure_entry.hpp).
#include <array>
#include <cstddef>
#include <span>

#include "py/value.hpp"

namespace qv::act {

inline constexpr std::size_t kMaxProcedureInputs = 8;

// The inputs of one call, held by the caller for the length of the call.
using ProcedureInputs = std::span<const PyValue>;
using ProcedureBody = PyResult (*)(ProcedureInputs inputs);

// Room for the inputs of any procedure, so that a call needs no vector.
using InputValues = std::array<PyValue, kMaxProcedureInputs>;

}  // namespace qv::act
