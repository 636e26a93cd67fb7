#include "coerce/matrix_text.hpp"

#include <algorithm>

#include "coerce/list_text.hpp"
#include "text/unicode.hpp"

namespace qv {

namespace {

bool is_bracket(char c) { return c == '[' || c == ']'; }

// Skips white space from `pos`; returns the first position that is not.
std::size_t skip_white_space(std::string_view s, std::size_t pos) {
  while (pos < s.size()) {
    std::size_t next = pos;
    if (!is_white_space(utf8_next(s, next))) break;
    pos = next;
  }
  return pos;
}

// When the "]" at `close` is followed by optional white space, at most one
// ",", optional white space and "[", the position after that "[".
std::size_t row_break_end(std::string_view s, std::size_t close) {
  std::size_t pos = skip_white_space(s, close + 1);
  if (pos < s.size() && s[pos] == ',') pos = skip_white_space(s, pos + 1);
  return pos < s.size() && s[pos] == '[' ? pos + 1 : 0;
}

std::vector<std::string_view> bracket_rows(std::string_view t) {
  while (!t.empty() && is_bracket(t.front())) t.remove_prefix(1);
  while (!t.empty() && is_bracket(t.back())) t.remove_suffix(1);
  std::vector<std::string_view> rows;
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < t.size(); ++pos) {
    if (t[pos] != ']') continue;
    const std::size_t next = row_break_end(t, pos);
    if (next == 0) continue;
    rows.push_back(t.substr(start, pos - start));
    start = next;
    pos = next - 1;
  }
  rows.push_back(t.substr(start));
  return rows;
}

std::vector<std::string_view> plain_rows(std::string_view t) {
  std::vector<std::string_view> rows;
  std::size_t start = 0;
  for (std::size_t pos = 0; pos <= t.size(); ++pos) {
    if (pos < t.size() && t[pos] != ';') continue;
    rows.push_back(t.substr(start, pos - start));
    start = pos + 1;
  }
  return rows;
}

std::vector<std::string_view> row_texts_of(std::string_view text) {
  const std::string_view t = trim_white_space(text);
  return t.starts_with("[[") ? bracket_rows(t) : plain_rows(t);
}

}  // namespace

MatrixTextShape matrix_text_shape(std::string_view text) {
  MatrixTextShape shape;
  for (std::string_view row : row_texts_of(text)) {
    if (trim_white_space(row).empty()) continue;
    ++shape.rows;
    shape.widest_row = std::max(shape.widest_row, count_list_items(row));
  }
  return shape;
}

std::vector<std::vector<std::string>> read_matrix_text(std::string_view text) {
  const std::vector<std::string_view> row_texts = row_texts_of(text);
  std::vector<std::vector<std::string>> rows;
  for (std::string_view row : row_texts)
    if (!trim_white_space(row).empty()) rows.push_back(split_list_text(row));
  return rows;
}

}  // namespace qv
