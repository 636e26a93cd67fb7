/*
 * Checks validate_math_tree against a table of JSON trees. Each tree is paired with either no
 * fault or the exact message for the first fault found. The messages name one of three things: a
 * tag and its bad field, an unknown tag with its argument count, or the JSON of something that is
 * not a node. A second test checks that group_node and math_space_error use the same tree format.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "data/formula_tree.hpp"
#include "json/json.hpp"

namespace qv::desk {
namespace {

// Parses the JSON used in a case. A parse failure is reported with its text, and std::get then
// throws, which ends that test.
JsonValue parse(const std::string& text) {
  auto v = json_parse(text);
  EXPECT_TRUE(std::holds_alternative<JsonValue>(v)) << text;
  return std::get<JsonValue>(v);
}

struct TreeCase {
  const char* tree;
  std::optional<std::string> fault;  // nothing: valid
};

// Whether a tag is known depends on its argument count. f passes with two nodes and a trailing
// string but fails with one node, ^_ needs three arguments, and ^ rejects three. q with a node and
// 5 is known, so the 5 is then rejected as no node. A fault inside a row surfaces with the inner
// node's own message.
TEST(FormulaTree, ValidatesAndNamesTheFirstFault) {
  const TreeCase cases[] = {
      {R"(["g", []])", std::nullopt},
      {R"(["g"])", "g: row"},
      {R"(["g", 5])", "g: row"},
      {R"(["i"])", "i: text"},
      {R"(["i", 5])", "i: text"},
      {R"(["i", "x", 99])", std::nullopt},
      {R"(["i", ""])", std::nullopt},
      {R"(["s", 1.0])", std::nullopt},
      {R"(["s", 0])", std::nullopt},
      {R"(["s", "1"])", "s: em"},
      {R"(["s", 1e999])", "s: em"},
      {R"(["s"])", "s: em"},
      {R"(["f", ["n", "1"]])", "unknown node f with 1 arguments"},
      {R"(["f", ["n", "1"], ["n", "2"], "x"])", std::nullopt},
      {R"(["q"])", "unknown node q with 0 arguments"},
      {R"(["q", ["n", "2"], 5])", "not a node: 5"},
      {R"(["^_", ["i", "x"], ["n", "1"]])", "unknown node ^_ with 2 arguments"},
      {R"(["^", ["i", "x"], ["n", "1"], ["n", "2"]])", "unknown node ^ with 3 arguments"},
      {R"(["^_", ["i", "x"], ["n", "1"], ["n", "2"]])", std::nullopt},
      {R"(["L", "∑", null, null])", std::nullopt},
      {R"(["L", 5, null, null])", "L: text"},
      {R"(["m", 5, "[", "]"])", "m: rows"},
      {R"(["m", [5], "[", "]"])", "m: row"},
      {R"(["m", [[["n", "1"]]], 5, "]"])", "m: text"},
      {R"(["m", [[["n", "1"]]], "["])", "unknown node m with 2 arguments"},
      {R"(["m", [[["x"]]], 5, "]"])", "unknown node x with 0 arguments"},
      {R"([])", "not a node: []"},
      {R"("text")", "not a node: \"text\""},
      {R"([1, 2])", "not a node: [1,2]"},
      {R"(["x", 1])", "unknown node x with 1 arguments"},
      {R"(["", 1])", "unknown node  with 1 arguments"},
      {R"(["é", "x"])", "unknown node é with 1 arguments"},
      {R"(["g", [["i"], ["x"]]])", "i: text"},
      {R"(["a", "hat", ["i", "x"]])", std::nullopt},
      {R"(["a", 1, ["i", "x"]])", "a: text"},
      {R"(["d", "[", "]", ["i", "x"]])", std::nullopt},
      {R"(["d", "[", 1, ["i", "x"]])", "d: text"},
      {R"(["g", [["i", "k"], ["o", "="], ["f", ["g", [["r", "EPV"]]], ["g", [["r", "VHM"]]]], ["p", ","], ["s", 1.0], ["i", "Z"]]])",
       std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(validate_math_tree(parse(c.tree)), c.fault) << c.tree;
  }
}

// The given items become the single argument of a g node, and json_write writes the result without
// spaces.
TEST(FormulaTree, GroupNodeBuildsARow) {
  auto row = group_node({JsonValue::array({JsonValue::string("i"), JsonValue::string("n")})});
  EXPECT_EQ(json_write(row), R"(["g",[["i","n"]]])");
  EXPECT_EQ(math_space_error(), "s: em");
}

}  // namespace
}  // namespace qv::desk
