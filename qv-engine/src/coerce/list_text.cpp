#include "coerce/list_text.hpp"

#include "text/unicode.hpp"

namespace qv {

std::vector<std::string> split_list_text(std::string_view text) {
  std::string_view t = trim_white_space(text);
  if (t.size() >= 2 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);
  std::vector<std::string> items;
  std::size_t start = 0;  // first byte of the current item
  for (std::size_t pos = 0; pos < t.size();) {
    const std::size_t at = pos;
    const char32_t cp = utf8_next(t, pos);
    if (cp != ',' && cp != ';' && !is_white_space(cp)) continue;
    if (at > start) items.emplace_back(t.substr(start, at - start));
    start = pos;
  }
  if (t.size() > start) items.emplace_back(t.substr(start));
  return items;
}

}  // namespace qv
