// Splitting a text by a pattern.
#include "pyre/re_captures.hpp"

namespace qv {

namespace {

PyValue group_text_or_none(std::string_view subject, const ReSpan& span) {
  if (!span) return PyValue::none();
  return py_str_new(subject.substr(span->first, span->second - span->first));
}

}  // namespace

PyResult re_split(const RePattern& pattern, std::string_view subject) {
  ReCaptures it(pattern, subject);
  PyVec pieces;
  std::size_t p = 0;
  while (auto spans = re_captures_next(it)) {
    const auto [start, end] = *(*spans)[0];
    pieces.push_back(py_str_new(subject.substr(p, start - p)));
    for (std::size_t g = 1; g < spans->size(); ++g) pieces.push_back(group_text_or_none(subject, (*spans)[g]));
    p = end;
  }
  if (it.error) return std::move(*it.error);
  pieces.push_back(py_str_new(subject.substr(p)));
  return py_list_new(std::move(pieces));
}

}  // namespace qv
