#pragma once
// Methods by name: `receiver.name(args...)` as procedure bodies write it.
#include <string_view>

#include "py/value.hpp"

namespace qv {

// Looks the name up, exactly and case-sensitively, in the table of the
// receiver's kind. A name the kind does not have gives Unsupported with the
// kind's prefix ("str.find", "method set.pop2", "method .get", ...).
PyResult py_call_method(const PyValue& receiver, std::string_view name, const PyVec& args);

// receiver.append(x) bound to the list method: py_call_method of "append"
// with the same result and errors, without the lookups by name for a list.
PyResult py_list_append(const PyValue& receiver, const PyValue& x);

// The methods of the library layers' own kinds. Each layer defines its hook
// (py/sym_methods.cpp for expressions and polynomials); until a layer exists
// its kind cannot arise, and the hook refuses every name with the kind's
// prefix.
PyResult sym_call_method(const PyValue& expr, std::string_view name, const PyVec& args);
PyResult poly_call_method(const PyValue& poly, std::string_view name, const PyVec& args);
PyResult mpf_call_method(const PyValue& mpf, std::string_view name, const PyVec& args);

}  // namespace qv
