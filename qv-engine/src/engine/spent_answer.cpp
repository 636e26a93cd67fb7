#include "engine/spent_answer.hpp"

#include <cstddef>
#include <utility>

namespace qv {
namespace {

// An answer whose lists hold more entries than this is not kept: its room would be
// held for the life of the thread.
constexpr std::size_t kKeptEntries = 64;

thread_local Answer t_spent;

}  // namespace

Answer take_spent_answer() { return std::move(t_spent); }

void give_back_spent_answer(Answer&& spent) {
  if (spent.values.size() + spent.si.size() + spent.inputs.size() + spent.assumptions.size() > kKeptEntries) return;
  t_spent = std::move(spent);
}

}  // namespace qv
