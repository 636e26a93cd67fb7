#pragma once
// The JSON form in which callers read an answer: "outcome", "message",
// "value", "unit", then the optional members only when present or not
// empty. The inputs list is never written.
#include <string>

#include "engine/answer.hpp"
#include "json/json.hpp"

namespace qv {

// The answer as compact text: the one layout of an answer. The ask answer
// nests the same text, read back as a JSON value.
std::string answer_json_text(const Answer& answer);

// The same text appended to `out`, written straight from the answer: the
// compute entry reuses one buffer for every answer.
void write_answer_json(std::string& out, const Answer& answer);

}  // namespace qv
