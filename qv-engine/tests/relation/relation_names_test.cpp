#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "relation/resolve_input_name.hpp"

namespace qv {
namespace {

RelationSymbol symbol(std::string name, std::string kind, std::string role, std::string desc = "") {
  RelationSymbol s;
  s.name = std::move(name);
  s.kind = std::move(kind);
  s.role = std::move(role);
  s.role_kind = symbol_role_named(s.role);
  s.desc = std::move(desc);
  return s;
}

struct NameCase {
  const char* text;
  std::optional<std::string> want;
};

void expect_resolves(const std::vector<RelationSymbol>& symbols, const Pack& pack, const NameCase& c) {
  EXPECT_EQ(resolve_input_name(symbols, pack, c.text), c.want) << "'" << c.text << "'";
}

// Two speeds told apart only by role, a time, a length with a description,
// and labels that lead to a symbol, to a kind, or to a kind the relation
// does not have.
TEST(RelationNames, Motion) {
  const std::vector<RelationSymbol> symbols = {
      symbol("v", "speed", "initial"),
      symbol("u", "speed", "final"),
      symbol("t", "time", "plain", "duration"),
      symbol("d", "length", "plain", "Distance Travelled"),
  };
  Pack pack;
  pack.labels = {
      {"initial speed", {"speed", "initial"}},
      {"elapsed time", {"time", "elapsed"}},
      {"duration", {"mass", "plain"}},
  };
  const NameCase cases[] = {
      {"v", "v"},
      {"V", std::nullopt},  // names compare exactly
      {"speed", std::nullopt},  // two symbols of the kind, nothing else decides
      {"speed/initial", "v"},
      {"speed/final", "u"},
      {"speed/", std::nullopt},  // the plain role, which no speed has
      {"Speed/initial", std::nullopt},
      {"speed/initial ", std::nullopt},
      {"time", "t"},
      {"  Time \t", "t"},
      {"TIME", "t"},
      {"length", "d"},
      {"initial speed", "v"},
      {"Initial_Speed", "v"},
      {"elapsed time", "t"},  // no symbol with the label's role: the kind alone decides
      {"duration", std::nullopt},  // the label's kind has no symbol; the description is not tried
      {"distance travelled", "d"},
      {" DISTANCE_TRAVELLED ", "d"},
      {"distance", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const NameCase& c : cases) expect_resolves(symbols, pack, c);
}

TEST(RelationNames, SpecialSymbols) {
  const std::vector<RelationSymbol> symbols = {
      symbol("s", "speed", "plain", "speed of sound"),
      symbol("w", "speed", "wind", "speed of sound"),
      symbol("", "", "plain"),
      symbol("m1", "mass", "first"),
      symbol("m2", "mass", "second"),
  };
  Pack pack;
  pack.labels = {
      {"the mass", {"mass", "first"}},
      {"a mass", {"mass", "third"}},
      {"body", {"mass", "third"}},
      {"speed", {"speed", "wind"}},
  };
  const NameCase cases[] = {
      {"speed/", "s"},  // a bare slash stands for the plain role
      {"speed/wind", "w"},
      {"speed of sound", std::nullopt},  // two descriptions match
      {"speed", "w"},  // the kind is ambiguous; the label decides
      {"the mass", "m1"},
      {"a mass", std::nullopt},  // no role match, and the kind has two symbols
      {"", ""},  // the empty name itself
      {"  ", ""},  // through the empty kind
  };
  for (const NameCase& c : cases) expect_resolves(symbols, pack, c);

  // An empty label phrase is reached by a blank text when no symbol's kind
  // is empty.
  const std::vector<RelationSymbol> plain = {symbol("x", "length", "plain", "x")};
  Pack labelled;
  labelled.labels = {{"", {"length", "plain"}}};
  expect_resolves(plain, labelled, {" ", "x"});
  expect_resolves(plain, Pack{}, {" ", std::nullopt});
}

}  // namespace
}  // namespace qv
