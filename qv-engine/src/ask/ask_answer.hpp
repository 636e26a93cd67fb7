#pragma once
// The ask answer: the JSON object that reading a question returns, for a
// reading of one capability (solved when the reading is complete) or for
// no reading at all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/candidate.hpp"
#include "ask/capability_kind.hpp"
#include "engine/outcome_code.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

struct CapabilityNameKind {
  std::string name;
  std::optional<CapabilityKind> kind;
  friend bool operator==(const CapabilityNameKind&, const CapabilityNameKind&) = default;
};

// The display name and kind of a capability key; an empty name and no kind
// for a key no capability has.
CapabilityNameKind capability_name_kind(const Pack& model, std::string_view key);

// One {"capability", "name"} object per key, in order.
JsonArray alternatives_json(const Pack& model, const std::vector<std::string>& keys);

// The code as an answer's "outcome" writes it.
JsonValue outcome_json(const OutcomeCode& outcome);

// "outcome", "capability" (null), "inputs" ({}), "target" (null), "message".
JsonValue ask_error_object(const OutcomeCode& outcome, std::string message);

// The answer of one reading; a complete reading is solved through
// engine_solve. `reading` is "reader" or "form".
JsonValue build_ask_answer(const Pack& model, const Candidate& candidate, std::string_view reading,
                           JsonArray alternatives);

// Removes a member of an object, keeping the others in their order.
void remove_member(JsonValue& object, std::string_view key);

}  // namespace qv::ask
