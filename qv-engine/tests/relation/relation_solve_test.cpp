/*
 * Checks solve_closed_forms and explain_outcome. solve_closed_forms evaluates a relation's closed
 * forms for one target symbol and classifies the result as one FormOutcome alternative;
 * explain_outcome turns that outcome into a user message. Relations are built by hand: square is y
 * = x**2 with two forms for x, and single computes q from s through the given forms, with an
 * optional residual q - s. The tests cover several roots, sign checks on inputs and results,
 * overflow and underflow, complex or failing forms, lost precision, alternative and variant forms,
 * polishing onto the residual's root, and the formatting helpers behind answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "pack/kind_unit.hpp"
#include "relation/answer_parts.hpp"
#include "relation/explain_outcome.hpp"
#include "relation/relative_residual.hpp"
#include "relation/solve_closed_forms.hpp"

namespace qv {
namespace {


Expr num(double v) { return Expr::number(v); }
Expr sym(const char* s) { return Expr::symbol(s); }
// Thin builders over Expr's factories, so the relations below read like formulas.
Expr pw(Expr b, Expr x) { return Expr::power(std::move(b), std::move(x)); }
Expr call(ExprFunc f, Expr a) {
  std::vector<Expr> args;
  args.push_back(std::move(a));
  return Expr::call(f, std::move(args));
}
// Moves each argument into the vector in order with a fold expression; sum and prod wrap the
// result.
template <class... E>
std::vector<Expr> list(E... items) {
  std::vector<Expr> v;
  (v.push_back(std::move(items)), ...);
  return v;
}
template <class... E>
Expr sum(E... terms) { return Expr::sum(list(std::move(terms)...)); }
template <class... E>
Expr prod(E... factors) { return Expr::product(list(std::move(factors)...)); }
// Negation is a product with -1, the shape the x = -sqrt(y) form uses.
Expr neg(Expr e) { return prod(num(-1), std::move(e)); }

// RelationForm is filled by position: the alternative expression, then the variants, then the form
// itself. The last two members stay empty.
RelationForm form(Expr f, std::vector<Expr> variants = {}, std::optional<Expr> alt = std::nullopt) {
  return RelationForm{std::move(alt), std::move(variants), std::move(f), {}, {}};
}

RelationSymbol symbol(std::string name, std::string kind, std::string sign = "any", std::string desc = "") {
  RelationSymbol s;
  s.name = std::move(name);
  s.kind = std::move(kind);
  s.sign = std::move(sign);
  s.desc = std::move(desc);
  return s;
}

// Units from this table appear in messages, e.g. -1 m for length. The ratio kind's unit "1" prints
// as no unit at all.
QuantityKinds kinds() {
  QuantityKinds k;
  for (const auto& [name, unit] : {std::pair{"length", "m"}, {"area", "m^2"}, {"ratio", "1"}, {"time", "s"}})
    k[name] = QuantityKind{name, unit, {}, false};
  return k;
}

// y = x^2 with the forms x = sqrt(y) and x = -sqrt(y).
Relation square(std::string x_sign = "any", std::string y_sign = "nonnegative") {
  Relation r;
  r.key = "square";
  r.name = "Square";
  // y carries a description, so messages name it "the area" instead of its kind.
  r.symbols = {symbol("x", "length", std::move(x_sign)), symbol("y", "area", std::move(y_sign), "the area")};
  r.forms["y"].push_back(form(pw(sym("x"), num(2))));
  r.forms["x"].push_back(form(pw(sym("y"), num(0.5))));
  r.forms["x"].push_back(form(neg(pw(sym("y"), num(0.5)))));
  // The residual y - x**2 is kept as separate terms. residual_bounded holds their magnitudes,
  // which scale the relative residual, as in |10 - 9| / (10 + 9).
  r.residual_terms = list(sym("y"), neg(pw(sym("x"), num(2))));
  r.residual_bounded = list(sym("y"), pw(sym("x"), num(2)));
  return r;
}

// q computed by the given forms from s; with `residual`, q - s = 0 is the
// relation, else every value satisfies it (an empty residual).
Relation single(std::vector<RelationForm> forms, std::string q_sign = "any", bool residual = false) {
  Relation r;
  r.key = "single";
  r.name = "Single";
  r.symbols = {symbol("q", "length", std::move(q_sign), "the quantity"), symbol("s", "ratio")};
  r.forms["q"] = std::move(forms);
  // Without a residual, any q value passes the residual check. Only the form's own rounding error
  // then counts toward the uncertainty.
  if (residual) {
    r.residual_terms = list(sym("q"), neg(sym("s")));
    r.residual_bounded = list(sym("q"), sym("s"));
  }
  return r;
}

// Always uses the kinds() table. given maps a symbol to the text the user typed, which the message
// quotes.
std::string explain(const Relation& r, const FormOutcome& o, const GivenTexts& given = {}) {
  return explain_outcome(r.symbols, kinds(), o, given);
}

TEST(RelationSolve, SeveralRootsAndTheTargetSign) {
  const SymbolValues nine{{"y", 9.0}};
  const Relation any = square();
  const FormOutcome both = solve_closed_forms(any, "x", nine);
  EXPECT_EQ(both.name, "x");
  ASSERT_TRUE(both.as<FormOutcome::Several>());
  // With no sign on x, both roots survive in form order, and the outcome is Several.
  EXPECT_EQ(both.as<FormOutcome::Several>()->values, (std::vector<double>{3, -3}));
  EXPECT_EQ(explain(any, both),
            "these inputs allow 2 values of length (x): 3 m, -3 m. The formula alone cannot choose between them; "
            "use a capability or a condition that tells them apart.");

  // A positive x rejects -3, which leaves one Found value.
  const FormOutcome one = solve_closed_forms(square("positive"), "x", nine);
  ASSERT_TRUE(one.as<FormOutcome::Found>());
  EXPECT_EQ(one.as<FormOutcome::Found>()->value, 3.0);
  EXPECT_LT(one.as<FormOutcome::Found>()->uncertainty, 1e-14);

  // Solving for y uses the single form x**2: (-3)**2 = 9.
  const FormOutcome y = solve_closed_forms(any, "y", {{"x", -3.0}});
  ASSERT_TRUE(y.as<FormOutcome::Found>());
  EXPECT_EQ(y.as<FormOutcome::Found>()->value, 9.0);
}

TEST(RelationSolve, InputSignComesFirst) {
  // x's own sign is checked before y's forms (there are none) are looked at
  Relation r = square("nonnegative");
  r.forms.erase("y");
  const FormOutcome o = solve_closed_forms(r, "y", {{"x", -1.0}});
  ASSERT_TRUE(o.as<FormOutcome::InputSign>());
  EXPECT_EQ(o.name, "x");
  EXPECT_EQ(o.as<FormOutcome::InputSign>()->value, -1.0);
  // The user's text for x is quoted as typed.
  EXPECT_EQ(explain(r, o, {{"x", "-1 m"}}),
            "length (x) must be zero or more, but it was given as -1 m. Check this input.");
  // without the user's text, the value with the kind's unit
  EXPECT_EQ(explain(r, o), "length (x) must be zero or more, but it was given as -1 m. Check this input.");

  const Relation pos = square("any", "positive");
  // A positive y given as 0 fails as an input sign. The message quotes 0 cm^2 unchanged, without
  // converting it to the kind's m^2.
  const FormOutcome zero = solve_closed_forms(pos, "x", {{"y", 0.0}});
  ASSERT_TRUE(zero.as<FormOutcome::InputSign>());
  EXPECT_EQ(explain(pos, zero, {{"y", "0 cm^2"}}),
            "the area (y) must be greater than zero, but it was given as 0 cm^2. Check this input.");
}

TEST(RelationSolve, NearlyEqualValuesAreOneCandidate) {
  std::vector<RelationForm> forms;
  // The two values differ by about 5e-8 relative, so they count as one root and the first form's
  // value is kept.
  forms.push_back(form(num(2.0000001)));
  forms.push_back(form(num(2.0000002)));
  const FormOutcome o = solve_closed_forms(single(std::move(forms)), "q", {{"s", 1.0}});
  ASSERT_TRUE(o.as<FormOutcome::Found>());
  EXPECT_EQ(o.as<FormOutcome::Found>()->value, 2.0000001);
}

TEST(RelationSolve, BeyondTheDoubleRange) {
  const SymbolValues values{{"s", 1000.0}};
  std::vector<RelationForm> huge;
  // exp(1000) overflows a double. The outcome reports its decimal order, 1000 / ln 10 ≈ 434.29,
  // and the message rounds that to 1e434.
  huge.push_back(form(call(ExprFunc::Exp, sym("s"))));
  const Relation big = single(std::move(huge), "positive");
  const FormOutcome o = solve_closed_forms(big, "q", values);
  ASSERT_TRUE(o.as<FormOutcome::OutOfRange>());
  EXPECT_NEAR(o.as<FormOutcome::OutOfRange>()->order, 434.2944819032518, 1e-9);
  EXPECT_EQ(explain(big, o),
            "with these inputs, the quantity (q) comes out at about 1e434 m, larger than the largest number this "
            "program can represent (about 1e308).");

  std::vector<RelationForm> negative;
  // The same magnitude with a minus, for a q that must be positive, gives ImpossibleMagnitude with
  // sign -1.
  negative.push_back(form(neg(call(ExprFunc::Exp, sym("s")))));
  const Relation impossible = single(std::move(negative), "positive");
  const FormOutcome m = solve_closed_forms(impossible, "q", values);
  ASSERT_TRUE(m.as<FormOutcome::ImpossibleMagnitude>());
  EXPECT_EQ(m.as<FormOutcome::ImpossibleMagnitude>()->sign, -1);
  EXPECT_EQ(explain(impossible, m),
            "with these inputs, the quantity (q) would come out at about -1e434 m, which is impossible: it must be "
            "greater than zero. These inputs cannot all hold at once: check each value and its unit.");

  std::vector<RelationForm> tiny;
  // 2e-320 is below the smallest normal double, so it is reported as OutOfRange even though it is
  // nonzero.
  tiny.push_back(form(num(2e-320)));
  const Relation small = single(std::move(tiny));
  const FormOutcome s = solve_closed_forms(small, "q", values);
  ASSERT_TRUE(s.as<FormOutcome::OutOfRange>());
  EXPECT_NEAR(s.as<FormOutcome::OutOfRange>()->order, -319.69897483928406, 1e-9);  // of the subnormal nearest 2e-320
  EXPECT_EQ(explain(small, s),
            "with these inputs, the quantity (q) comes out at about 1e-320 m, smaller than the smallest number this "
            "program can represent (about 1e-308): it is effectively zero.");

  // an exact zero that is really an underflow, for a quantity that must be positive
  std::vector<RelationForm> under;
  // exp(-1000) comes out as exactly 0. For a positive q this is still reported as an underflow of
  // order -434.29, not as a sign failure.
  under.push_back(form(call(ExprFunc::Exp, neg(sym("s")))));
  const FormOutcome u = solve_closed_forms(single(std::move(under), "positive"), "q", values);
  ASSERT_TRUE(u.as<FormOutcome::OutOfRange>());
  EXPECT_NEAR(u.as<FormOutcome::OutOfRange>()->order, -434.2944819032518, 1e-9);
}

TEST(RelationSolve, NoRealValue) {
  std::vector<RelationForm> complex;
  // A complex value has no real reading.
  complex.push_back(form(Expr::complex(1, 0.5)));
  const Relation r = single(std::move(complex));
  const FormOutcome o = solve_closed_forms(r, "q", {{"s", 1.0}});
  ASSERT_TRUE(o.as<FormOutcome::NoRealValue>());
  EXPECT_EQ(o.name, "q");
  EXPECT_EQ(explain(r, o),
            "with these inputs, no real value of the quantity (q) satisfies the formula (it would need, for example, "
            "the square root or logarithm of a negative number, or a division by zero). These inputs cannot all "
            "hold at once: check each value and its unit.");
  // a target without forms, and a form that fails to evaluate
  EXPECT_TRUE(solve_closed_forms(r, "s", {{"q", 1.0}}).as<FormOutcome::NoRealValue>());
  std::vector<RelationForm> failing;
  // A symbol without a value makes evaluation fail, which is also reported as NoRealValue.
  failing.push_back(form(sym("missing")));
  EXPECT_TRUE(solve_closed_forms(single(std::move(failing)), "q", {{"s", 1.0}}).as<FormOutcome::NoRealValue>());
  // the negative root of y = x^2 is rejected, leaving the positive one
  EXPECT_TRUE(solve_closed_forms(square("positive"), "x", {{"y", 4.0}}).as<FormOutcome::Found>());
}

TEST(RelationSolve, SignImpossible) {
  std::vector<RelationForm> forms;
  forms.push_back(form(neg(sym("s"))));
  const Relation r = single(std::move(forms), "nonnegative", true);
  // q = s is the relation, so q = -s holds only at s = 0
  const FormOutcome o = solve_closed_forms(r, "q", {{"s", 0.0}});
  ASSERT_TRUE(o.as<FormOutcome::Found>());
  EXPECT_EQ(o.as<FormOutcome::Found>()->value, 0.0);
  EXPECT_FALSE(std::signbit(o.as<FormOutcome::Found>()->value));  // -0 reads as 0

  std::vector<RelationForm> negative;
  // -2.5 breaks q's nonnegative sign. SignImpossible keeps the rejected values so the message can
  // quote them.
  negative.push_back(form(num(-2.5)));
  const Relation n = single(std::move(negative), "nonnegative");
  const FormOutcome s = solve_closed_forms(n, "q", {{"s", 1.0}});
  ASSERT_TRUE(s.as<FormOutcome::SignImpossible>());
  EXPECT_EQ(s.as<FormOutcome::SignImpossible>()->values, std::vector<double>{-2.5});
  EXPECT_EQ(explain(n, s),
            "with these inputs, the quantity (q) would come out as -2.5 m, which is impossible: it must be zero or "
            "more. These inputs cannot all hold at once: check each value and its unit.");
}

TEST(RelationSolve, ValueLostInRounding) {
  // 1e-20 carried with an error of about 1e-19: no digit is certain
  const auto lost = [] {
    std::vector<RelationForm> forms;
    forms.push_back(form(sum(num(2.25e-4), num(-2.25e-4), num(1e-20))));
    return forms;
  };
  const FormOutcome any = solve_closed_forms(single(lost()), "q", {{"s", 1.0}});
  ASSERT_TRUE(any.as<FormOutcome::Found>());
  // With no sign constraint, the cancelled value is reported as 0 with an uncertainty of about
  // 1e-19.
  EXPECT_EQ(any.as<FormOutcome::Found>()->value, 0.0);
  EXPECT_NEAR(any.as<FormOutcome::Found>()->uncertainty, 1e-19, 1e-21);
  // A positive q cannot take that 0, so the same forms give SignImpossible listing 0.
  const FormOutcome positive = solve_closed_forms(single(lost(), "positive"), "q", {{"s", 1.0}});
  ASSERT_TRUE(positive.as<FormOutcome::SignImpossible>());
  EXPECT_EQ(positive.as<FormOutcome::SignImpossible>()->values, std::vector<double>{0.0});

  // log1p of a cancelled argument is exactly 0 with nothing to vouch for it
  std::vector<RelationForm> forms;
  forms.push_back(form(call(ExprFunc::Log1p, sum(sym("s"), neg(sym("s"))))));
  const Relation r = single(std::move(forms));
  const FormOutcome u = solve_closed_forms(r, "q", {{"s", 1.0}});
  ASSERT_TRUE(u.as<FormOutcome::Unreliable>());
  EXPECT_EQ(explain(r, u),
            "with these inputs the quantity (q) cannot be computed reliably: nearly equal quantities cancel in the "
            "formula and no digit of the result survives in double precision. Check each value and its unit.");
}

TEST(RelationSolve, FormChoices) {
  const SymbolValues values{{"s", 1000.0}};
  // exp(s) / exp(s) is NaN; the alternative expression gives the value
  std::vector<RelationForm> with_alt;
  // exp(1000) overflows, so the product inf * 0 is NaN. The alternative s - 999 = 1000 - 999 gives
  // 1.
  with_alt.push_back(form(prod(call(ExprFunc::Exp, sym("s")), pw(call(ExprFunc::Exp, sym("s")), num(-1))), {},
                          sum(sym("s"), num(-999))));
  const FormOutcome a = solve_closed_forms(single(std::move(with_alt), "any", false), "q", values);
  ASSERT_TRUE(a.as<FormOutcome::Found>());
  EXPECT_EQ(a.as<FormOutcome::Found>()->value, 1.0);

  // a variant with less rounding error replaces the form (an empty residual
  // leaves the form's own error as the uncertainty)
  std::vector<RelationForm> cancelling;
  // Terms near 1e8 give the form a larger error estimate than the variant 1. The variant is used,
  // and the uncertainty stays below 1e-15.
  cancelling.push_back(form(sum(sum(num(1e8), num(1)), num(-1e8)), list(num(1))));
  const FormOutcome c = solve_closed_forms(single(std::move(cancelling)), "q", values);
  ASSERT_TRUE(c.as<FormOutcome::Found>());
  EXPECT_EQ(c.as<FormOutcome::Found>()->value, 1.0);
  EXPECT_LT(c.as<FormOutcome::Found>()->uncertainty, 1e-15);

  // a form that is slightly off is polished onto the root of the residual
  Relation r = square("positive");
  r.forms["x"].clear();
  // 3.00000003 is close enough to the root of 9 - x**2 to be polished onto 3.
  r.forms["x"].push_back(form(num(3.00000003)));
  const FormOutcome p = solve_closed_forms(r, "x", {{"y", 9.0}});
  ASSERT_TRUE(p.as<FormOutcome::Found>());
  EXPECT_NEAR(p.as<FormOutcome::Found>()->value, 3.0, 1e-15);

  // one too far off for the polishing fails the residual check
  r.forms["x"].clear();
  // 3.1 leaves a relative residual of |9 - 9.61| / (9 + 9.61) ≈ 0.033, and the target ends as
  // NoRealValue.
  r.forms["x"].push_back(form(num(3.1)));
  EXPECT_TRUE(solve_closed_forms(r, "x", {{"y", 9.0}}).as<FormOutcome::NoRealValue>());
}

TEST(RelationSolve, ResidualCheck) {
  const Relation r = square();
  const auto exact = relative_residual(r, {{"x", 3.0}, {"y", 9.0}});
  ASSERT_TRUE(exact);
  // At an exact root the relative residual is 0, while the bound from the terms' rounding is still
  // positive.
  EXPECT_EQ(exact->relative, 0.0);
  EXPECT_GT(exact->bound, 0.0);
  const auto off = relative_residual(r, {{"x", 3.0}, {"y", 10.0}});
  ASSERT_TRUE(off);
  EXPECT_DOUBLE_EQ(off->relative, 1.0 / 19.0);  // |10 - 9| over 10 + 9
  EXPECT_FALSE(relative_residual(r, {{"x", 3.0}}));  // y has no value
  EXPECT_FALSE(relative_residual(r, {{"x", 1e200}, {"y", 1.0}}));  // x^2 overflows

  const struct {
    double relative, bound;
    bool holds;
  } checks[] = {
      {1e-9, 0, true}, {1.1e-9, 0, false}, {1e-6, 1e-8, false}, {1e-6, 2.5e-7, true}, {0, 0, true},
  };
  for (const auto& c : checks)
    EXPECT_EQ(residual_holds({c.relative, c.bound}), c.holds) << c.relative << " " << c.bound;

  // Substitutes x = 2 alongside the given y and sums the terms: 9 - 2**2 = 5.
  const auto terms = eval_terms_at(r.residual_terms, {{"y", 9.0}}, "x", 2.0);
  ASSERT_TRUE(terms);
  EXPECT_EQ(terms->value, 5.0);
  // (-1)**0.5 has no real value, so no result comes back.
  EXPECT_FALSE(eval_terms_at(list(pw(sym("x"), num(0.5))), {}, "x", -1.0));  // not real
}

TEST(RelationSolve, AnswerParts) {
  const Relation r = square();
  const QuantityKinds k = kinds();
  // Lists each symbol other than the target with its kind's unit, as a template for input.
  EXPECT_EQ(example_assignments(r.symbols, k, "y"), std::vector<std::string>{"x='... m'"});
  EXPECT_EQ(needs_descriptions(r.symbols, k, {"x", "y"}),
            (std::vector<std::string>{"x (length, m)", "y (the area, m^2)"}));
  EXPECT_EQ(kind_unit(k, "volume"), "");
  // Underscores become spaces.
  EXPECT_EQ(display_names({"free_fall", "x"}), (std::vector<std::string>{"free fall", "x"}));
  // Six significant digits, with exponent form for small values.
  EXPECT_EQ(format_values6({1.0 / 3.0, 2.5e-7}), (std::vector<std::string>{"0.333333", "2.5e-07"}));
  // Here the value is shown with four significant digits in exponent form, and an empty unit adds
  // nothing.
  EXPECT_EQ(format_value_unit(123456.0, "m"), "1.235e+05 m");
  EXPECT_EQ(format_value_unit(2.0, ""), "2");
  // Every copy of the excluded name is dropped.
  EXPECT_EQ(names_except({"a", "b", "a"}, "a"), std::vector<std::string>{"b"});
  EXPECT_EQ(given_values({"y"}, {{"x", 1.0}, {"y", 2.0}}), (std::vector<std::pair<std::string, double>>{{"y", 2.0}}));
  EXPECT_EQ(find_relation_symbol(r.symbols, "z"), nullptr);
  // a kind whose unit is "1" shows no unit, and an unknown symbol explains nothing
  Relation ratio = single({});
  ratio.symbols[0].kind = "ratio";
  // An order of 400.5 is shown as about 1e400, and the ratio kind adds no unit.
  EXPECT_EQ(explain(ratio, {"q", FormOutcome::OutOfRange{400.5}}),
            "with these inputs, the quantity (q) comes out at about 1e400, larger than the largest number this "
            "program can represent (about 1e308).");
  // An outcome naming a symbol the relation lacks gives an empty message.
  EXPECT_EQ(explain(ratio, {"nope", FormOutcome::NoRealValue{}}), "");
}

}  // namespace
}  // namespace qv
