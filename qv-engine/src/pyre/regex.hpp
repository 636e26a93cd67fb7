#pragma once
// The runtime's regular-expression module: patterns written in Python's
// syntax, compiled once per thread and text, matched by a backtracking engine.
// Offsets are bytes inside a match and code points wherever they are shown.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pyre/match_group.hpp"
#include "py/value.hpp"

struct pcre2_real_code_8;

namespace qv {

// Compile flags, as the language the runtime imitates numbers them.
inline constexpr std::int64_t RE_FLAG_I = 2;   // ignore case
inline constexpr std::int64_t RE_FLAG_M = 8;   // ^ and $ at every line
inline constexpr std::int64_t RE_FLAG_S = 16;  // . also matches a line feed
inline constexpr std::int64_t RE_FLAG_X = 64;  // verbose

using ReGroupNames = std::vector<std::pair<std::string, int>>;  // (name, group number), in group order

// The engine's compiled form; frees itself.
class ReCode {
 public:
  explicit ReCode(pcre2_real_code_8* code = nullptr) : code_(code) {}
  ReCode(ReCode&& o) noexcept : code_(std::exchange(o.code_, nullptr)) {}
  ReCode& operator=(ReCode&& o) noexcept;
  ~ReCode();
  const pcre2_real_code_8* get() const { return code_; }

 private:
  pcre2_real_code_8* code_;
};

// A compiled pattern: the payload of a pattern value. Never changed once made.
struct RePattern final : Object {
  std::string source;
  std::int64_t flags = 0;
  ReCode search_form;     // the flags' inline prefix + the translated pattern
  ReCode match_form;      // the same, anchored at the start
  ReCode fullmatch_form;  // the same, anchored at both ends
  int group_count = 0;    // group 0 not counted
  ReGroupNames group_names;

  std::string repr() const override;  // re.compile('...')
  // search, match and split.
  PyResult call_method(const PyValue& self, std::string_view name, const PyVec& args) const override;
};

// One byte span of the subject; absent for a group that did not take part.
using ReSpan = std::optional<std::pair<std::size_t, std::size_t>>;

// One successful match: the payload of a match value.
struct ReMatch final : Object {
  std::vector<ReSpan> spans;  // groups 0 to the group count
  ReGroupNames group_names;
  PyValue subject;            // the str that was searched, shared

  std::string repr() const override;  // <re.Match object; span=(s, e), match='...'>
  // The match methods (`match_method`) and the subscript (`match_group`).
  PyResult call_method(const PyValue& self, std::string_view name, const PyVec& args) const override;
  PyResult getitem(const PyValue& self, const PyValue& key) const override;
};

// The compiler: the calling thread's cached pattern for (pattern, flags), or
// a newly compiled one (then cached). Gives a pattern value.
PyResult re_translate(std::string_view pattern, std::int64_t flags);

// Runs the form that `method` names ("search", "match", anything else the
// full match) over the str `subject`: a match value or None.
PyResult re_search(const RePattern& pattern, std::string_view method, const PyValue& subject);

// The pieces of `subject` between the matches, each followed by the texts of
// the match's groups (None for a group that did not take part): a list value.
PyResult re_split(const RePattern& pattern, std::string_view subject);

// The methods of a match value: "group", "start" and "groups".
PyResult match_method(const ReMatch& match, std::string_view name, const PyVec& args);

// `match_group` (pyre/match_group.hpp) reads the group that a key names.

}  // namespace qv
