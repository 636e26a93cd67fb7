/*
 * Builds a small model document of kinds and procedures, loads it through load_pack and attaches
 * test_native as its native entry. document() splices procedure and relation JSON around kKinds,
 * native_pack loads that text and then sets the entry, and procedure_of finds a loaded procedure
 * by key. parse_json and load_test_pack turn a failed parse or load into a non-fatal test failure
 * and return an empty value so the test keeps running. test_native picks its answer by procedure
 * key and reads only the arguments it is given.
 */
#pragma once
// A small model for the solver tests: a few kinds with units, native
// procedures answered by the test entry below, and non-native procedures
// computed from their output expressions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include "json/json.hpp"
#include "pack/load_pack.hpp"

namespace qv::engine_test {

// ADD_FAILURE is non-fatal, so a bad document gives a default JsonValue and the test goes on to
// fail on its own checks.
inline JsonValue parse_json(std::string_view text) {
  auto r = json_parse(text);
  if (auto* e = std::get_if<JsonParseError>(&r)) {
    ADD_FAILURE() << "bad test JSON: " << e->message << " in " << text;
    return {};
  }
  return std::get<JsonValue>(std::move(r));
}

inline Pack load_test_pack(std::string_view document) {
  PackLoad r = load_pack(document);
  if (auto* e = std::get_if<std::string>(&r)) {
    ADD_FAILURE() << "test model refused: " << *e;
    return Pack{};
  }
  return std::move(std::get<Pack>(r));
}

// temperature and temperature_difference have the same dim and unit and differ only by
// "difference": true; efficiency has an empty dim and the unit "1".
inline constexpr std::string_view kKinds = R"({
  "length": {"dim": ["0", "1"], "unit": "m"},
  "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
  "temperature": {"dim": ["0", "0", "0", "0", "1"], "unit": "K"},
  "temperature_difference": {"dim": ["0", "0", "0", "0", "1"], "unit": "K", "difference": true},
  "efficiency": {"dim": [], "unit": "1"}
})";

// t_value: the outputs are PV then AV, and AV is the primary one.
// t_echo: every input optional; the test entry hands back what it received.
// t_list: the primary output is a list. t_silent: the entry gives no answer.
inline constexpr std::string_view kNativeProcedures = R"json([
  {"key": "t_value", "name": "Accumulated and present value", "method": "AV = P(1+i)^t; PV = P(1+i)^(-t)",
   "primary": "AV", "native": true, "assumptions": ["0 < i < 1", "t in whole years"],
   "structured_example": "solve('t_value', P=1000, i=0.05, t=10)",
   "inputs": [
     {"symbol": "P", "kind": "number", "meaning": "principal", "type": "number"},
     {"symbol": "i", "kind": "number", "meaning": "annual effective interest rate"},
     {"symbol": "t", "kind": "integer", "meaning": "term in years", "type": ""}
   ],
   "outputs": [
     {"symbol": "PV", "kind": "number", "meaning": "present value P(1+i)^(-t)"},
     {"symbol": "AV", "kind": "number", "meaning": "accumulated value P(1+i)^t"}
   ],
   "conditions": [{"text": "i > -1", "diff": {"+": [{"s": "i"}, {"n": 1}]}, "op": ">"}]},
  {"key": "t_echo", "name": "Echo", "method": "echo", "primary": "d", "native": true,
   "inputs": [
     {"symbol": "d", "kind": "length", "meaning": "distance", "required": false},
     {"symbol": "v", "kind": "speed", "meaning": "speed", "required": false},
     {"symbol": "T", "kind": "temperature", "meaning": "temperature", "required": false},
     {"symbol": "dT", "kind": "temperature_difference", "meaning": "warming", "required": false},
     {"symbol": "eta", "kind": "efficiency", "meaning": "efficiency", "required": false},
     {"symbol": "x", "kind": "number", "meaning": "a number", "required": false},
     {"symbol": "q", "kind": "no_such_kind", "meaning": "an unknown kind", "required": false},
     {"symbol": "mode", "kind": "number", "meaning": "assumption", "type": "choice",
      "choices": ["udd", "constant_force"], "required": false},
     {"symbol": "xs", "kind": "number", "meaning": "values", "type": "vector", "min_length": 2, "required": false},
     {"symbol": "label", "kind": "number", "meaning": "a label", "type": "text", "required": false},
     {"symbol": "n", "kind": "number", "meaning": "a count", "type": "integer", "min": 1, "max": 130,
      "required": false},
     {"symbol": "residual", "kind": "number", "meaning": "residual to report", "required": false}
   ],
   "outputs": [
     {"symbol": "d", "kind": "length", "meaning": "distance back"},
     {"symbol": "v", "kind": "speed", "meaning": "speed back"}
   ]},
  {"key": "t_list", "name": "List", "method": "", "primary": "L", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"}],
   "outputs": [{"symbol": "L", "kind": "number", "meaning": "a list"}, {"symbol": "s", "kind": "number"}]},
  {"key": "t_silent", "name": "Silent", "primary": "y", "native": true,
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "a number"}],
   "outputs": [{"symbol": "y", "kind": "number"}]}
])json";

