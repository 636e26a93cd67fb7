#pragma once
// Texts joined by a separator, for the lists that messages, labels and
// descriptions name.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The texts in order with `separator` between each two of them (an empty
// text keeps its place); the empty text for no texts.
std::string join_texts(const std::vector<std::string>& texts, std::string_view separator);

}  // namespace qv
