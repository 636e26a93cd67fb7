// Thousands separators in the integer part of a number's text.
#include "pyfmt/format.hpp"
#include "text/ascii_digit.hpp"

namespace qv {

std::string insert_thousands(std::string_view text) {
  std::string out;
  std::size_t pos = 0;
  if (!text.empty() && text[0] == '-') {
    out += '-';
    pos = 1;
  }
  std::size_t end = pos;
  while (end < text.size() && is_ascii_digit(text[end])) ++end;
  for (std::size_t i = pos; i < end; ++i) {
    if (i > pos && (end - i) % 3 == 0) out += ',';
    out += text[i];
  }
  out.append(text.substr(end));
  return out;
}

}  // namespace qv
