#pragma once
// The JSON form in which callers read an answer: "outcome", "message",
// "value", "unit", then the optional members only when present or not
// empty. The inputs list is never written.
#include <string>

#include "engine/answer.hpp"
#include "json/json.hpp"

namespace qv {

JsonValue answer_to_json(const Answer& answer);

// The same object as compact text.
std::string answer_json_text(const Answer& answer);

// The same text appended to `out`, written straight from the answer: the
// compute entry reuses one buffer for every answer.
void write_answer_json(std::string& out, const Answer& answer);

// The writer's quick way for the usual answer: solved from its procedure's
// kept texts (Answer::texts), without a message, with a value, its "si" the
// declared inputs and its "values" the declared outputs in their order, each
// output a number. Appends the same text as write_answer_json and gives
// true; gives false, with nothing appended, for any other answer.
bool write_kept_answer_json(std::string& out, const Answer& answer);

}  // namespace qv
