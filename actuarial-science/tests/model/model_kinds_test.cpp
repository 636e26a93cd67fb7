// The quantity kinds and the reader's vocabulary of the shipped model data.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "json/json.hpp"
#include "model/model.hpp"
#include "units/unit_text.hpp"

namespace qv::act {
namespace {

// Each kind's unit text, read by read_unit_quantity, must give exactly the kind's dimension with
// factor 1 and offset 0, so no kind's unit is scaled or shifted; the difference flag may be set on
// temperature_difference and on no other kind.
TEST(ModelKindsTest, EveryUnitIsTheCoherentSIUnitOfItsDimension) {
  const Pack& pack = model_accessor().pack;
  EXPECT_EQ(pack.kinds.size(), 51u);
  for (const auto& [name, kind] : pack.kinds) {
    Result<Unit> unit = read_unit_quantity(kind.unit);
    ASSERT_TRUE(unit.ok()) << name << ": " << kind.unit;
    EXPECT_EQ(unit.value().dim, kind.dim) << name << ": " << kind.unit;
    EXPECT_EQ(unit.value().factor, 1.0) << name;
    EXPECT_EQ(unit.value().offset, 0.0) << name;
    EXPECT_EQ(kind.difference, name == "temperature_difference") << name;
  }
}

TEST(ModelKindsTest, TellingKinds) {
  const Pack& pack = model_accessor().pack;
  struct Case {
    const char* name;
    Dim dim;
    const char* unit;
  };
  // Pins some kinds' dimensions and exact unit texts, including compound units with parenthesised
  // denominators; Dim() with the text "1" is the dimensionless case.
  const Case cases[] = {
      {"acceleration", Dim::whole({0, 1, -2, 0, 0, 0, 0, 0}), "m/s^2"},
      {"angle", Dim::whole({0, 0, 0, 0, 0, 0, 0, 1}), "rad"},
      {"gas_constant", Dim::whole({1, 2, -2, 0, -1, -1, 0, 0}), "J/(mol*K)"},
      {"permittivity", Dim::whole({-1, -3, 4, 2, 0, 0, 0, 0}), "C^2/(N*m^2)"},
      {"efficiency", Dim(), "1"},
      {"temperature_difference", Dim::whole({0, 0, 0, 0, 1, 0, 0, 0}), "K"},
  };
  for (const Case& c : cases) {
    // A kind missing from the map stops this case before its second is read.
    auto found = pack.kinds.find(c.name);
    ASSERT_NE(found, pack.kinds.end()) << c.name;
    EXPECT_EQ(found->second.dim, c.dim) << c.name;
    EXPECT_EQ(found->second.unit, c.unit) << c.name;
  }
}

TEST(ModelKindsTest, LabelsAndTermsNameKnownKinds) {
  const Pack& pack = model_accessor().pack;
  EXPECT_FALSE(pack.labels.empty());
  // Every label phrase must map to a kind the pack holds and carry a non-empty role.
  for (const auto& [phrase, label] : pack.labels) {
    EXPECT_TRUE(pack.kinds.count(label.kind)) << phrase;
    EXPECT_FALSE(label.role.empty()) << phrase;
  }
  ASSERT_TRUE(pack.terms.is_object());
  std::set<std::string> keys;
  for (const auto& [key, value] : pack.terms.as_object()) keys.insert(key);
  // The terms object must hold exactly these seven keys; adding or dropping one fails here.
  EXPECT_EQ(keys, (std::set<std::string>{"context", "implied", "kind_tags", "refine", "role_default_tags", "sign",
                                         "unsupported"}));
  // Each implied entry must name a known kind and a unit text whose dimension is that kind's; find
  // is not null-checked, so an entry missing kind or unit crashes the test rather than failing it.
  for (const JsonValue& implied : pack.terms.find("implied")->as_array()) {
    const std::string& kind = implied.find("kind")->as_string();
    ASSERT_TRUE(pack.kinds.count(kind)) << kind;
    Result<Unit> unit = read_unit_quantity(implied.find("unit")->as_string());
    ASSERT_TRUE(unit.ok()) << kind;
    EXPECT_EQ(unit.value().dim, pack.kinds.at(kind).dim) << kind;
  }
  // Only the keys are checked: each must name a known kind, whatever its tag.
  for (const auto& [kind, tag] : pack.terms.find("kind_tags")->as_object()) {
    EXPECT_TRUE(pack.kinds.count(kind)) << kind;
  }
}

}  // namespace
}  // namespace qv::act
