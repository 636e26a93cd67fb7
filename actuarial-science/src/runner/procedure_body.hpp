#pragma once
// The shape the runner calls a procedure body in: the procedure's inputs as
// runtime values, in the model data's input order, to the finished output
// dict or a runtime error. A Value error is a refused input; any other kind
// is an internal failure. Bodies are written with typed parameters and
// adapted to this shape by their table row (runner/procedure_entry.hpp).
#include <cstddef>
#include <new>
#include <span>
#include <utility>

#include "py/value.hpp"

namespace qv::act {

inline constexpr std::size_t kMaxProcedureInputs = 8;

// The inputs of one call, held by the caller for the length of the call.
using ProcedureInputs = std::span<const PyValue>;
using ProcedureBody = PyResult (*)(ProcedureInputs inputs);

// Room for the inputs of any procedure, so that a call needs no vector. Only
// the inputs put in are made and dropped, not every slot of the room.
class InputValues {
 public:
  InputValues() = default;
  InputValues(const InputValues&) = delete;
  InputValues& operator=(const InputValues&) = delete;
  ~InputValues() {
    for (std::size_t k = 0; k < count_; ++k) values()[k].~PyValue();
  }

  // At most kMaxProcedureInputs of them.
  void push_back(PyValue v) {
    ::new (static_cast<void*>(values() + count_)) PyValue(std::move(v));
    ++count_;
  }
  ProcedureInputs inputs() { return {values(), count_}; }

 private:
  PyValue* values() { return std::launder(reinterpret_cast<PyValue*>(room_)); }

  alignas(PyValue) unsigned char room_[kMaxProcedureInputs * sizeof(PyValue)];
  std::size_t count_ = 0;
};

}  // namespace qv::act
