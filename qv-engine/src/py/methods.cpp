/*
 * Dispatches a method call by the receiver's kind: a list or tuple's index and count go to the
 * shared sequence table, and otherwise each kind goes to its family's table, its payload's own
 * call_method or a library layer's hook.
 */
#include "py/methods.hpp"

#include "py/method_families.hpp"

namespace qv {

// The default for object payloads refuses every name with the bare prefix "method .".
PyResult Object::call_method(const PyValue&, std::string_view name, const PyVec&) const {
  return unknown_method("method .", name);
}

PyResult py_call_method(const PyValue& receiver, std::string_view name, const PyVec& args) {
  const Kind kind = receiver.kind();
  // This is checked before the switch because tuples have no table of their own and would
  // otherwise be refused.
  if ((kind == Kind::List || kind == Kind::Tuple) && (name == "index" || name == "count"))
    return sequence_method(receiver, name, args);
  switch (kind) {
    case Kind::Str: return str_method(receiver, name, args);
    case Kind::List: return list_method(receiver, name, args);
    case Kind::Dict: return dict_method(receiver, name, args);
    case Kind::Set: return set_method(receiver, name, args);
    case Kind::Pattern:
    case Kind::Match: return receiver.payload<Object>().call_method(receiver, name, args);
    case Kind::Sym: return sym_call_method(receiver, name, args);
    case Kind::Poly: return poly_call_method(receiver, name, args);
    case Kind::Mpf: return mpf_call_method(receiver, name, args);
    default: return unknown_method("method .", name);  // tuples included: index and count are above
  }
}

}  // namespace qv
