#pragma once
// A typed question, read through the engine as one capability (Reading) or
// not read (NotRead, with the closest capabilities).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/outcome_code.hpp"
#include "json/json.hpp"
#include "search/search_hit.hpp"

namespace qv::desk {

struct ReadInput {
  std::string name;
  std::string value;
  std::string unit;
};

struct Reading {
  SearchHit hit;
  std::vector<ReadInput> inputs;
  std::vector<SearchHit> alternatives;  // at most 6
  OutcomeCode outcome;
  std::string message;
  std::vector<std::string> needs;
  std::optional<std::string> target;
  bool answered = false;
};

struct NotRead {
  std::string message;
  std::vector<SearchHit> hits;  // at most 6
};

// Never fails: all trouble ends in a NotRead.
std::variant<Reading, NotRead> read_question(std::string_view question);

// The second half: an ask answer of the engine for the trimmed question
// made into a Reading or a NotRead.
std::variant<Reading, NotRead> reading_from_answer(std::string_view question, const JsonValue& answer);

// The value and unit of a string input: "1000 USD" gives "1000" and "USD";
// a text that is not a number followed by a blank and a unit stays whole.
std::pair<std::string, std::string> split_number_unit(std::string_view text);

}  // namespace qv::desk
