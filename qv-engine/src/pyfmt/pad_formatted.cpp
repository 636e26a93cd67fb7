// Padding of a formatted number (or character) to the requested width. Widths
// are counted in characters, not bytes, so that a non-ASCII fill or a
// character from "c" pads to the same visible width.
#include "pyfmt/format.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

std::string fill_run(char32_t fill, std::uint64_t count) {
  std::string one;
  utf8_append(one, fill);
  std::string out;
  out.reserve(one.size() * count);
  for (std::uint64_t i = 0; i < count; ++i) out += one;
  return out;
}

}  // namespace

std::string pad_formatted(const FormatSpec& spec, std::string_view sign, std::string_view prefix,
                          std::string_view digits, char default_align) {
  const std::uint64_t n = utf8_length(sign) + utf8_length(prefix) + utf8_length(digits);
  std::string out;
  if (spec.width <= n) {
    out.append(sign).append(prefix).append(digits);
    return out;
  }
  const std::uint64_t d = spec.width - n;
  switch (spec.align.value_or(default_align)) {
    case '<':
      out.append(sign).append(prefix).append(digits).append(fill_run(spec.fill, d));
      break;
    case '=':
      out.append(sign).append(prefix).append(fill_run(spec.fill, d)).append(digits);
      break;
    case '^':
      out.append(fill_run(spec.fill, d / 2)).append(sign).append(prefix).append(digits);
      out.append(fill_run(spec.fill, d - d / 2));
      break;
    default:
      out.append(fill_run(spec.fill, d)).append(sign).append(prefix).append(digits);
      break;
  }
  return out;
}

}  // namespace qv
