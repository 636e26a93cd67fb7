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

// The thread's spent answer itself, for a caller that builds its answer in
// place (engine_solve_into) and leaves it there once used.
Answer& spent_answer();
// Lets go of the storage of the spent answer when it holds so many entries
// that keeping it for the life of the thread would waste memory; a caller
// that built a large answer in place calls it when done with it.
void trim_spent_answer();

}  // namespace qv
