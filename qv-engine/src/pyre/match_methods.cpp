// Reading the groups of a match: subscripts and the match methods.
#include "pyre/re_engine.hpp"

namespace qv {

namespace {

// The group number a key names: a group name (str) or a number from 0 to the
// group count (int; bool is not a group number).
Result<std::size_t> group_index(const ReMatch& m, const PyValue& key) {
  // A str key is looked up by group name, and an unknown name is an IndexError, just like a number
  // out of range.
  if (key.is(Kind::Str)) {
    for (const auto& [name, group] : m.group_names)
      if (name == key.str()) return std::size_t(group);
    return PyError::index();
  }
  // Bool is a separate kind, so True fails the Int test and is refused. With three groups the
  // spans hold indexes 0 to 3, so a key of 4 is refused.
  if (key.is(Kind::Int) && key.as_int() >= 0 && std::uint64_t(key.as_int()) < m.spans.size())
    return std::size_t(key.as_int());
  return PyError::index();
}

PyValue group_text(const ReMatch& m, std::size_t group, const PyValue& absent) {
  const ReSpan& span = m.spans[group];
  // A group that took no part in the match has an empty span and gives the caller's absent value
  // instead.
  if (!span) return absent;
  // Spans are byte offsets into the subject's UTF-8 text.
  return py_str_new(std::string_view(m.subject.str()).substr(span->first, span->second - span->first));
}

PyValue first_arg_or(const PyVec& args, PyValue fallback) { return args.empty() ? fallback : args[0]; }

PyResult group_of(const ReMatch& m, const PyValue& key) {
  QV_TRY(const std::size_t g, group_index(m, key));
  return group_text(m, g, PyValue::none());
}

PyResult start_of(const ReMatch& m, const PyValue& key) {
  QV_TRY(const std::size_t g, group_index(m, key));
  const ReSpan& span = m.spans[g];
  if (!span) return PyValue::integer(-1);
  // The span's byte offset is converted to a character offset. An unmatched group gives -1.
  return PyValue::integer(re_char_offset(m.subject.str(), span->first));
}

PyValue groups_of(const ReMatch& m, const PyValue& absent) {
  PyVec items;
  // Group 0 is the whole match and is left out. The argument of groups() fills unmatched groups,
  // and None is used when no argument is given.
  for (std::size_t g = 1; g < m.spans.size(); ++g) items.push_back(group_text(m, g, absent));
  return py_tuple_new(std::move(items));
}

}  // namespace

PyResult match_group(const PyValue& match, const PyValue& key) {
  if (!match.is(Kind::Match)) return PyError::type("object is not subscriptable");
  return group_of(match.payload<ReMatch>(), key);
}

PyResult match_method(const ReMatch& match, std::string_view name, const PyVec& args) {
  if (name == "group") return group_of(match, first_arg_or(args, PyValue::integer(0)));
  if (name == "start") return start_of(match, first_arg_or(args, PyValue::integer(0)));
  if (name == "groups") return groups_of(match, first_arg_or(args, PyValue::none()));
  return PyError::unsupported("Match." + std::string(name));
}

}  // namespace qv
