/*
 * Holds one coerced input as a variant, and tag() is just the variant's index cast to Tag. The Tag
 * enumerators and the variant's alternatives must stay in the same order. Each factory picks its
 * alternative by the type of its argument. An Edge holds two node names and an optional weight.
 */
#pragma once
// One request input after coercion to its declared type.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qv {

struct Edge {
  std::string u;
  std::string v;
  std::optional<double> weight;
  friend bool operator==(const Edge&, const Edge&) = default;
};

struct CoercedValue {
  enum class Tag : std::uint8_t { Number, Integer, Text, Boolean, Vector, Matrix, Edges };
  using Matrix = std::vector<std::vector<double>>;
  // Alternative order matters here: Number is index 0, and so on up to Edges at index 6.
  std::variant<double, std::int64_t, std::string, bool, std::vector<double>, Matrix, std::vector<Edge>> data;

  Tag tag() const { return static_cast<Tag>(data.index()); }
  static CoercedValue number(double d) { return {d}; }
  static CoercedValue integer(std::int64_t i) { return {i}; }
  static CoercedValue text(std::string s) { return {std::move(s)}; }
  static CoercedValue boolean(bool b) { return {b}; }
  static CoercedValue vector(std::vector<double> v) { return {std::move(v)}; }
  static CoercedValue matrix(Matrix m) { return {std::move(m)}; }
  static CoercedValue edges(std::vector<Edge> e) { return {std::move(e)}; }
  friend bool operator==(const CoercedValue&, const CoercedValue&) = default;
};

}  // namespace qv
