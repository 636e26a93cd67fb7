#pragma once
// The ask answer: the JSON object that reading a question returns, for a
// reading of one capability (solved when the reading is complete) or for
// no reading at all.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/candidate.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// The display name and kind ("formula" or "procedure") of a capability key;
// two empty texts for a key no capability has.
std::pair<std::string, std::string> capability_name_kind(const Pack& model, std::string_view key);

// One {"capability", "name"} object per key, in order.
JsonArray alternatives_json(const Pack& model, const std::vector<std::string>& keys);

// "outcome", "capability" (null), "inputs" ({}), "target" (null), "message".
JsonValue ask_error_object(std::string outcome, std::string message);

// The answer of one reading; a complete reading is solved through
// engine_solve. `reading` is "reader" or "form".
JsonValue build_ask_answer(const Pack& model, const Candidate& candidate, std::string_view reading,
                           JsonArray alternatives);

// Removes a member of an object, keeping the others in their order.
void remove_member(JsonValue& object, std::string_view key);

}  // namespace qv::ask
