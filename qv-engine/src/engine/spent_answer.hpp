#pragma once
// One spent answer per thread, kept for its storage: the next answer built on
// the thread assigns its texts and lists into it instead of allocating them
// anew. A caller that is done with an answer (such as the one its cache slot
// replaces) hands it back here.
#include "engine/answer.hpp"

namespace qv {

// The thread's spent answer, or an empty one. Its fields hold stale values:
// the taker assigns every one of them.
Answer take_spent_answer();
void give_back_spent_answer(Answer&& spent);

}  // namespace qv
