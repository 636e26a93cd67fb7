#pragma once
// A procedure's body as the runner calls it: the adapted body of its table
// row, so that a test runs the body exactly as the dispatcher does.
#include <initializer_list>
#include <string>
#include <string_view>

#include "dispatch/procedure_table.hpp"
#include "test_support/body_values.hpp"

namespace qv::act::test_support {

// A body as a test calls it: with a vector of inputs, often written in
// braces. It stands for the plain body wherever one is expected.
struct VecBody {
  ProcedureBody body;
  PyResult operator()(const PyVec& inputs) const { return body(inputs); }
  operator ProcedureBody() const { return body; }
};

// The body of `key`; for a key without a body, one that fails every call.
inline VecBody body_of(std::string_view key) {
  const ProcedureEntry* entry = find_procedure(key);
  if (entry == nullptr || entry->body == nullptr) {
    return {[](ProcedureInputs) -> PyResult { return PyError::other("no body in the procedure table"); }};
  }
  return {entry->body};
}

// Inputs as the dispatcher hands them to a body.
inline PyVec args(std::initializer_list<body::V> xs) {
  PyVec v;
  for (const body::V& x : xs) v.push_back(x.get());
  return v;
}

// The body of `key` run on `inputs`: its result's repr, or its error.
inline std::string run(std::string_view key, std::initializer_list<body::V> inputs) {
  return qv::test_support::body_values::show(body_of(key)(args(inputs)));
}

}  // namespace qv::act::test_support
