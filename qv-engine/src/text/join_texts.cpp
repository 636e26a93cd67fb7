/*
 * Concatenates the texts in order, inserting the separator before every text but the first.
 */
#include "text/join_texts.hpp"

namespace qv {

std::string join_texts(const std::vector<std::string>& texts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += separator;
    out += texts[i];
  }
  return out;
}

}  // namespace qv
