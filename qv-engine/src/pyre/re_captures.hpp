#pragma once
// The successive non-overlapping matches of a pattern's search form over a
// subject, each with its groups. After an empty match the next one may not
// be empty at the same place, so the walk always moves on; an empty match
// right after a non-empty one is reported.
#include <optional>
#include <string_view>
#include <vector>

#include "pyre/re_engine.hpp"

namespace qv {

struct ReCaptures {
  ReCaptures(const RePattern& p, std::string_view s) : pattern(p), subject(s), data(p.search_form) {}

  const RePattern& pattern;
  std::string_view subject;
  ReMatchData data;
  std::size_t pos = 0;
  bool after_empty = false;
  bool done = false;
  // The engine checks the whole subject's UTF-8 on every run unless told
  // not to; once one run has checked it, later runs skip it, so a walk over
  // a long text stays linear.
  bool subject_checked = false;
  std::optional<PyError> error;  // the engine error that ended the walk
};

// The next match's spans, or nothing when the walk is over (at the end of the
// subject or on an engine error, which is then recorded).
std::optional<std::vector<ReSpan>> re_captures_next(ReCaptures& it);

}  // namespace qv
