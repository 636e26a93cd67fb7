#pragma once
// The method tables of the runtime's own kinds, one per value family, and the
// argument checks they share. py_call_method (py/methods.hpp) picks the table.
#include <string>
#include <string_view>

#include "py/value.hpp"

namespace qv {

// index and count of a list or a tuple.
PyResult sequence_method(const PyValue& seq, std::string_view name, const PyVec& args);
PyResult str_method(const PyValue& s, std::string_view name, const PyVec& args);
PyResult list_method(const PyValue& list, std::string_view name, const PyVec& args);
PyResult dict_method(const PyValue& dict, std::string_view name, const PyVec& args);
PyResult set_method(const PyValue& set, std::string_view name, const PyVec& args);

// Type "{name}() missing an argument".
inline PyError missing_argument(std::string_view name) {
  std::string text(name);
  text += "() missing an argument";
  return PyError::type(std::move(text));
}

// Unsupported "{prefix}{name}".
inline PyError unknown_method(std::string_view prefix, std::string_view name) {
  std::string text(prefix);
  text += name;
  return PyError::unsupported(std::move(text));
}

}  // namespace qv
