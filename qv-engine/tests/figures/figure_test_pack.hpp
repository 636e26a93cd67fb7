/*
 * Provides a small model for the figure tests. figure_pack loads the JSON list of procedures below
 * and installs figure_native as the pack's native handler. Each solve then lands in figure_native,
 * which branches on the procedure key, reads its arguments through number_arg and text_arg, and
 * returns a done, rejected or no-answer outcome. Every call first spends 100 work steps, and
 * f_slow and f_grid can ask for a million more, so the sampler's count and work budgets run out at
 * points a test can predict. Any key without its own branch, f_refuse included, is rejected.
 */
#pragma once
// A small model for the figure builder's tests. Its native procedures answer
// in plain doubles and spend a known number of work steps per solve, so that
// budgets run out at known points.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include "figure_test_support.hpp"

namespace qv::figure_test {

// f_growth: number, integer, choice and boolean inputs; AV primary, a
//   categorical verdict. f_lists: computed lists. f_matrix: matrix outputs.
// f_object: an object output. f_refuse: never answers. f_slow: runs away
//   (a million steps) when x lies between 1.2 and 1.3. f_grid: whether
//   a + b > 3; it runs away when a is above slow and refuses b below low,
//   when these are given.
// f_window: the square of x, answered only within w of 1. f_bands: a constant
//   and the band of x when [0.25, 1.75] is cut into k bands. f_twins: a
//   constant and two outputs equal to x.
// f_many: lists, a matrix and an object that x does not change. f_pair: two
//   lengths; f_one_object: a count and a one-member object; f_one: a count;
//   none of them changes with x.
inline constexpr std::string_view kFigureProcedures = R"json([
  {"key": "f_growth", "name": "Growth", "primary": "AV", "native": true,
   "inputs": [
     {"symbol": "P", "kind": "number", "meaning": "amount", "type": "number"},
     {"symbol": "i", "kind": "number", "meaning": "interest rate (a decimal)", "type": "number"},
     {"symbol": "t", "kind": "number", "meaning": "years", "type": "integer", "min": 0, "max": 200},
     {"symbol": "mode", "kind": "number", "meaning": "Compounding", "type": "choice",
      "choices": ["annual", "none", "double"], "required": false},
     {"symbol": "bonus", "kind": "number", "meaning": "with a bonus", "type": "boolean", "required": false}
   ],
   "outputs": [
     {"symbol": "AV", "kind": "number", "meaning": "accumulated value"},
     {"symbol": "PV", "kind": "number", "meaning": "present value"},
     {"symbol": "verdict", "kind": "number", "meaning": "size of the result"}
   ]},
  {"key": "f_lists", "name": "Lists", "primary": "v", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"}],
   "outputs": [{"symbol": "t", "kind": "number"}, {"symbol": "v", "kind": "number"}]},
  {"key": "f_matrix", "name": "Matrix", "primary": "s", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"}],
   "outputs": [{"symbol": "edge_w", "kind": "number"}, {"symbol": "M", "kind": "number", "meaning": "the table"},
               {"symbol": "s", "kind": "number", "meaning": "sum"}]},
  {"key": "f_object", "name": "Object", "primary": "o", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"}],
   "outputs": [{"symbol": "o", "kind": "number", "meaning": "shares"}]},
  {"key": "f_refuse", "name": "Refuse", "primary": "y", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"}],
   "outputs": [{"symbol": "y", "kind": "number"}]},
  {"key": "f_roots", "name": "Roots", "primary": "z", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"}],
   "outputs": [{"symbol": "z", "kind": "number", "meaning": "first root"},
               {"symbol": "w", "kind": "number", "meaning": "second root"},
               {"symbol": "r", "kind": "number", "meaning": "the radius"}]},
  {"key": "f_text", "name": "Text", "primary": "n", "native": true,
   "inputs": [{"symbol": "s", "kind": "number", "meaning": "a word", "type": "text"}],
   "outputs": [{"symbol": "code", "kind": "number", "meaning": "the word shifted"},
               {"symbol": "n", "kind": "number", "meaning": "vowel score"}]},
  {"key": "f_words", "name": "Words", "primary": "n", "native": true,
   "inputs": [{"symbol": "A", "kind": "number", "meaning": "first word", "type": "text"},
              {"symbol": "B", "kind": "number", "meaning": "second word", "type": "text"}],
   "outputs": [{"symbol": "n", "kind": "number", "meaning": "shared score"}]},
  {"key": "f_grid", "name": "Grid", "primary": "ok", "native": true,
   "inputs": [{"symbol": "a", "kind": "number", "meaning": "first amount"},
              {"symbol": "b", "kind": "number", "meaning": "second amount"},
              {"symbol": "slow", "kind": "number", "meaning": "where it runs away", "required": false},
              {"symbol": "low", "kind": "number", "meaning": "where it is refused", "required": false}],
   "outputs": [{"symbol": "ok", "kind": "number", "meaning": "Decision"}]},
  {"key": "f_slow", "name": "Slow", "primary": "y", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"}],
   "outputs": [{"symbol": "y", "kind": "number", "meaning": "the square"}]},
  {"key": "f_window", "name": "Window", "primary": "y", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"},
              {"symbol": "w", "kind": "number", "meaning": "half width"}],
   "outputs": [{"symbol": "y", "kind": "number", "meaning": "the square"}]},
  {"key": "f_bands", "name": "Bands", "primary": "y", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"},
              {"symbol": "k", "kind": "number", "meaning": "band count"}],
   "outputs": [{"symbol": "y", "kind": "number", "meaning": "a constant"},
               {"symbol": "band", "kind": "number", "meaning": "Band of x"}]},
  {"key": "f_twins", "name": "Twins", "primary": "a", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"}],
   "outputs": [{"symbol": "a", "kind": "number", "meaning": "a constant"},
               {"symbol": "b", "kind": "number", "meaning": "first copy"},
               {"symbol": "c", "kind": "number", "meaning": "second copy"}]},
  {"key": "f_many", "name": "Many", "primary": "t", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"}],
   "outputs": [{"symbol": "t", "kind": "number"}, {"symbol": "v", "kind": "number"},
               {"symbol": "M", "kind": "number", "meaning": "the table"},
               {"symbol": "o", "kind": "number", "meaning": "shares"}]},
  {"key": "f_pair", "name": "Pair", "primary": "a", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"}],
   "outputs": [{"symbol": "a", "kind": "length", "meaning": "width"},
               {"symbol": "b", "kind": "length", "meaning": "height"}]},
  {"key": "f_one_object", "name": "One object", "primary": "n", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"}],
   "outputs": [{"symbol": "n", "kind": "number", "meaning": "the count"},
               {"symbol": "o", "kind": "number", "meaning": "shares"}]},
  {"key": "f_one", "name": "One", "primary": "n", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"}],
   "outputs": [{"symbol": "n", "kind": "number", "meaning": "the count"}]}
])json";

