#pragma once
// The manifest of a built-in model: what the desktop shows about each
// capability that the model data does not carry. Read once per model from
// the text of its registration record and shared read-only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "json/json.hpp"

namespace qv::desk {

struct Output {
  std::string symbol;
  std::string meaning;
  std::string unit;
};

// One piece of the equation line: its text and style (0 plain,
// 1 superscript, 2 subscript).
struct EqPiece {
  std::string text;
  std::uint8_t style = 0;
};

struct CapData {
  std::string name;
  std::string kind;
  std::string purpose;
  std::vector<EqPiece> eq;
  std::optional<JsonValue> math;  // formula tree; null counts as absent
  std::vector<JsonValue> conditions;
  std::vector<std::optional<JsonValue>> cond_math;  // parallel to conditions
  std::vector<Output> outputs;
  std::string question;
  std::optional<std::string> target;
  // Input name to [value text, unit text], in document order.
  std::vector<std::pair<std::string, std::pair<std::string, std::string>>> example;
};

struct Explain {
  std::optional<std::string> standard;
  std::optional<std::string> short_;  // "short"
};

struct Manifest {
  std::string id;
  std::string dist;
  std::string display;
  std::string version;
  std::unordered_map<std::string, CapData> caps;
  std::unordered_map<std::string, Explain> explain;
};

// Reads a manifest text; the fault's text when it is invalid.
std::variant<Manifest, std::string> read_manifest(std::string_view text);

// The manifest of the built-in model at `position`, read by the first caller
// while any others wait. An invalid text gives the empty manifest, silently.
const Manifest& load_manifest(std::size_t position);

// The manifest of the built-in model `model_id`; nothing for a model the
// program holds no manifest for.
const Manifest* held_manifest(std::string_view model_id);

const CapData* find_cap(const Manifest& m, std::string_view id);
const Explain* find_explain(const Manifest& m, std::string_view id);

}  // namespace qv::desk
