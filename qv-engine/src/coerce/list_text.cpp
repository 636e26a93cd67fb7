#include "coerce/list_text.hpp"

#include "text/unicode.hpp"

namespace qv {

namespace {

// Calls `item` with each item text of the list, in order.
template <class Item>
void for_each_list_item(std::string_view text, Item item) {
  std::string_view t = trim_white_space(text);
  if (t.size() >= 2 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);
  std::size_t start = 0;  // first byte of the current item
  for (std::size_t pos = 0; pos < t.size();) {
    const std::size_t at = pos;
    // ASCII, most of every list, is taken byte by byte without decoding.
    const auto byte = static_cast<unsigned char>(t[pos]);
    const char32_t cp = byte < 0x80 ? t[pos++] : utf8_next(t, pos);
    const bool separator = cp < 0x80 ? cp == ',' || cp == ';' || cp == ' ' || (cp >= '\t' && cp <= '\r')
                                     : is_white_space(cp);
    if (!separator) continue;
    if (at > start) item(t.substr(start, at - start));
    start = pos;
  }
  if (t.size() > start) item(t.substr(start));
}

}  // namespace

std::vector<std::string> split_list_text(std::string_view text) {
  std::vector<std::string> items;
  for_each_list_item(text, [&](std::string_view piece) { items.emplace_back(piece); });
  return items;
}

std::size_t count_list_items(std::string_view text) {
  std::size_t count = 0;
  for_each_list_item(text, [&](std::string_view) { ++count; });
  return count;
}

}  // namespace qv
