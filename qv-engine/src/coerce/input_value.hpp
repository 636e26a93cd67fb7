#pragma once
// One input value as a request hands it over: a typed text, a whole number,
// a double, or any other JSON value.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "json/json.hpp"

namespace qv {

struct InputValue {
  enum class Tag : std::uint8_t { Text, Int, Float, Json };
  std::variant<std::string, std::int64_t, double, JsonValue> data;

  Tag tag() const { return static_cast<Tag>(data.index()); }
  static InputValue text(std::string s) { return {std::move(s)}; }
  static InputValue integer(std::int64_t i) { return {i}; }
  static InputValue flt(double d) { return {d}; }
  static InputValue json(JsonValue v) { return {std::move(v)}; }

  bool is_text() const { return tag() == Tag::Text; }
  bool is_int() const { return tag() == Tag::Int; }
  bool is_float() const { return tag() == Tag::Float; }
  bool is_json() const { return tag() == Tag::Json; }
  const std::string& as_text() const { return std::get<0>(data); }
  std::int64_t as_int() const { return std::get<1>(data); }
  double as_float() const { return std::get<2>(data); }
  const JsonValue& as_json() const { return std::get<3>(data); }

  friend bool operator==(const InputValue&, const InputValue&) = default;
};

}  // namespace qv
