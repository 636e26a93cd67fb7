// search, match and full match: one run of the form the method names.
#include "py/repr.hpp"
#include "pyre/re_engine.hpp"

namespace qv {

namespace {

const ReCode& form_for(const RePattern& pattern, std::string_view method) {
  if (method == "search") return pattern.search_form;
  if (method == "match") return pattern.match_form;
  return pattern.fullmatch_form;
}

}  // namespace

std::string ReMatch::repr() const {
  const std::string& text = subject.str();
  const auto [start, end] = *spans[0];
  return "<re.Match object; span=(" + std::to_string(re_char_offset(text, start)) + ", " +
         std::to_string(re_char_offset(text, end)) + "), match=" + py_repr_str(text.substr(start, end - start)) +
         ">";
}

PyResult re_search(const RePattern& pattern, std::string_view method, const PyValue& subject) {
  if (!subject.is(Kind::Str)) return PyError::type("a str is required");
  const ReCode& form = form_for(pattern, method);
  ReMatchData data(form);
  const int rc = re_engine_match(form, subject.str(), 0, 0, data);
  if (rc == PCRE2_ERROR_NOMATCH) return PyValue::none();
  if (rc < 0) return re_error(re_engine_message(rc));
  auto* m = new ReMatch;
  PyValue value = PyValue::adopt(Kind::Match, m);
  m->spans = re_spans(data, pattern.group_count);
  m->group_names = pattern.group_names;
  m->subject = subject;
  return value;
}

}  // namespace qv