// Returns a double argument as it is and converts an integer one. A missing argument, or one of
// any other kind, gives fallback, which is NaN by default. Every comparison with NaN is false,
// which the f_grid and f_window branches rely on.
inline double number_arg(const NativeArgs& args, const char* name, double fallback = NAN) {
  const auto it = args.find(name);
  if (it == args.end()) return fallback;
  if (const auto* d = std::get_if<double>(&it->second.data)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&it->second.data)) return static_cast<double>(*i);
  return fallback;
}

// Returns a text argument, or a boolean as "true" or "false". Anything else, or a missing
// argument, gives an empty string.
inline std::string text_arg(const NativeArgs& args, const char* name) {
  const auto it = args.find(name);
  if (it == args.end()) return std::string();
  if (const auto* s = std::get_if<std::string>(&it->second.data)) return *s;
  if (const auto* b = std::get_if<bool>(&it->second.data)) return *b ? "true" : "false";
  return std::string();
}

inline NativeOutcome figure_native(std::string_view key, const NativeArgs& args) {
  // Every solve pays 100 steps before anything else. If that spend fails, the call returns no
  // answer.
  if (!spend_work(100)) return NativeOutcome::no_answer();
  const double x = number_arg(args, "x");
  if (key == "f_growth") {
    // i must lie strictly between -1 and 1. Mode "none" uses 1 + i x t, and any other mode (empty
    // included) uses (1 + i)^t. "double" doubles the factor, and a true bonus adds 0.1 to it. For
    // example, P = 1000, i = 0.05, t = 10 with "none" gives a factor of 1.5 and AV = 1500, whose
    // verdict is "small" because it is not above 1500.
    const double p = number_arg(args, "P"), i = number_arg(args, "i"), t = number_arg(args, "t");
    if (i <= -1 || i >= 1) return NativeOutcome::rejected("i must lie between -1 and 1");
    const std::string mode = text_arg(args, "mode");
    double factor = mode == "none" ? 1 + i * t : std::pow(1 + i, t);
    if (mode == "double") factor *= 2;
    if (text_arg(args, "bonus") == "true") factor += 0.1;
    const double av = p * factor;
    return NativeOutcome::done({{"AV", JsonValue::number(av)},
                                {"PV", JsonValue::number(p / factor)},
                                {"verdict", JsonValue::string(av > 1500 ? "big" : "small")}},
                               0.0);
  }
  // t holds 1 to 4, and v holds x / 2^k, so x = 1 gives 0.5, 0.25, 0.125, 0.0625.
  if (key == "f_lists") {
    JsonArray t, v;
    for (int k = 1; k <= 4; ++k) {
      t.push_back(JsonValue::integer(k));
      v.push_back(JsonValue::number(x / std::pow(2.0, k)));
    }
    return NativeOutcome::done({{"t", JsonValue::array(std::move(t))}, {"v", JsonValue::array(std::move(v))}}, 0.0);
  }
  // A 3 x 4 table with entries x x (row - column), returned under both edge_w and M.
  if (key == "f_matrix") {
    JsonArray rows;
    for (int r = 0; r < 3; ++r) {
      JsonArray row;
      for (int c = 0; c < 4; ++c) row.push_back(JsonValue::number(x * (r - c)));
      rows.push_back(JsonValue::array(std::move(row)));
    }
    JsonValue m = JsonValue::array(std::move(rows));
    return NativeOutcome::done({{"edge_w", m}, {"M", m}, {"s", JsonValue::number(x)}}, 0.0);
  }
  // A three-member object: two numbers that follow x and one string.
  if (key == "f_object") {
    JsonObject o;
    o.emplace_back("a", JsonValue::number(x));
    o.emplace_back("b", JsonValue::number(2 * x));
    o.emplace_back("c", JsonValue::string("x"));
    return NativeOutcome::done({{"o", JsonValue::object(std::move(o))}}, 0.0);
  }
  if (key == "f_roots") {
    // A complex value is represented as an object with re and im members.
    const auto complex = [](double re, double im) {
      JsonObject o;
      o.emplace_back("re", JsonValue::number(re));
      o.emplace_back("im", JsonValue::number(im));
      return JsonValue::object(std::move(o));
    };
    return NativeOutcome::done({{"z", complex(x, 2)}, {"w", complex(-x, -2)}, {"r", JsonValue::number(x)}}, 0.0);
  }
  if (key == "f_text" || key == "f_words") {
    // Lowercase vowels score 2 and every other character scores 1, uppercase vowels included.
    const auto score = [](const std::string& t) {
      double n = 0;
      for (char c : t) n += std::string_view("aeiou").find(c) != std::string_view::npos ? 2 : 1;
      return n;
    };
    const std::string s = text_arg(args, key == "f_text" ? "s" : "A");
    if (key == "f_words")
      return NativeOutcome::done({{"n", JsonValue::number(score(s) * 10 + score(text_arg(args, "B")))}}, 0.0);
    std::string code = s;
    // Only lowercase letters move, 23 places with wraparound: 'a' becomes 'x' and 'd' becomes 'a'.
    for (char& c : code)
      if (c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + 23) % 26);
    return NativeOutcome::done({{"code", JsonValue::string(code)}, {"n", JsonValue::number(score(s))}}, 0.0);
  }
  if (key == "f_grid") {
    const double a = number_arg(args, "a");
    // The runaway needs a given slow below a. With slow missing it is NaN, so the comparison is
    // false and no extra work is spent.
    if (a > number_arg(args, "slow") && !spend_work(1000000)) return NativeOutcome::no_answer();
    // The refusal happens only when b is below a given low. A missing low is NaN, so b is never
    // refused.
    if (number_arg(args, "b") < number_arg(args, "low")) return NativeOutcome::rejected("b is too small");
    return NativeOutcome::done({{"ok", JsonValue::boolean(a + number_arg(args, "b") > 3)}}, 0.0);
  }
  if (key == "f_window") {
    // The negated form also rejects a missing w, because a comparison with NaN is false. For
    // example, x = 1.5 with w = 0.4 is rejected, since 0.5 is not below 0.4.
    if (!(std::fabs(x - 1) < number_arg(args, "w"))) return NativeOutcome::rejected("x is outside the window");
    return NativeOutcome::done({{"y", JsonValue::number(x * x)}}, 0.0);
  }
  if (key == "f_bands") {
    const double k = number_arg(args, "k");
    // Cuts [0.25, 1.75] into k bands and clamps the result to [0, k - 1]. For example, x = 1 and k
    // = 3 give floor(1.5) = 1, which is "b1". x = 1.75 gives 3, which is clamped to 2.
    const double band = std::clamp(std::floor((x - 0.25) / 1.5 * k), 0.0, k - 1);
    return NativeOutcome::done(
        {{"y", JsonValue::number(7.0)}, {"band", JsonValue::string("b" + std::to_string(static_cast<int>(band)))}},
        0.0);
  }
  // b and c both equal x, while a stays at 5.
  if (key == "f_twins")
    return NativeOutcome::done({{"a", JsonValue::number(5.0)}, {"b", JsonValue::number(x)}, {"c", JsonValue::number(x)}},
                               0.0);
  // All of these outputs are constants that x does not change.
  if (key == "f_many") {
    JsonObject o;
    o.emplace_back("a", JsonValue::number(1.0));
    o.emplace_back("b", JsonValue::number(2.0));
    return NativeOutcome::done(
        {{"t", engine_test::parse_json("[1, 2, 3, 4]")},
         {"v", engine_test::parse_json("[0.5, 0.25, 0.125, 0.0625]")},
         {"M", engine_test::parse_json("[[0, -1, -2, -3], [1, 0, -1, -2], [2, 1, 0, -1]]")},
         {"o", JsonValue::object(std::move(o))}},
        0.0);
  }
  if (key == "f_pair")
    return NativeOutcome::done({{"a", JsonValue::number(1.0)}, {"b", JsonValue::number(2.0)}}, 0.0);
  if (key == "f_one_object")
    return NativeOutcome::done({{"n", JsonValue::number(1.0)}, {"o", engine_test::parse_json(R"({"a": 1})")}}, 0.0);
  if (key == "f_one") return NativeOutcome::done({{"n", JsonValue::number(5.0)}}, 0.0);
  if (key == "f_slow") {
    // The million-step spend happens only for x strictly between 1.2 and 1.3. Outside that band
    // the solve costs just its 100 steps.
    if (x > 1.2 && x < 1.3 && !spend_work(1000000)) return NativeOutcome::no_answer();
    return NativeOutcome::done({{"y", JsonValue::number(x * x)}}, 0.0);
  }
  // Any key without a branch here, f_refuse included, ends in a rejection.
  return NativeOutcome::rejected("never");
}

inline Pack figure_pack() {
  // The procedure list is loaded as an ordinary test pack, and figure_native is then set as its
  // native handler.
  Pack pack = engine_test::load_test_pack(engine_test::document(kFigureProcedures));
  pack.native = figure_native;
  return pack;
}

}  // namespace qv::figure_test
