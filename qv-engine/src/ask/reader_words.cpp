#include "ask/reader_words.hpp"

#include <algorithm>

namespace qv::ask {

namespace {

// A table padded with empty entries has fewer words than its declared size.
template <std::size_t N>
consteval bool all_filled(const std::array<std::string_view, N>& table) {
  return std::none_of(table.begin(), table.end(), [](std::string_view w) { return w.empty(); });
}

static_assert(all_filled(instruction_words) && all_filled(non_question_words) && all_filled(asked_fillers) &&
              all_filled(boundary_words) && all_filled(link_words) && all_filled(qualifier_fillers) &&
              all_filled(generic_nouns) && all_filled(operator_words) && all_filled(meaning_changing_words));

}  // namespace

bool in_table(std::span<const std::string_view> table, std::string_view word) {
  return std::find(table.begin(), table.end(), word) != table.end();
}

}  // namespace qv::ask