// The native entry of the test model. It keeps nothing between calls.
inline NativeOutcome test_native(std::string_view key, const NativeArgs& args) {
  // An absent argument reads as NaN, so t_value with a missing input yields NaN outputs rather
  // than an error. Only the double alternative is read.
  auto number = [&](const char* name) {
    const auto it = args.find(name);
    return it == args.end() ? NAN : std::get<double>(it->second.data);
  };
  if (key == "t_value") {
    const double p = number("P"), i = number("i"), t = number("t");
    // With P=1000, i=0.05 and t=10, AV = 1000 * 1.05^10 ≈ 1628.89 and PV ≈ 613.91; the outputs are
    // given as PV then AV, the declared order, with a residual of 0. Any i of 1 or more, such as
    // 1.5, is rejected with its value in the text.
    if (i >= 1) return NativeOutcome::rejected("i must be below 1 (as a decimal rate), got " + std::to_string(i));
    return NativeOutcome::done({{"PV", JsonValue::number(p * std::pow(1 + i, -t))},
                                {"AV", JsonValue::number(p * std::pow(1 + i, t))}},
                               0.0);
  }
  if (key == "t_echo") {
    // Each argument back as an output, in symbol order.
    std::vector<OutputPair> out;
    double residual = 0.0;
    // Each data alternative maps to its JSON kind: double to number, int64 to integer, string to
    // string and a vector of doubles to an array of numbers.
    for (const auto& [name, value] : args) {
      JsonValue v;
      if (auto* d = std::get_if<double>(&value.data)) v = JsonValue::number(*d);
      if (auto* i = std::get_if<std::int64_t>(&value.data)) v = JsonValue::integer(*i);
      if (auto* s = std::get_if<std::string>(&value.data)) v = JsonValue::string(*s);
      if (auto* xs = std::get_if<std::vector<double>>(&value.data)) {
        JsonArray items;
        for (double x : *xs) items.push_back(JsonValue::number(x));
        v = JsonValue::array(std::move(items));
      }
      // The "residual" argument is echoed like the others and also becomes the outcome's residual.
      if (name == "residual") residual = std::get<double>(value.data);
      out.push_back({name, std::move(v)});
    }
    // Sorting by symbol makes the order independent of how args iterates; in byte order "T" comes
    // before "d".
    std::sort(out.begin(), out.end(), [](const OutputPair& a, const OutputPair& b) { return a.symbol < b.symbol; });
    return NativeOutcome::done(std::move(out), residual);
  }
  // t_list answers s before L, the reverse of the declared outputs, and L holds integers 1, 2 and
  // 3.
  if (key == "t_list")
    return NativeOutcome::done(
        {{"s", JsonValue::number(6.0)},
         {"L", JsonValue::array({JsonValue::integer(1), JsonValue::integer(2), JsonValue::integer(3)})}},
        0.0);
  // t_silent, and any key not handled above, gets no answer.
  return NativeOutcome::no_answer();
}

// With the default, relations is an empty array, so a document needs only its procedures.
inline std::string document(std::string_view procedures, std::string_view relations = "[]") {
  return R"({"kinds": )" + std::string(kKinds) + R"(, "procedures": )" + std::string(procedures) +
         R"(, "relations": )" + std::string(relations) + "}";
}

// The test model with its native entry set.
inline Pack native_pack() {
  // The native entry is set after loading, on the returned Pack; the loaded document itself
  // carries none.
  Pack pack = load_test_pack(document(kNativeProcedures));
  pack.native = test_native;
  return pack;
}

inline const Procedure& procedure_of(const Pack& pack, std::string_view key) {
  for (const Procedure& p : pack.procedures)
    if (p.key == key) return p;
  // After the failure the first procedure is returned so the caller still gets a reference.
  ADD_FAILURE() << "no procedure " << key;
  return pack.procedures.front();
}

}  // namespace qv::engine_test
