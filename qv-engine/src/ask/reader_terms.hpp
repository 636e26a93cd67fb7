#pragma once
// What the formula reader knows of wording, all of it from the model data:
// phrase labels (a phrase names a kind and a role), quantity kinds (their
// dimensions) and the word terms (phrases not read, phrases that state a
// situation, phrases that imply a quantity).
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

using Words = std::vector<std::string>;
using Situations = std::unordered_set<std::string>;
using Kinds = std::unordered_map<std::string, QuantityKind>;
using Labels = std::unordered_map<std::string, Label>;

struct AskedLabel {
  std::string kind;
  std::string role;
  SymbolRole role_kind = SymbolRole::Plain;
  Words words;  // the phrase words of the label's phrase
};

struct ImpliedValue {
  std::string kind;
  std::string role;  // "plain" when the term gives none
  std::string text;  // the value and its unit, as an input text
  friend bool operator==(const ImpliedValue&, const ImpliedValue&) = default;
};

// Whether `phrase` (not empty) occurs in `words`, word after word.
bool contains_run(const Words& phrase, const Words& words);

// "the wording '{}' is not read by this reader" for each "unsupported",
// "sign" and "refine" phrase the question words hold; a one-word "sign" or
// "refine" phrase of 6 bytes or more also matches the start of a word.
std::vector<std::string> wording_notes(const Words& question, const JsonValue& terms);

// The "context" tags whose phrase occurs, and the "kind_tags" tags whose
// kind's dimension is that of a stated value.
Situations stated_situations(const Words& question, const std::vector<Dim>& dims, const Kinds& kinds,
                             const JsonValue& terms);

// One note per "role_default_tags" element that is a stated situation.
std::vector<std::string> role_default_notes(const Situations& situations, const JsonValue& terms);

// The longest label phrase among the asked words; nothing when two longest
// ones name different quantities.
std::optional<AskedLabel> find_asked_label(const Words& asked, const Labels& labels);

// The quantities the "implied" phrases of the question give. A value that is
// not a number gives nothing.
std::vector<ImpliedValue> implied_values(const Words& question, const JsonValue& terms);

std::optional<Dim> kind_dimension(const Kinds& kinds, const std::string& name);

}  // namespace qv::ask
