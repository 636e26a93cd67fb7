/*
 * Small model data for the question reader's tests. json parses a literal and marks the test
 * failed on bad input. number_input and procedure fill InputSpec and Procedure records with
 * defaults, and procedure always marks the procedure native. interest_model builds a Pack of four
 * interest-theory procedures in a fixed order, which other tests rely on when they index
 * procedures or documents by position.
 */
#pragma once
// Small models for the question reader's tests.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv::ask_test {

inline JsonValue json(std::string_view text) {
  auto parsed = json_parse(text);
  if (auto* e = std::get_if<JsonParseError>(&parsed)) {
    ADD_FAILURE() << "bad JSON in a test: " << e->message << "\n" << text;
    // After the failure is recorded, a default JsonValue is returned so the calling test keeps
    // running.
    return JsonValue();
  }
  return std::get<JsonValue>(std::move(parsed));
}

// "prefix" followed by k; built by appending (GCC 12 warns falsely on
// a literal plus a temporary string).
inline std::string numbered(std::string prefix, int k) { return prefix.append(std::to_string(k)); }

inline InputSpec number_input(std::string symbol, std::string meaning = "", InputType type = InputType::Number) {
  InputSpec in;
  in.symbol = std::move(symbol);
  // Every input built here has kind "number" and the Number sentinel, even when its type is
  // Integer, Vector or Choice. Only the type varies.
  in.kind = "number";
  in.kind_sentinel = KindSentinel::Number;
  in.meaning = std::move(meaning);
  in.type = type;
  return in;
}

inline Procedure procedure(std::string key, std::string name, std::string topic = "interest theory",
                           std::vector<std::string> templates = {}, std::string method = "") {
  Procedure p;
  p.key = std::move(key);
  p.name = std::move(name);
  p.topic = std::move(topic);
  p.templates = std::move(templates);
  p.method = std::move(method);
  p.native = true;
  return p;
}

// Procedures of interest theory shaped like the model's own.
inline Pack interest_model() {
  Pack pack;
  pack.model = "actuarial_science";
  pack.version = "1";
  Procedure av = procedure("act_accumulated_value", "Accumulated and present value of a single amount",
                           "interest theory / compound interest",
                           {"Accumulated value: P = 1000, i = 0.05, t = 10"}, "AV = P(1+i)^t; PV = P(1+i)^(-t)");
  av.inputs = {number_input("P", "amount"), number_input("i", "annual effective interest rate"),
               number_input("t", "time in years")};
  Procedure perp = procedure("act_perpetuity", "Present value of a perpetuity", "interest theory / annuities-certain",
                             {"Perpetuity: i = 0.05"}, "a = 1/i");
  perp.inputs = {number_input("i", "annual effective interest rate")};
  Procedure annuity = procedure("act_annuity_certain", "Annuity-certain present and accumulated values",
                                "interest theory / annuities-certain", {"Annuity-certain: n = 10, i = 0.05"},
                                "a = (1 - v^n)/i");
  annuity.inputs = {number_input("n", "term in years", InputType::Integer), number_input("i", "annual effective interest rate")};
  Procedure yield = procedure("act_annuity_yield", "Yield rate of a level annuity", "interest theory / yield rates",
                              {"Yield of an annuity: PV = 7721.73, R = 1000, n = 10"}, "solve PV = R a(n, i)");
  yield.inputs = {number_input("PV", "present value"), number_input("R", "level payment"),
                  number_input("n", "number of payments", InputType::Integer)};
  // This order is relied on elsewhere: position 0 is the accumulated value, which is also document
  // 0 of an index built from this pack, and position 1 is the perpetuity.
  pack.procedures = {av, perp, annuity, yield};
  return pack;
}

}  // namespace qv::ask_test
