#include "ask/stop_words.hpp"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace qv::ask {

bool is_stop_word(std::string_view word) {
  // Built once and never destroyed: detached threads may still ask at exit.
  static const auto* set = new std::unordered_set<std::string_view>(stop_words.begin(), stop_words.end());
  return set->contains(word);
}

}  // namespace qv::ask
