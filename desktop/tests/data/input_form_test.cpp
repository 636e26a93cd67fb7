/*
 * Checks how build_form_from turns a capability of a model pack into a form, with a manifest
 * supplying the worked example. The fields come from the pack. The manifest fills each field's
 * value, example and unit text by input name, so an example name the capability lacks adds
 * nothing. A procedure form has no target, while a relation form picks one and takes labels and
 * units from the pack's quantity kinds. An id that matches nothing exactly yields no form.
 */
#include <gtest/gtest.h>

#include <variant>

#include "data/input_form.hpp"
#include "model/model.hpp"

namespace qv::desk {
namespace {

// A manifest holding the worked examples the forms start from.
Manifest examples() {
  // Each example entry pairs a value text with a unit text. zz names no input, and wave's target
  // nope names no symbol of the relation.
  auto r = read_manifest(R"({"id": "actuarial_science", "display": "D", "caps": {
    "act_accumulated_value": {"name": "A", "example": {"P": ["1000", ""], "i": ["0.05", ""], "t": ["10", ""], "zz": ["1", ""]}},
    "act_fractional_age": {"name": "F", "example": {"assumption": ["udd", ""]}},
    "act_kaplan_meier": {"name": "K", "example": {"times": ["1, 2, 2, 3, 5", ""], "events": ["1, 1, 0, 1, 0", ""]}},
    "act_chain_ladder_reserve": {"name": "C", "example": {"T": ["100 150 175; 110 168 0; 120 0 0", ""]}},
    "wave": {"name": "W", "target": "nope", "example": {"omega": ["3", "rad/min"]}}}})");
  EXPECT_TRUE(std::holds_alternative<Manifest>(r));
  return std::get<Manifest>(r);
}

const Pack& pack() { return act::model_accessor().pack; }

TEST(InputForm, ProcedureFormStartsFromTheWorkedExample) {
  auto form = build_form_from(pack(), examples(), "act_accumulated_value");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->key, "act_accumulated_value");
  EXPECT_EQ(form->model, "actuarial_science");
  EXPECT_FALSE(form->target);
  EXPECT_FALSE(form->example_target);
  EXPECT_FALSE(form->choose_target);
  const char* names[] = {"P", "i", "t"};
  const char* labels[] = {"amount", "annual effective interest rate (5% or 0.05)", "time in years"};
  const char* values[] = {"1000", "0.05", "10"};
  // The example's zz adds no fourth field.
  ASSERT_EQ(form->fields.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    const FormField& f = form->fields[k];
    EXPECT_EQ(f.name, names[k]);
    EXPECT_EQ(f.label, labels[k]);
    EXPECT_EQ(f.kind, InputType::Number);
    EXPECT_EQ(f.unit, "");
    EXPECT_EQ(f.unit_text, "");
    EXPECT_EQ(f.example_unit, "");
    EXPECT_EQ(f.value, values[k]);
    EXPECT_EQ(f.example, values[k]);
    EXPECT_TRUE(f.required);
  }
}

// A choice field carries its options and starts at the example's option. Vector and matrix fields
// keep the example text as written, separators included.
TEST(InputForm, ChoiceVectorAndMatrixFields) {
  auto age = build_form_from(pack(), examples(), "act_fractional_age");
  ASSERT_TRUE(age);
  ASSERT_GE(age->fields.size(), 3u);
  EXPECT_EQ(age->fields[2].name, "assumption");
  EXPECT_EQ(age->fields[2].kind, InputType::Choice);
  EXPECT_EQ(age->fields[2].choices, (std::vector<std::string>{"udd", "constant_force", "balducci"}));
  EXPECT_EQ(age->fields[2].value, "udd");

  auto km = build_form_from(pack(), examples(), "act_kaplan_meier");
  ASSERT_TRUE(km);
  ASSERT_GE(km->fields.size(), 2u);
  EXPECT_EQ(km->fields[0].kind, InputType::Vector);
  EXPECT_EQ(km->fields[1].kind, InputType::Vector);
  EXPECT_EQ(km->fields[0].value, "1, 2, 2, 3, 5");
  EXPECT_EQ(km->fields[1].value, "1, 1, 0, 1, 0");

  auto cl = build_form_from(pack(), examples(), "act_chain_ladder_reserve");
  ASSERT_TRUE(cl);
  ASSERT_EQ(cl->fields.size(), 1u);
  EXPECT_EQ(cl->fields[0].kind, InputType::Matrix);
  EXPECT_EQ(cl->fields[0].value, "100 150 175; 110 168 0; 120 0 0");
}

