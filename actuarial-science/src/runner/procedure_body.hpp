#pragma once
// The shape the runner calls a procedure body in: the procedure's inputs as
// runtime values, in the model data's input order, to the finished output
// dict or a runtime error. A Value error is a refused input; any other kind
// is an internal failure. Bodies are written with typed parameters and
// adapted to this shape by their table row (runner/procedure_entry.hpp).
#include "py/value.hpp"

namespace qv::act {

using ProcedureBody = PyResult (*)(const PyVec& inputs);

}  // namespace qv::act
