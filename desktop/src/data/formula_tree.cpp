/*
 * Checks a formula tree's shape before layout. validate_math_tree requires an array led by a tag
 * text, and handles the two-character tag ^_ itself. It rejects every other tag not exactly one
 * character long and passes single-character tags to validate_args. validate_args checks each
 * tag's argument count and kinds and recurses into child nodes. The first fault ends the walk and
 * is returned as text.
 */
#include "data/formula_tree.hpp"

#include <cmath>

namespace qv::desk {

namespace {

using Fault = std::optional<std::string>;

Fault arity(const std::string& tag, std::size_t n) {
  // Used for both a wrong count and an unknown tag, so "x" with 2 arguments reads "unknown node x
  // with 2 arguments".
  return "unknown node " + tag + " with " + std::to_string(n) + " arguments";
}

Fault text_fault(const std::string& tag) { return tag + ": text"; }

bool finite_number(const JsonValue& v) {
  if (!v.is_number()) return false;
  // A number with no double value fails, as does NaN or infinity.
  auto d = v.as_double();
  return d && std::isfinite(*d);
}

Fault validate_args(const std::string& tag, const JsonArray& a) {
  // n counts the arguments after the tag. validate_math_tree has already made sure the array is
  // non-empty and the tag is one character.
  const std::size_t n = a.size() - 1;
  switch (tag[0]) {
    case 'g':
      // A group's second element is a list of child nodes; an empty list is valid.
      if (n < 1 || !a[1].is_array()) return "g: row";
      for (const auto& child : a[1].as_array()) {
        if (auto f = validate_math_tree(child)) return f;
      }
      return std::nullopt;
    // These tags need a text first argument; any further arguments are not checked.
    case 'i': case 'k': case 'n': case 'o': case 'p': case 'r': case 't':
      if (n < 1 || !a[1].is_string()) return text_fault(tag);
      return std::nullopt;
    case 's':
      if (n < 1 || !finite_number(a[1])) return math_space_error();
      return std::nullopt;
    case 'f':
      // At least two children are needed, and only the first two are checked.
      if (n < 2) return arity(tag, n);
      if (auto f = validate_math_tree(a[1])) return f;
      return validate_math_tree(a[2]);
    case 'q':
      if (n < 1) return arity(tag, n);
      if (auto f = validate_math_tree(a[1])) return f;
      // The second child is optional.
      return n >= 2 ? validate_math_tree(a[2]) : std::nullopt;
    case '^': case '_':
      if (n != 2) return arity(tag, n);
      if (auto f = validate_math_tree(a[1])) return f;
      return validate_math_tree(a[2]);
    case 'a':
      if (n != 2) return arity(tag, n);
      if (!a[1].is_string()) return text_fault(tag);
      return validate_math_tree(a[2]);
    case 'd':
      if (n != 3) return arity(tag, n);
      if (!a[1].is_string() || !a[2].is_string()) return text_fault(tag);
      return validate_math_tree(a[3]);
    case 'L':
      if (n != 3) return arity(tag, n);
      if (!a[1].is_string()) return text_fault(tag);
      // Either child may be null, meaning it is absent.
      if (!a[2].is_null()) {
        if (auto f = validate_math_tree(a[2])) return f;
      }
      return a[3].is_null() ? std::nullopt : validate_math_tree(a[3]);
    case 'm':
      if (n < 3) return arity(tag, n);
      // Rows of cell nodes come first, then two texts; rows may differ in length.
      if (!a[1].is_array()) return "m: rows";
      for (const auto& row : a[1].as_array()) {
        if (!row.is_array()) return "m: row";
        for (const auto& cell : row.as_array()) {
          if (auto f = validate_math_tree(cell)) return f;
        }
      }
      if (!a[2].is_string() || !a[3].is_string()) return text_fault(tag);
      return std::nullopt;
    default:
      return arity(tag, n);
  }
}

}  // namespace

std::optional<std::string> validate_math_tree(const JsonValue& node) {
  if (!node.is_array() || node.as_array().empty() || !node.as_array()[0].is_string()) {
    return "not a node: " + json_write(node);
  }
  const auto& a = node.as_array();
  const std::string& tag = a[0].as_string();
  const std::size_t n = a.size() - 1;
  if (tag == "^_") {
    // ^_ takes exactly three children, all nodes.
    if (n != 3) return arity(tag, n);
    for (std::size_t k = 1; k <= 3; ++k) {
      if (auto f = validate_math_tree(a[k])) return f;
    }
    return std::nullopt;
  }
  // An empty tag or any other longer tag is reported as unknown, which also keeps tag[0] in range
  // below.
  if (tag.size() != 1) return arity(tag, n);
  return validate_args(tag, a);
}

std::string math_space_error() { return "s: em"; }

JsonValue group_node(std::vector<JsonValue> children) {
  // The result passes the g check whenever every child is a valid node.
  return JsonValue::array({JsonValue::string("g"), JsonValue::array(std::move(children))});
}

}  // namespace qv::desk