// Ids match case-sensitively, through build_form_from as well as build_form.
TEST(InputForm, UnknownIdsGiveNoForm) {
  EXPECT_FALSE(build_form_from(pack(), examples(), "act_no_such_capability"));
  EXPECT_FALSE(build_form_from(pack(), examples(), "ACT_ACCUMULATED_VALUE"));
  EXPECT_FALSE(build_form("Act_accumulated_value"));
}

// Labels still come from the pack; only the starting texts need the manifest.
TEST(InputForm, EmptyManifestLeavesStartingTextsEmpty) {
  auto form = build_form_from(pack(), Manifest{}, "act_accumulated_value");
  ASSERT_TRUE(form);
  ASSERT_EQ(form->fields.size(), 3u);
  EXPECT_EQ(form->fields[1].label, "annual effective interest rate (5% or 0.05)");
  for (const auto& f : form->fields) {
    EXPECT_EQ(f.value, "");
    EXPECT_EQ(f.unit_text, "");
    EXPECT_EQ(f.kind, InputType::Number);
  }
}

// A formula capability, as another model's data would hold one.
Pack formula_pack() {
  Pack p;
  QuantityKind kind;
  kind.name = "angular_frequency";
  kind.unit = "rad/s";
  p.kinds["angular_frequency"] = kind;
  Relation rel;
  rel.key = "wave";
  rel.lhs = "omega";
  RelationSymbol omega;
  omega.name = "omega";
  omega.kind = "angular_frequency";
  RelationSymbol f;
  f.name = "f";
  f.kind = "frequency_unknown";
  f.desc = "frequency";
  // f alone has a default, and the form below marks f alone as not required.
  f.default_ = SymbolDefault{};
  rel.symbols = {omega, f};
  p.relations.push_back(rel);
  return p;
}

// Without a manifest, the left side omega is both target and example target. Its label is its
// kind's name with a space for the underscore, and its unit is the kind's unit. f's kind is absent
// from the pack, so f takes its description as label and has no unit.
TEST(InputForm, FormulaFormChoosesItsTarget) {
  Pack p = formula_pack();
  auto form = build_form_from(p, Manifest{}, "wave");
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->choose_target);
  EXPECT_EQ(form->target, "omega");
  EXPECT_EQ(form->example_target, "omega");
  const FormField& omega = form->fields[0];
  EXPECT_EQ(omega.label, "angular frequency");
  EXPECT_EQ(omega.unit, "rad/s");
  EXPECT_EQ(omega.unit_text, "rad/s");
  EXPECT_TRUE(omega.required);
  EXPECT_EQ(form->fields[1].label, "frequency");
  EXPECT_EQ(form->fields[1].unit, "");
  EXPECT_FALSE(form->fields[1].required);

  // The example's unit replaces the declared one; a target the relation
  // lacks falls back to its left side.
  auto with = build_form_from(p, examples(), "wave");
  ASSERT_TRUE(with);
  EXPECT_EQ(with->target, "omega");
  EXPECT_EQ(with->fields[0].value, "3");
  EXPECT_EQ(with->fields[0].unit_text, "rad/min");
  EXPECT_EQ(with->fields[0].example_unit, "rad/min");
}

}  // namespace
}  // namespace qv::desk
