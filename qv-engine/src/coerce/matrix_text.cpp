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

// Calls `visit` with each row text of the bracket form, in order, until it
// returns false.
template <class Visit>
void for_each_bracket_row(std::string_view t, Visit visit) {
  while (!t.empty() && is_bracket(t.front())) t.remove_prefix(1);
  while (!t.empty() && is_bracket(t.back())) t.remove_suffix(1);
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < t.size(); ++pos) {
    if (t[pos] != ']') continue;
    const std::size_t next = row_break_end(t, pos);
    if (next == 0) continue;
    if (!visit(t.substr(start, pos - start))) return;
    start = next;
    pos = next - 1;
  }
  visit(t.substr(start));
}

template <class Visit>
void for_each_plain_row(std::string_view t, Visit visit) {
  std::size_t start = 0;
  for (std::size_t pos = 0; pos <= t.size(); ++pos) {
    if (pos < t.size() && t[pos] != ';') continue;
    if (!visit(t.substr(start, pos - start))) return;
    start = pos + 1;
  }
}

// Every row text that is not blank, in order, until `visit` returns false.
template <class Visit>
void for_each_row_text(std::string_view text, Visit visit) {
  const std::string_view t = trim_white_space(text);
  auto non_blank = [&](std::string_view row) { return trim_white_space(row).empty() || visit(row); };
  if (t.starts_with("[["))
    for_each_bracket_row(t, non_blank);
  else
    for_each_plain_row(t, non_blank);
}

}  // namespace

MatrixTextShape matrix_text_shape(std::string_view text, std::size_t max_rows, std::size_t max_row_items) {
  MatrixTextShape shape;
  for_each_row_text(text, [&](std::string_view row) {
    ++shape.rows;
    shape.widest_row = std::max(shape.widest_row, count_list_items(row));
    return shape.rows <= max_rows && shape.widest_row <= max_row_items;
  });
  return shape;
}

std::vector<std::vector<std::string>> read_matrix_text(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  for_each_row_text(text, [&](std::string_view row) {
    rows.push_back(split_list_text(row));
    return true;
  });
  return rows;
}

}  // namespace qv
