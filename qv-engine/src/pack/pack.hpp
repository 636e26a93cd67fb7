#pragma once
// The loaded model data. Built once, then read-only and shared by every
// thread.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "pack/quantity_kind.hpp"
#include "pack/native.hpp"
#include "pack/procedure.hpp"
#include "pack/relation.hpp"

namespace qv {

// What a phrase of the question language names: a kind and a role tag.
struct Label {
  Label() = default;
  Label(std::string kind_name, std::string role_text)
      : kind(std::move(kind_name)), role(std::move(role_text)), role_kind(symbol_role_named(role)) {}

  std::string kind;
  std::string role;
  SymbolRole role_kind = SymbolRole::Plain;  // what `role` is, read once
  friend bool operator==(const Label&, const Label&) = default;
};

struct Pack {
  std::string model;
  std::string distribution;
  std::string version;
  std::vector<Relation> relations;
  std::vector<Procedure> procedures;
  std::vector<JsonValue> forms;  // the documented questions, as stored
  JsonValue terms;               // the reader's vocabulary, as stored
  QuantityKinds kinds;
  std::unordered_map<std::string, Label> labels;  // phrase to kind and role
  // Empty after loading; the model sets it once it has the Pack.
  NativeFn native = nullptr;
};

}  // namespace qv
