/*
 * Splits typed text into list items in one pass, cutting at each separator and once more at the
 * end of the text.
 */
#include "figures/split_list_items.hpp"

#include "text/unicode.hpp"

namespace qv::figures {

std::vector<std::string> split_list_items(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  // The loop runs up to i == size so the last item is kept without a trailing separator.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ',' && text[i] != ';' && text[i] != ' ') continue;
    const std::string_view piece = trim_white_space(text.substr(start, i - start));
    if (!piece.empty()) items.emplace_back(piece);
    start = i + 1;
  }
  return items;
}

}  // namespace qv::figures
