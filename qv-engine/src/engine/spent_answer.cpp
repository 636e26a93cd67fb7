#include "engine/spent_answer.hpp"

#include <cstddef>
#include <utility>

namespace qv {
namespace {

// An answer whose lists hold more entries than this is not kept: its room would be
// held for the life of the thread.
constexpr std::size_t kKeptEntries = 64;

thread_local Answer t_spent;

bool too_large(const Answer& a) {
  return a.values.size() + a.si.size() + a.inputs.size() + a.assumptions.size() > kKeptEntries;
}

}  // namespace

void give_back_spent_answer(Answer&& spent) {
  if (too_large(spent)) return;
  t_spent = std::move(spent);
}

Answer take_spent_answer() { return std::move(t_spent); }

Answer& spent_answer() { return t_spent; }

void trim_spent_answer() {
  if (too_large(t_spent)) t_spent = Answer();
}

}  // namespace qv
