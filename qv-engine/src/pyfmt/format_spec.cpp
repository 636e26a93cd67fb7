// The grammar of a format spec. It reads code points, so that a fill or a
// type may be any character, and refuses widths that could not be padded
// without an unreasonable allocation.
#include "pyfmt/decimal_run.hpp"
#include "pyfmt/format.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

using pyfmt_detail::digit_run;
using pyfmt_detail::parse_u64;

bool is_align(char32_t c) { return c == U'<' || c == U'>' || c == U'=' || c == U'^'; }

// Fill and alignment: "xy" with y an alignment, or an alignment alone.
void read_fill_align(std::string_view s, std::size_t& pos, FormatSpec& spec) {
  std::size_t p = pos;
  const char32_t first = p < s.size() ? utf8_next(s, p) : 0;
  std::size_t after_first = p;
  const char32_t second = after_first < s.size() ? utf8_next(s, after_first) : 0;
  if (after_first > p && is_align(second)) {
    spec.fill = first;
    spec.align = char(second);
    pos = after_first;
  } else if (pos < s.size() && is_align(first)) {
    spec.align = char(first);
    pos = p;
  }
}

bool take(std::string_view s, std::size_t& pos, char c) {
  if (pos < s.size() && s[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

}  // namespace

std::optional<FormatSpec> parse_format_spec(std::string_view s) {
  FormatSpec spec;
  std::size_t pos = 0;
  read_fill_align(s, pos, spec);
  if (pos < s.size() && (s[pos] == ' ' || s[pos] == '+' || s[pos] == '-')) spec.sign = s[pos++];
  take(s, pos, 'z');  // accepted, no effect
  spec.alternate = take(s, pos, '#');
  spec.zero = take(s, pos, '0');

  const std::size_t width_len = digit_run(s, pos);
  if (width_len > 0) {
    auto width = parse_u64(s.substr(pos, width_len));
    if (!width || *width > kMaxFormatWidth) return std::nullopt;
    spec.width = *width;
    pos += width_len;
  }
  if (pos < s.size() && (s[pos] == ',' || s[pos] == '_')) spec.grouping = s[pos++];

  if (take(s, pos, '.')) {
    const std::size_t len = digit_run(s, pos);
    if (len == 0) return std::nullopt;
    spec.precision = parse_u64(s.substr(pos, len));
    if (!spec.precision) return std::nullopt;
    pos += len;
  }

  const std::string_view rest = s.substr(pos);
  if (utf8_length(rest) > 1) return std::nullopt;
  spec.type = std::string(rest);

  if (spec.zero && !spec.align) {
    spec.fill = U'0';
    spec.align = '=';
  }
  return spec;
}

}  // namespace qv
