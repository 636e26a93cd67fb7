/*
 * Runs the engine once from the walk's position and updates the walk's state, so the next call
 * resumes where this match ended.
 */
#include "pyre/re_captures.hpp"

namespace qv {

std::optional<std::vector<ReSpan>> re_captures_next(ReCaptures& it) {
  if (it.done) return std::nullopt;
  std::uint32_t options = it.after_empty ? PCRE2_NOTEMPTY_ATSTART : 0;
  if (it.subject_checked) options |= PCRE2_NO_UTF_CHECK;
  const int rc = re_engine_match(it.pattern.search_form, it.subject, it.pos, options, it.data);
  it.subject_checked = true;
  if (rc < 0) {
    it.done = true;
    // A plain no-match ends the walk without an error; any other negative code is recorded as the
    // walk's error.
    if (rc != PCRE2_ERROR_NOMATCH) it.error = re_error(re_engine_message(rc));
    return std::nullopt;
  }
  std::vector<ReSpan> spans = re_spans(it.data, it.pattern.group_count);
  const auto [start, end] = *spans[0];
  it.after_empty = start == end;
  it.pos = end;
  return spans;
}

}  // namespace qv
