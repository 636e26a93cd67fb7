#pragma once
// A procedure's body as the runner calls it: the adapted body of its table
// row, so that a test runs the body exactly as the dispatcher does.
#include <string_view>

#include "dispatch/procedure_table.hpp"

namespace qv::act::test_support {

// The body of `key`; for a key without a body, one that fails every call.
inline ProcedureBody body_of(std::string_view key) {
  const ProcedureEntry* entry = find_procedure(key);
  if (entry == nullptr || entry->body == nullptr) {
    return [](const PyVec&) -> PyResult { return PyError::other("no body in the procedure table"); };
  }
  return entry->body;
}

}  // namespace qv::act::test_support
