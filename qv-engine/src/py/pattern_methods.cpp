// Methods of compiled patterns and of matches: routed to the regular-expression
// module once the argument is checked.
#include <string>

#include "py/method_families.hpp"
#include "pyre/regex.hpp"

namespace qv {

namespace {

bool is_pattern_method(std::string_view name) { return name == "search" || name == "match" || name == "split"; }

}  // namespace

PyResult pattern_method(const PyValue& pattern, std::string_view name, const PyVec& args) {
  if (!is_pattern_method(name)) return unknown_method("re.", name);
  if (args.empty()) return PyError::type(std::string(name) + "()");
  const PyValue& subject = args[0];
  if (!subject.is(Kind::Str)) return PyError::type("a str is required");
  const RePattern& p = pattern.payload<RePattern>();
  if (name == "split") return re_split(p, subject.str());
  return re_search(p, name, subject);
}

// A match has its own table and its own text for a name it does not have.
PyResult match_call_method(const PyValue& match, std::string_view name, const PyVec& args) {
  return match_method(match.payload<ReMatch>(), name, args);
}

}  // namespace qv
