#pragma once
// The shape every procedure body has: the procedure's inputs as runtime
// values, in the model data's input order, to the finished output dict or a
// runtime error. A Value error is a refused input; any other kind is an
// internal failure.
#include "py/value.hpp"

namespace qv::act {

using ProcedureBody = PyResult (*)(const PyVec& inputs);

}  // namespace qv::act
