#pragma once
// Texts joined by a separator, for the lists a reader's message names.
#include <string>
#include <string_view>
#include <vector>

namespace qv::ask {

inline std::string joined(const std::vector<std::string>& texts, std::string_view separator) {
  std::string out;
  for (const std::string& t : texts) {
    if (!out.empty()) out += separator;
    out += t;
  }
  return out;
}

}  // namespace qv::ask
