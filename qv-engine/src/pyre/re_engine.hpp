#pragma once
// The layer over the backtracking engine (PCRE2, 8-bit code units): UTF mode
// with Unicode properties, no JIT, and match, depth and heap limits so that a
// catastrophic pattern ends in an error instead of running on.
#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pyre/regex.hpp"

namespace qv {

// Other "re.error: {text}".
PyError re_error(std::string_view text);

// The engine's own message for one of its error codes.
std::string re_engine_message(int code);

// Compiles an already translated pattern; `options` may add the engine's anchoring.
Result<ReCode> re_engine_compile(std::string_view regex, std::uint32_t options = 0);

// Match data sized for a compiled form; frees itself.
class ReMatchData {
 public:
  explicit ReMatchData(const ReCode& code);
  ~ReMatchData();
  ReMatchData(const ReMatchData&) = delete;
  ReMatchData& operator=(const ReMatchData&) = delete;
  pcre2_match_data* get() const { return data_; }

 private:
  pcre2_match_data* data_;
};

// One run of the engine from byte `start`: the engine's return code (above 0
// for a match, PCRE2_ERROR_NOMATCH, or another negative error code).
int re_engine_match(const ReCode& code, std::string_view subject, std::size_t start, std::uint32_t options,
                    ReMatchData& data);

// The spans of groups 0 to `group_count` after a successful run.
std::vector<ReSpan> re_spans(const ReMatchData& data, int group_count);

// A byte offset of a match turned into the code points before it, as shown to users.
std::int64_t re_char_offset(std::string_view subject, std::size_t byte);

}  // namespace qv
