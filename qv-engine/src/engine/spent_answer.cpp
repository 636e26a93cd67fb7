#include "engine/spent_answer.hpp"

#include <utility>

namespace qv {
namespace {

thread_local Answer t_spent;

}  // namespace

Answer take_spent_answer() { return std::move(t_spent); }

void give_back_spent_answer(Answer&& spent) { t_spent = std::move(spent); }

}  // namespace qv
