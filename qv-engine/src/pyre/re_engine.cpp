#include "pyre/re_engine.hpp"

#include <memory>

#include "text/unicode.hpp"

namespace qv {

namespace {

// Backtracking steps and nesting allowed to one run. Far above what a sound
// pattern needs on the texts this program reads, low enough that a
// catastrophic pattern stops within a fraction of a second.
//
// The fuzz build stops a runaway match a hundred times sooner: the same
// limit error, without each catastrophic input costing seconds under the
// sanitizers.
#ifdef QV_FUZZ_MATCH_LIMIT
constexpr std::uint32_t kMatchLimit = QV_FUZZ_MATCH_LIMIT;
#else
constexpr std::uint32_t kMatchLimit = 10'000'000;
#endif
constexpr std::uint32_t kDepthLimit = 1'000'000;
constexpr std::uint32_t kHeapLimitKiB = 128 * 1024;

// Contexts are only read once made, so every thread may share them. They are
// never freed: a detached worker may still be matching while the process
// exits, and freeing them under it would crash the exit.
pcre2_compile_context* compile_context() {
  static pcre2_compile_context* const ctx = [] {
    pcre2_compile_context* c = pcre2_compile_context_create(nullptr);
    // "." and "$" treat only a line feed as a line end, whatever the library's build default.
    pcre2_set_newline(c, PCRE2_NEWLINE_LF);
    return c;
  }();
  return ctx;
}

pcre2_match_context* match_context() {
  static pcre2_match_context* const ctx = [] {
    pcre2_match_context* c = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(c, kMatchLimit);
    pcre2_set_depth_limit(c, kDepthLimit);
    pcre2_set_heap_limit(c, kHeapLimitKiB);
    return c;
  }();
  return ctx;
}

}  // namespace

ReCode& ReCode::operator=(ReCode&& o) noexcept {
  if (this != &o) {
    pcre2_code_free(code_);
    code_ = std::exchange(o.code_, nullptr);
  }
  return *this;
}

ReCode::~ReCode() { pcre2_code_free(code_); }

PyError re_error(std::string_view text) { return PyError::other("re.error: " + std::string(text)); }

std::string re_engine_message(int code) {
  PCRE2_UCHAR buf[256];
  const int n = pcre2_get_error_message(code, buf, sizeof buf);
  if (n < 0) return "engine error " + std::to_string(code);
  return std::string(reinterpret_cast<const char*>(buf), std::size_t(n));
}

Result<ReCode> re_engine_compile(std::string_view regex, std::uint32_t options) {
  // \C could end a match inside a character, which no offset may do. A
  // multi-line ^ also matches after a line feed that ends the text, as in Python.
  options |= PCRE2_UTF | PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C | PCRE2_ALT_CIRCUMFLEX;
  int code = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(regex.data()), regex.size(), options, &code,
                                       &offset, compile_context());
  if (!compiled) return re_error(re_engine_message(code));
  return ReCode(compiled);
}

ReMatchData::ReMatchData(const ReCode& code) : data_(pcre2_match_data_create_from_pattern(code.get(), nullptr)) {}

ReMatchData::~ReMatchData() { pcre2_match_data_free(data_); }

int re_engine_match(const ReCode& code, std::string_view subject, std::size_t start, std::uint32_t options,
                    ReMatchData& data) {
  return pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start, options,
                     data.get(), match_context());
}

std::vector<ReSpan> re_spans(const ReMatchData& data, int group_count) {
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.get());
  const std::uint32_t pairs = pcre2_get_ovector_count(data.get());
  std::vector<ReSpan> spans(std::size_t(group_count) + 1);
  for (std::uint32_t g = 0; g < pairs && g < spans.size(); ++g) {
    if (ov[2 * g] != PCRE2_UNSET) spans[g] = std::make_pair(std::size_t(ov[2 * g]), std::size_t(ov[2 * g + 1]));
  }
  return spans;
}

std::int64_t re_char_offset(std::string_view subject, std::size_t byte) {
  return std::int64_t(utf8_length(subject.substr(0, byte)));
}

}  // namespace qv
