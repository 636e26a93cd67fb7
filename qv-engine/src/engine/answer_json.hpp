#pragma once
// The JSON form in which callers read an answer: "outcome", "message",
// "value", "unit", then the optional members only when present or not
// empty. The inputs list is never written.
#include <string>

#include "engine/answer.hpp"
#include "json/json.hpp"

namespace qv {

// The answer as a JSON value, for a caller that nests it in another (the
// ask answer); written, it is the text write_answer_json writes.
JsonValue answer_to_json(const Answer& answer);

// The same object as compact text.
std::string answer_json_text(const Answer& answer);

// The same text appended to `out`, written straight from the answer: the
// compute entry reuses one buffer for every answer.
void write_answer_json(std::string& out, const Answer& answer);

}  // namespace qv
