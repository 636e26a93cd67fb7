/*
 * Tests the formula solver against a small pack of relations written out as JSON text. The string
 * builders at the top compose expression nodes, then whole relations: each relation gets symbols,
 * one or more closed forms per solvable symbol, and residual terms. pack() loads all relations
 * once, relation() finds one by key, and solve() passes it to solve_relation with the inputs and
 * an optional target. Table-driven cases then check exact refusal messages and outcome codes,
 * solved values in base units, and the fields a solved answer reports. The last test sends a raw
 * JSON request through request_to_arguments and engine_solve instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_solve.hpp"
#include "engine/request_values.hpp"
#include "engine/solve_relation.hpp"
#include "test_support/engine_test_support.hpp"
#include "test_support/pack_test_support.hpp"

namespace qv {
namespace {

// Expression nodes in their JSON form.
std::string S(const char* name) { return std::string(R"({"s": ")") + name + "\"}"; }
// The number text is spliced in unquoted, so it must already be a valid JSON number; for example,
// N("-1") gives {"n": -1}.
std::string N(const char* number) { return std::string(R"({"n": )") + number + "}"; }
std::string mul(const std::string& a, const std::string& b) { return R"({"*": [)" + a + ", " + b + "]}"; }
std::string add(const std::string& a, const std::string& b) { return R"({"+": [)" + a + ", " + b + "]}"; }
std::string pw(const std::string& b, const std::string& x) { return R"({"^": [)" + b + ", " + x + "]}"; }
// Negation is built as multiplication by -1, so the expression tree needs no separate minus node.
std::string neg(const std::string& a) { return mul(N("-1"), a); }
// A reciprocal is a power with exponent -1; the forms use it for division, as in d * t^-1 for v.
std::string inv(const std::string& a) { return pw(a, N("-1")); }
std::string fn(const char* f, const std::string& a) {
  return std::string(R"({"f": ")") + f + R"(", "a": [)" + a + "]}";
}

// "name": [{"form": ...}, ...]
std::string forms_of(const char* name, const std::vector<std::string>& forms) {
  // For example, forms_of("d", {X}) yields "d": [{"form": X, "terms": [], "bounded_terms": []}].
  // This is a member fragment with no surrounding braces, so callers join fragments with ", "
  // inside a "forms" object.
  std::string out = std::string("\"") + name + "\": [";
  // The separator goes before every form except the first, so no trailing comma is left for the
  // JSON reader to reject.
  for (std::size_t i = 0; i < forms.size(); ++i)
    out += (i ? ", " : "") + std::string(R"({"form": )") + forms[i] + R"(, "terms": [], "bounded_terms": []})";
  return out + "]";
}

// lhs = rhs, as residual terms lhs - rhs and the scale |lhs| + |rhs|.
std::string residual(const std::string& lhs, const std::string& rhs) {
  // For motion this gives residual_terms [d, -1*(v*t)], which sums to zero when the equation
  // holds. It also gives residual_bounded [d, v*t], which supplies the scale the residual is
  // judged against.
  return R"("residual_terms": [)" + lhs + ", " + neg(rhs) + R"(], "residual_bounded": [)" + lhs + ", " + rhs + "]";
}

// A brace-less fragment spliced into the pack's "kinds" object. temperature and
// temperature_difference share one dimension list and differ only by "difference": true. The tests
// rely on this: temperatures get the Celsius offset and differences do not.
const char* const kKinds = R"(
  "length": {"dim": ["0", "1"], "unit": "m"},
  "time": {"dim": ["0", "0", "1"], "unit": "s"},
  "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
  "mass": {"dim": ["1"], "unit": "kg"},
  "acceleration": {"dim": ["0", "1", "-2"], "unit": "m/s^2"},
  "force": {"dim": ["1", "1", "-2"], "unit": "N"},
  "temperature": {"dim": ["0", "0", "0", "0", "1"], "unit": "K"},
  "temperature_difference": {"dim": ["0", "0", "0", "0", "1"], "unit": "K", "difference": true},
  "ratio": {"dim": [], "unit": "1"})";

// d = v t, solved for each quantity.
std::string motion() {
  // d is nonnegative and t is positive, while v has no sign rule. OutcomeRefusals relies on these
  // signs. The "requires" entry appears among a solved answer's assumptions as "the situation is:
  // level ground".
  return R"({"key": "motion", "name": "Uniform motion", "equation": "d = v*t", "lhs": "d",
    "dimensions_consistent": true, "assumptions": ["constant speed"], "requires": ["level_ground"],
    "order": ["d", "v", "t"],
    "symbols": {"d": {"kind": "length", "sign": "nonnegative", "desc": "distance travelled"},
                "v": {"kind": "speed"}, "t": {"kind": "time", "sign": "positive"}},
    "forms": {)" +
         forms_of("d", {mul(S("v"), S("t"))}) + ", " + forms_of("v", {mul(S("d"), inv(S("t")))}) + ", " +
         forms_of("t", {mul(S("d"), inv(S("v")))}) + "}, " + residual(S("d"), mul(S("v"), S("t"))) + "}";
}

// W = m g, with standard gravity as g's default (`g_default` replaces it).
std::string weight(const std::string& key, const std::string& g_default, bool dimensions_consistent = true) {
  // The g_default text is spliced raw as g's "default" object. Passing false for
  // dimensions_consistent builds weight_unchecked, which the tests expect to end in InternalError.
  return R"({"key": ")" + key + R"(", "name": "Weight", "equation": "W = m*g", "lhs": "W",
    "dimensions_consistent": )" +
         (dimensions_consistent ? "true" : "false") + R"(, "order": ["W", "m", "g"],
    "symbols": {"W": {"kind": "force", "desc": "weight"}, "m": {"kind": "mass", "sign": "positive"},
                "g": {"kind": "acceleration", "role": "gravity", "desc": "gravitational acceleration",
                      "default": )" +
         g_default + R"(}},
    "forms": {)" +
         forms_of("W", {mul(S("m"), S("g"))}) + ", " + forms_of("m", {mul(S("W"), inv(S("g")))}) + ", " +
         forms_of("g", {mul(S("W"), inv(S("m")))}) + "}, " + residual(S("W"), mul(S("m"), S("g"))) + "}";
}

// Only this default carries an "assumption", which is the text reported when it is used.
// weight_unassumed's default has none, and its answer reports "default g" instead.
const char* const kStandardGravity = R"({"value": 9.80665, "unit": "m/s^2", "assumption": "standard gravity"})";

// T_f = T_i + dT: offset units for the temperatures, none for the difference.
std::string heating() {
  // The roles "final" and "initial" separate two symbols of the same kind, so a name such as
  // temperature/initial picks T_i. The pack's label "starting temperature" maps to the same kind
  // and role.
  return R"({"key": "heating", "name": "Heating", "equation": "T_f = T_i + dT", "lhs": "T_f",
    "dimensions_consistent": true, "order": ["T_f", "T_i", "dT"],
    "symbols": {"T_f": {"kind": "temperature", "role": "final"}, "T_i": {"kind": "temperature", "role": "initial"},
                "dT": {"kind": "temperature_difference"}},
    "forms": {)" +
         forms_of("T_f", {add(S("T_i"), S("dT"))}) + ", " + forms_of("T_i", {add(S("T_f"), neg(S("dT")))}) + ", " +
         forms_of("dT", {add(S("T_f"), neg(S("T_i")))}) + "}, " + residual(S("T_f"), add(S("T_i"), S("dT"))) + "}";
}

// y = x^2 with two roots for x; `x_sign` picks between them.
std::string square(const std::string& key, const std::string& x_sign) {
  // x has two forms, +sqrt(y) and -sqrt(y). With sign "any", y = 9 yields both 3 and -3 and the
  // answer is Ambiguous. With "positive", only 3 remains.
  return R"({"key": ")" + key + R"(", "name": "Square", "lhs": "y", "dimensions_consistent": true,
    "order": ["x", "y"], "symbols": {"x": {"kind": "length", "sign": ")" +
         x_sign + R"("}, "y": {"kind": "ratio"}},
    "forms": {)" +
         forms_of("x", {pw(S("y"), N("0.5")), neg(pw(S("y"), N("0.5")))}) + ", " + forms_of("y", {pw(S("x"), N("2"))}) +
         "}, " + residual(S("y"), pw(S("x"), N("2"))) + "}";
}

// A = P g^n: with g = 1 the power's rounding error grows with n, which sets
// the relative uncertainty of A at about n times 2^-52.
std::string growth() {
  // Only A has a closed form, so every growth request leaves A as the one to compute.
  return R"({"key": "growth", "name": "Growth", "lhs": "A", "dimensions_consistent": true,
    "order": ["A", "P", "g", "n"],
    "symbols": {"A": {"kind": "length", "desc": "final length"}, "P": {"kind": "length"},
                "g": {"kind": "ratio"}, "n": {"kind": "ratio"}},
    "forms": {)" +
         forms_of("A", {mul(S("P"), pw(S("g"), S("n")))}) + "}, " +
         residual(S("A"), mul(S("P"), pw(S("g"), S("n")))) + "}";
}

// q = log1p(a - b) exp(c): for a = b and a large c no digit of q survives.
std::string fragile() {
  // Only q has a form. With a = b the log1p factor is exactly zero, while exp(1000) lies beyond
  // the double range.
  return R"({"key": "fragile", "name": "Fragile", "lhs": "q", "dimensions_consistent": true,
    "order": ["q", "a", "b", "c"],
    "symbols": {"q": {"kind": "ratio"}, "a": {"kind": "ratio"}, "b": {"kind": "ratio"}, "c": {"kind": "ratio"}},
    "forms": {)" +
         forms_of("q", {mul(fn("log1p", add(S("a"), neg(S("b")))), fn("exp", S("c")))}) + "}, " +
         residual(S("q"), mul(fn("log1p", add(S("a"), neg(S("b")))), fn("exp", S("c")))) + "}";
}

// L = k l: k's kind "number" is no kind of the model, so k is a plain number.
std::string scale() {
  // The tests expect "2 m" for k to be refused as "not a number", and accept JSON integer and
  // float values for it.
  return R"({"key": "scale", "name": "Scale", "lhs": "L", "dimensions_consistent": true, "order": ["L", "k", "l"],
    "symbols": {"L": {"kind": "length"}, "k": {"kind": "number"}, "l": {"kind": "length"}},
    "forms": {)" +
         forms_of("L", {mul(S("k"), S("l"))}) + "}, " + residual(S("L"), mul(S("k"), S("l"))) + "}";
}

// A function-local static, so the pack is parsed on the first call and every later call returns
// the same object. The Relation references handed out below therefore stay valid.
const Pack& pack() {
  // Relation keys are unique in this list, so a key lookup can stop at the first match.
  static const Pack p = pack_test::load_ok(
      std::string(R"({"kinds": {)") + kKinds + R"(},
      "labels": {"starting temperature": ["temperature", "initial"]},
      "relations": [)" +
      motion() + ", " + weight("weight", kStandardGravity) + ", " +
      weight("weight_unassumed", R"({"value": 9.81, "unit": "m/s^2"})") + ", " +
      weight("weight_unreadable", R"({"value": 32, "unit": "furlong/s^2"})") + ", " +
      weight("weight_unchecked", kStandardGravity, false) + ", " + heating() + ", " + square("square", "any") + ", " +
      square("square_positive", "positive") + ", " + growth() + ", " + fragile() + ", " + scale() + "]}");
  return p;
}

// A linear search by key. An unknown key records a non-fatal test failure and returns a
// default-constructed Relation, so the calling test still gets a reference and goes on.
const Relation& relation(const std::string& key) {
  for (const Relation& r : pack().relations)
    if (r.key == key) return r;
  ADD_FAILURE() << "no relation " << key;
  static const Relation none;
  return none;
}

// Every input built here arrives as text, so the engine reads both the number and the unit from
// the string.
NamedInput in(const char* name, const char* text) { return {name, InputValue::text(text)}; }

// With no target, the solver must pick the single missing quantity itself. RequestRefusals covers
// the cases where none or several are missing.
Answer solve(const std::string& key, const std::vector<NamedInput>& inputs,
             const std::optional<std::string>& target = std::nullopt) {
  return solve_relation(pack(), relation(key), inputs, target);
}

// The list the refusal messages quote: each symbol with its kind and unit, in the relation's
// "order".
const char* const kMotionQuantities = "d (length, m), v (speed, m/s), t (time, s)";

// One expected refusal. The label only names the case in failure output; code and message must
// match exactly.
struct RefusalCase {
  const char* label;
  std::string key;
  std::vector<NamedInput> inputs;
  std::optional<std::string> target;
  Outcome code;
  std::string message;
};

// A refusal must carry the expected outcome and exact message, and must have no value at all.
void expect_refusal(const RefusalCase& c) {
  const Answer a = solve(c.key, c.inputs, c.target);
  EXPECT_EQ(a.outcome, c.code) << c.label;
  EXPECT_EQ(a.message, c.message) << c.label;
  EXPECT_FALSE(a.value) << c.label;
}

// Refusals before anything is computed: names, values, units and targets that
// cannot be used, and requests that leave nothing, or too much, to compute.
TEST(FormulaCapability, RequestRefusals) {
  // In the case with v='fast' before the unknown x, the expected message is about reading v. A
  // default counts as given, so W and m complete weight and nothing is left to solve. An
  // unreadable default is treated as absent, so g is then asked for.
  const RefusalCase cases[] = {
      {"unknown input", "motion", {in("v", "3"), in("x", "1")}, std::nullopt, Outcome::InvalidInput,
       std::string("'x' is not an input of motion. It takes: ") + kMotionQuantities + "."},
      {"roles and kind names in the list", "heating", {in("T", "1")}, std::nullopt, Outcome::InvalidInput,
       "'T' is not an input of heating. It takes: T_f (temperature/final, K), T_i (temperature/initial, K), "
       "dT (temperature difference, K)."},
      {"a bad input before an unknown one", "motion", {in("v", "fast"), in("x", "1")}, std::nullopt, Outcome::InvalidInput,
       "cannot read v='fast': give a number and a unit of speed (e.g. '3 m/s')."},
      {"unknown unit", "heating", {in("dT", "5 furlongs")}, std::nullopt, Outcome::InvalidInput,
       "cannot read dT='5 furlongs': give a number and a unit of temperature difference (e.g. '3 K')."},
      {"a JSON value", "motion", {{"v", InputValue::json(JsonValue::boolean(true))}}, std::nullopt, Outcome::InvalidInput,
       "cannot read v=True: give a number and a unit of speed (e.g. '3 m/s')."},
      {"unit of another dimension, name as given", "heating", {in("temperature/initial", "20 m")}, std::nullopt,
       Outcome::InvalidInput, "temperature/initial is a temperature: its unit must be like K, not 'm'."},
      {"a difference kind's dimension", "heating", {in("dT", "5 kg")}, std::nullopt, Outcome::InvalidInput,
       "dT is a temperature difference: its unit must be like K, not 'kg'."},
      {"a kind the model lacks takes a plain number", "scale", {in("k", "2 m")}, std::nullopt, Outcome::InvalidInput,
       "k='2 m' is not a number."},
      {"unknown target", "motion", {in("d", "6")}, "speed/final", Outcome::InvalidInput,
       std::string("target 'speed/final' is not a quantity of motion. It has: ") + kMotionQuantities + "."},
      {"target also given", "motion", {in("d", "6"), in("speed", "3")}, "v", Outcome::InvalidInput,
       "v is given as an input and asked for as the target."},
      {"target also given, by its kind", "motion", {in("d", "6"), in("v", "3"), in("t", "2")}, "time",
       Outcome::InvalidInput, "t is given as an input and asked for as the target."},
      {"every quantity given", "motion", {in("d", "6"), in("v", "3"), in("t", "2")}, std::nullopt, Outcome::InvalidInput,
       "every quantity of motion is given; leave out the one to compute (or pass target=)."},
      {"a default completes the quantities", "weight", {in("W", "19.6 N"), in("m", "2 kg")}, std::nullopt,
       Outcome::InvalidInput, "every quantity of weight is given; leave out the one to compute (or pass target=)."},
      {"the unknown lhs is the target, the other missing one is needed", "motion", {in("v", "3")}, std::nullopt,
       Outcome::NeedsInput, "motion needs t (time, s). Example: solve('motion', v='... m/s', t='... s')."},
      {"nothing given", "motion", {}, std::nullopt, Outcome::NeedsInput,
       "motion needs v (speed, m/s), t (time, s). Example: solve('motion', v='... m/s', t='... s')."},
      {"no target: the lhs is left out of the example", "motion", {in("d", "6")}, std::nullopt, Outcome::NeedsInput,
       "motion needs v (speed, m/s), t (time, s). Example: solve('motion', v='... m/s', t='... s')."},
      {"a target, one more needed", "motion", {in("d", "6")}, "t", Outcome::NeedsInput,
       "motion needs v (speed, m/s). Example: solve('motion', d='... m', v='... m/s')."},
      {"an unreadable default is skipped", "weight_unreadable", {in("m", "2")}, std::nullopt, Outcome::NeedsInput,
       "weight_unreadable needs g (gravitational acceleration, m/s^2). "
       "Example: solve('weight_unreadable', m='... kg', g='... m/s^2')."},
  };
  // Each case calls solve afresh, so no state carries over between them.
  for (const RefusalCase& c : cases) expect_refusal(c);
}

// Each outcome of the closed forms other than one value: its status code, and
// the relation's name before the explanation.
TEST(FormulaCapability, OutcomeRefusals) {
  // 1e200 times 1e200 is 1e400, past the largest double (about 1.8e308), which gives OutOfScope.
  // Yet -1e200 times 1e200 ends in InvalidInput, because the would-be -1e400 already breaks d's
  // "nonnegative" sign. For the target's sign, t = 6 / -3 = -2 s, which breaks "positive".
  const RefusalCase cases[] = {
      {"two roots", "square", {in("y", "9")}, std::nullopt, Outcome::Ambiguous,
       "Square: these inputs allow 2 values of length (x): 3 m, -3 m. The formula alone cannot choose between them; "
       "use a capability or a condition that tells them apart."},
      {"beyond the double range", "motion", {in("v", "1e200"), in("t", "1e200")}, std::nullopt, Outcome::OutOfScope,
       "Uniform motion: with these inputs, distance travelled (d) comes out at about 1e400 m, larger than the "
       "largest number this program can represent (about 1e308)."},
      {"no digit survives", "fragile", {in("a", "1"), in("b", "1"), in("c", "1000")}, std::nullopt, Outcome::OutOfScope,
       "Fragile: with these inputs ratio (q) cannot be computed reliably: nearly equal quantities cancel in the "
       "formula and no digit of the result survives in double precision. Check each value and its unit."},
      {"a given input's own sign", "motion", {in("v", "3"), in("t", "-2 s")}, std::nullopt, Outcome::InvalidInput,
       "Uniform motion: time (t) must be greater than zero, but it was given as -2 s. Check this input."},
      {"the target's sign", "motion", {in("d", "6"), in("v", "-3")}, std::nullopt, Outcome::InvalidInput,
       "Uniform motion: with these inputs, time (t) would come out as -2 s, which is impossible: it must be "
       "greater than zero. These inputs cannot all hold at once: check each value and its unit."},
      {"no real value", "square", {in("y", "-4")}, std::nullopt, Outcome::InvalidInput,
       "Square: with these inputs, no real value of length (x) satisfies the formula (it would need, for example, "
       "the square root or logarithm of a negative number, or a division by zero). These inputs cannot all hold "
       "at once: check each value and its unit."},
      {"an impossible magnitude", "motion", {in("v", "-1e200"), in("t", "1e200")}, std::nullopt, Outcome::InvalidInput,
       "Uniform motion: with these inputs, distance travelled (d) would come out at about -1e400 m, which is "
       "impossible: it must be zero or more. These inputs cannot all hold at once: check each value and its "
       "unit."},
  };
  for (const RefusalCase& c : cases) expect_refusal(c);
}

// After a refusal, solved_for and the base-unit si values are kept: 2 min becomes 120 s, and the
// bare -3 is taken in m/s. target, name and inputs stay empty, unlike in a solved answer.
TEST(FormulaCapability, OutcomeRefusalsKeepTargetAndInputs) {
  const Answer a = solve("motion", {in("t", "2 min"), in("v", "-3")}, "d");
  EXPECT_EQ(a.outcome, Outcome::InvalidInput);
  EXPECT_EQ(a.solved_for, "d");
  EXPECT_EQ(a.si, (SiValues{{"t", 120.0}, {"v", -3.0}}));
  EXPECT_FALSE(a.target);
  EXPECT_TRUE(a.name.empty());
  EXPECT_TRUE(a.inputs.empty());
}

// value is in the relation's base unit, and unit is that unit's text.
struct ValueCase {
  const char* label;
  std::string key;
  std::vector<NamedInput> inputs;
  std::optional<std::string> target;
  std::string solved_for;
  double value;
  const char* unit;
};

// Values computed in base units, whichever way the quantities are named and
// whatever units they come in.
TEST(FormulaCapability, SolvedValues) {
  // Worked numbers: 1200 m / 120 s = 10 m/s, and 36 km/h = 10 m/s gives t = 50 / 10 = 5 s. Also 20
  // °C = 293.15 K, plus 5 gives 298.15, and 303.15 - 283.15 = 20 K. Further, 19.6 / 2 = 9.8 and 2
  // * 1.62 = 3.24. "Distance Travelled" matches d's description in a different case.
  const ValueCase cases[] = {
      {"two of three given", "motion", {in("v", "3"), in("t", "2")}, std::nullopt, "d", 6.0, "m"},
      {"units converted", "motion", {in("d", "1.2 km"), in("t", "2 min")}, std::nullopt, "v", 10.0, "m/s"},
      {"names by kind and description", "motion", {in("speed", "36 km/h"), in("Distance Travelled", "50")},
       std::nullopt, "t", 5.0, "s"},
      {"target by kind", "motion", {in("v", "3"), in("t", "2")}, "length", "d", 6.0, "m"},
      {"offsets for temperatures", "heating", {in("starting temperature", "20 \u00B0C"), in("dT", "5 \u00B0C")},
       std::nullopt, "T_f", 298.15, "K"},
      {"no offset for a difference", "heating", {in("T_f", "30 \u00B0C"), in("temperature/initial", "10 \u00B0C")},
       std::nullopt, "dT", 20.0, "K"},
      {"the target's sign keeps one root", "square_positive", {in("y", "9")}, std::nullopt, "x", 3.0, "m"},
      {"a default", "weight", {in("m", "2 kg")}, std::nullopt, "W", 2 * 9.80665, "N"},
      {"no default for the target", "weight", {in("W", "19.6 N"), in("m", "2 kg")}, "g", "g", 9.8, "m/s^2"},
      {"a given value over the default", "weight", {in("m", "2"), in("g", "1.62")}, std::nullopt, "W", 3.24, "N"},
      {"a plain number", "scale", {{"k", InputValue::integer(3)}, {"l", InputValue::flt(0.5)}}, std::nullopt, "L",
       1.5, "m"},
  };
  // Each case runs independently against the shared pack.
  for (const ValueCase& c : cases) {
    const Answer a = solve(c.key, c.inputs, c.target);
    EXPECT_EQ(a.outcome, Outcome::Solved) << c.label << ": " << a.message;
    EXPECT_EQ(a.message, "") << c.label;
    ASSERT_TRUE(a.value) << c.label;
    // The tolerance is relative, 1e-12 of the expected value, so it scales from 1.5 up to 298.15.
    EXPECT_NEAR(*a.value, c.value, 1e-12 * std::fabs(c.value)) << c.label;
    EXPECT_EQ(a.solved_for, c.solved_for) << c.label;
    // On success, target echoes the quantity solved for, even when it was named by kind as
    // "length".
    EXPECT_EQ(a.target, c.solved_for) << c.label;
    EXPECT_EQ(a.unit, c.unit) << c.label;
  }
}

// Everything a solved answer shows besides its value.
TEST(FormulaCapability, SolvedAnswerFields) {
  // 3 m/s times 2 min (120 s) gives 360 m. The inputs are listed in the order given, t before v.
  const Answer a = solve("motion", {in("t", "2 min"), in("v", "3")});
  EXPECT_EQ(a.outcome, Outcome::Solved);
  EXPECT_EQ(a.value, 360.0);
  EXPECT_EQ(a.phrase, "distance travelled");
  // The relation's assumptions come first, then each "requires" entry, written with blanks in
  // place of "_".
  EXPECT_EQ(a.assumptions, (std::vector<std::string>{"constant speed", "the situation is: level ground"}));
  EXPECT_EQ(a.name, "Uniform motion");
  EXPECT_EQ(a.equation, "d = v*t");
  EXPECT_EQ(a.si, (SiValues{{"t", 120.0}, {"v", 3.0}}));
  EXPECT_TRUE(a.values.empty());
  ASSERT_EQ(a.inputs.size(), 2u);
  EXPECT_EQ(a.inputs[0].name, "t");
  EXPECT_EQ(a.inputs[0].unit, "s");
  EXPECT_EQ(a.inputs[0].value, 120.0);
  // A given text with a unit is reported as written, while its value is in base units.
  EXPECT_EQ(a.inputs[0].text, "2 min");
  EXPECT_EQ(a.inputs[1].text, "3 m/s");  // the kind's unit stands in for a bare number

  // Without a description the phrase is the kind's name, blanks for "_".
  EXPECT_EQ(solve("heating", {in("T_f", "300"), in("T_i", "290")}).phrase, "temperature difference");
}

// The surrounding blanks are trimmed, and 20.0 °C is reported as 20 °C and 293.15 K.
TEST(FormulaCapability, InputsInBaseUnits) {
  const Answer a = solve("heating", {in("T_i", " 20.0 \u00B0C "), in("dT", "5.123456789 \u00B0C")});
  ASSERT_EQ(a.inputs.size(), 2u);
  EXPECT_EQ(a.inputs[0].name, "T_i");
  EXPECT_EQ(a.inputs[0].unit, "K");
  EXPECT_NEAR(a.inputs[0].value, 293.15, 1e-12);
  EXPECT_EQ(a.inputs[0].text, "20 \u00B0C");  // 6 significant digits, trimmed
  EXPECT_EQ(a.inputs[1].name, "dT");
  // The value is exact with no offset, since a degree Celsius difference equals a kelvin
  // difference.
  EXPECT_EQ(a.inputs[1].value, 5.123456789);  // a difference: no offset
  // 5.123456789 rounds to 6 significant digits, giving 5.12346.
  EXPECT_EQ(a.inputs[1].text, "5.12346 \u00B0C");
}

// The same symbol given twice: the later value counts, the first place stays.
TEST(FormulaCapability, RepeatedSymbolKeepsItsPlace) {
  // t is given first by symbol, then again by its kind "time". The later 4 s counts, so d = 3 * 4
  // = 12, yet t keeps its first place in si.
  const Answer a = solve("motion", {in("t", "2"), in("v", "3"), in("time", "4 s")});
  EXPECT_EQ(a.outcome, Outcome::Solved);
  EXPECT_EQ(a.value, 12.0);
  EXPECT_EQ(a.si, (SiValues{{"t", 4.0}, {"v", 3.0}}));
}

// A default used for a missing input is listed among the inputs after the given ones, and is
// reported as an assumption.
TEST(FormulaCapability, DefaultsAreReportedAsAssumptions) {
  struct Case {
    const char* key;
    const char* assumption;
    const char* text;
    double g;
  };
  // The text "default: " followed by the default's assumption names where g came from. Without an
  // assumption, the answer reports "default g" and an empty text after "default: ".
  const Case cases[] = {
      {"weight", "standard gravity", "default: standard gravity", 9.80665},
      {"weight_unassumed", "default g", "default: ", 9.81},
  };
  for (const Case& c : cases) {
    const Answer a = solve(c.key, {in("m", "2")});
    EXPECT_EQ(a.outcome, Outcome::Solved) << c.key;
    EXPECT_EQ(a.assumptions, (std::vector<std::string>{c.assumption})) << c.key;
    // si lists m before the defaulted g, following the order of the inputs.
    EXPECT_EQ(a.si, (SiValues{{"m", 2.0}, {"g", c.g}})) << c.key;
    ASSERT_EQ(a.inputs.size(), 2u) << c.key;
    EXPECT_EQ(a.inputs[1].name, "g") << c.key;
    EXPECT_EQ(a.inputs[1].unit, "m/s^2") << c.key;
    EXPECT_EQ(a.inputs[1].text, c.text) << c.key;
  }
  // A given g leaves the default, and its assumption, out.
  EXPECT_TRUE(solve("weight", {in("m", "2"), in("g", "9.8")}).assumptions.empty());
}

// A value whose relative uncertainty exceeds 1e-5 is refused with the digits
// that are certain; n = 9e11 gives about 2e-4 (3 digits), n = 2.25e14 about
// 0.05 (1 digit), n = 4.5e9 about 1e-6.
TEST(FormulaCapability, PrecisionVerdicts) {
  // Each case sets n; message is the exact expected text, which is empty when the answer is
  // Solved.
  struct Case {
    const char* n;
    Outcome code;
    const char* message;
  };
  const Case cases[] = {
      {"9e11", Outcome::OutOfScope,
       "Growth: with these inputs only about 3 significant digits of final length (A) are certain (nearly equal "
       "quantities cancel in the formula): final length \u2248 2.72 m. Give the inputs with more significant "
       "digits, or check that they are not almost equal by mistake."},
      {"2.25e14", Outcome::OutOfScope,
       "Growth: with these inputs final length (A) cannot be computed reliably: nearly equal quantities cancel in "
       "the formula. Give the inputs with more significant digits, or check that they are not almost equal by "
       "mistake."},
      {"4.5e9", Outcome::Solved, ""},
  };
  for (const Case& c : cases) {
    // With g = 1, A should be P exactly. Any deviation comes only from rounding, which grows with
    // n as the growth relation's comment describes.
    const Answer a = solve("growth", {in("P", "2.71828 m"), in("g", "1"), in("n", c.n)});
    EXPECT_EQ(a.outcome, c.code) << c.n;
    EXPECT_EQ(a.message, c.message) << c.n;
    EXPECT_EQ(a.solved_for, "A") << c.n;
    // n is converted with std::stod, so the expected si value is the same double that the text
    // reads to.
    EXPECT_EQ(a.si, (SiValues{{"P", 2.71828}, {"g", 1.0}, {"n", std::stod(c.n)}})) << c.n;
    // Only a Solved verdict carries a value; both OutOfScope cases have none.
    EXPECT_EQ(a.value.has_value(), c.code == Outcome::Solved) << c.n;
  }
}

// A relation whose dimensions were never confirmed is a defect of the model
// data: no value, the engine's defect message, the descriptive fields kept.
TEST(FormulaCapability, UnconfirmedDimensionsAreAnInternalError) {
  // weight_unchecked is marked with dimensions_consistent false; every other relation in the pack
  // is marked true.
  const Answer a = solve("weight_unchecked", {in("m", "2")});
  EXPECT_EQ(a.outcome, Outcome::InternalError);
  EXPECT_EQ(a.message,
            "Internal error: this is a defect in the engine, not a property of your question. "
            "Please report it with the question.");
  EXPECT_FALSE(a.value);
  // Apart from the missing value, solved_for, unit, name and si, including the default g, are
  // filled as they would be for a normal answer.
  EXPECT_EQ(a.solved_for, "W");
  EXPECT_EQ(a.unit, "N");
  EXPECT_EQ(a.name, "Weight");
  EXPECT_EQ(a.si, (SiValues{{"m", 2.0}, {"g", 9.80665}}));
}

// A request for a relation key, as the desktop sends it, reaches the formula
// solver with its JSON numbers and its target.
TEST(FormulaCapability, RequestThroughTheSolveEntry) {
  // The request gives v as a JSON number and d by its description with a unit. It names the target
  // by kind, "time", which resolves to t.
  const SolveArguments args = request_to_arguments(engine_test::parse_json(
      R"({"key": "motion", "inputs": {"v": 3, "Distance Travelled": "1.5 km"}, "target": "time"})"));
  // engine_solve receives the key rather than a Relation, so it finds the relation in the pack
  // itself.
  const Answer a = engine_solve(pack(), args.key, args.inputs, args.target);
  EXPECT_EQ(a.outcome, Outcome::Solved);
  // 1.5 km is 1500 m, and 1500 m / 3 m/s = 500 s.
  EXPECT_EQ(a.value, 500.0);
  EXPECT_EQ(a.solved_for, "t");
  // si follows the request's input order, v before d.
  EXPECT_EQ(a.si, (SiValues{{"v", 3.0}, {"d", 1500.0}}));
}

}  // namespace
}  // namespace qv
