/*
 * Reads formula tree nodes, which are JSON arrays whose first element is a string tag and whose
 * later elements are arguments. Each accessor returns an empty view or nullptr for a value of the
 * wrong shape instead of failing, so layout code can read malformed trees without checks of its
 * own. The file also builds row nodes, measures nesting depth and counts code points.
 */
#include "math/formula_nodes.hpp"

#include <unicode/utf8.h>

#include <utility>
#include <vector>

namespace qv::desk::math {

std::string_view node_tag(const JsonValue& node) {
  if (!node.is_array() || node.as_array().empty() || !node.as_array().front().is_string()) return {};
  return node.as_array().front().as_string();
}

// Index 0 holds the tag, so i counts arguments from 1. Any value that is not an array gives
// nullptr.
const JsonValue* node_arg(const JsonValue& node, std::size_t i) {
  if (!node.is_array() || i >= node.as_array().size()) return nullptr;
  return &node.as_array()[i];
}

std::string_view node_text(const JsonValue& node, std::size_t i) {
  const JsonValue* arg = node_arg(node, i);
  return arg && arg->is_string() ? std::string_view(arg->as_string()) : std::string_view();
}

JsonValue group_node(JsonArray children) {
  JsonArray node;
  node.push_back(JsonValue::string("g"));
  node.push_back(JsonValue::array(std::move(children)));
  return JsonValue::array(std::move(node));
}

std::size_t nesting_depth(const JsonValue& value) {
  std::size_t deepest = 0;
  // An explicit stack of (value, depth) pairs replaces recursion. A level counts only when it is
  // an array or object, so a scalar gives 0. For example, [1, {"a": []}] gives 3.
  std::vector<std::pair<const JsonValue*, std::size_t>> stack{{&value, 1}};
  while (!stack.empty()) {
    auto [v, depth] = stack.back();
    stack.pop_back();
    if (v->is_array()) {
      deepest = std::max(deepest, depth);
      for (const JsonValue& child : v->as_array()) stack.push_back({&child, depth + 1});
    } else if (v->is_object()) {
      deepest = std::max(deepest, depth);
      for (const JsonMember& m : v->as_object()) stack.push_back({&m.second, depth + 1});
    }
  }
  return deepest;
}

std::size_t char_count(std::string_view text) {
  std::size_t count = 0;
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c;
    // U8_NEXT always advances i, even past a malformed sequence (which sets c negative). Such a
    // sequence is still counted, and the loop always ends.
    U8_NEXT(text.data(), i, length, c);
    ++count;
  }
  return count;
}

}  // namespace qv::desk::math
