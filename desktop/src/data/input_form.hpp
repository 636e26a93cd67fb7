#pragma once
// The input form of a capability: one field per input, with its starting
// texts taken from the worked example of the manifest.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/manifest.hpp"
#include "pack/pack.hpp"

namespace qv::desk {

struct FormField {
  std::string name;
  std::string label;
  std::string unit;  // "" and "1" both mean: no unit
  InputType kind = InputType::Number;
  std::vector<std::string> choices;
  std::string value;
  std::string unit_text;
  std::string example;
  std::string example_unit;
  bool required = true;
};

struct CapabilityForm {
  std::string key;
  std::vector<FormField> fields;
  std::optional<std::string> target;
  std::optional<std::string> example_target;
  std::string model;
  bool choose_target = false;
};

// The form of the built-in model's capability with exactly this id.
std::optional<CapabilityForm> build_form(std::string_view capability);

// The same from a given model data and manifest.
std::optional<CapabilityForm> build_form_from(const Pack& pack, const Manifest& manifest, std::string_view capability);

}  // namespace qv::desk
