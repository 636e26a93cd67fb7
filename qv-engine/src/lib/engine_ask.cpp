#include "lib/engine_ask.hpp"

#include <new>

#include "ask/ask_answer.hpp"
#include "ask/ask_question.hpp"
#include "py/work.hpp"

namespace qv {

JsonValue engine_ask(const Pack& model, std::string_view question) {
  start_unlimited_work();
  try {
    return ask::ask_question(model, question);
  } catch (const std::bad_alloc&) {
    // Only a question far beyond the size limits could exhaust memory.
    return ask::ask_error_object(Outcome::InvalidInput, "The question is too long to read.");
  }
}

}  // namespace qv
