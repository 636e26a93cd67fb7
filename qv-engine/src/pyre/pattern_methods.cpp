// Methods of compiled patterns and of matches, and the subscript of a match:
// the runtime routes them to the payload once it sees the kind.
#include <string>

#include "py/method_families.hpp"
#include "pyre/regex.hpp"

namespace qv {

namespace {

bool is_pattern_method(std::string_view name) { return name == "search" || name == "match" || name == "split"; }

}  // namespace

PyResult RePattern::call_method(const PyValue&, std::string_view name, const PyVec& args) const {
  if (!is_pattern_method(name)) return unknown_method("re.", name);
  if (args.empty()) return PyError::type(std::string(name) + "()");
  const PyValue& subject = args[0];
  if (!subject.is(Kind::Str)) return PyError::type("a str is required");
  if (name == "split") return re_split(*this, subject.str());
  return re_search(*this, name, subject);
}

// A match has its own table and its own text for a name it does not have.
PyResult ReMatch::call_method(const PyValue&, std::string_view name, const PyVec& args) const {
  return match_method(*this, name, args);
}

PyResult ReMatch::getitem(const PyValue& self, const PyValue& key) const { return match_group(self, key); }

}  // namespace qv
