/*
 * Builds one test Pack afresh on each call: relation_model fills its kinds, labels, terms and
 * procedures and assembles two relations with the symbol and relation helpers. Each kind pairs a
 * unit text with dimension exponents, and each label maps a question phrase to a kind and a role.
 * The terms come from parsing the kTerms JSON text. The fall relation carries a default for its
 * gravity symbol plus required and excluded tags, which the terms' context tags can meet.
 */
#pragma once
// A small pack of formula capabilities with its own labels, kinds and
// terms, for the tests of the formula reader.
#include <string>
#include <vector>

#include "ask_fixtures.hpp"
#include "reader_fixtures.hpp"

namespace qv::ask_test {

// role_kind is computed from s.role, so it must come after s.role is assigned and never from the
// moved-from parameter.
inline RelationSymbol symbol(std::string name, std::string kind, std::string role, std::string desc) {
  RelationSymbol s;
  s.name = std::move(name);
  s.kind = std::move(kind);
  s.role = std::move(role);
  s.role_kind = symbol_role_named(s.role);
  s.desc = std::move(desc);
  return s;
}

inline Relation relation(std::string key, std::string name, std::vector<RelationSymbol> symbols) {
  Relation r;
  r.key = std::move(key);
  r.name = std::move(name);
  r.symbols = std::move(symbols);
  return r;
}

// Each list mixes well-formed entries with entries of another shape: a number among the phrases, a
// context entry lacking its phrase or its tag or with an empty phrase, a bare number, and implied
// values written as text or without role and unit.
inline constexpr std::string_view kTerms = R"({
  "unsupported": ["air resistance", 7],
  "sign": ["brakes at", "decelerat"],
  "refine": ["maximum height", "peak"],
  "context": [{"phrase": "from rest", "tag": "accelerated"}, {"phrase": "on the moon", "tag": "non_earth"},
              {"tag": "no_phrase"}, {"phrase": "", "tag": "empty_phrase"}, {"phrase": "calmly"}, 5],
  "kind_tags": {"force": "force_stated", "number": "dimensionless", "unknown": "unknown_kind"},
  "role_default_tags": ["accelerated", "force_stated", "accelerated"],
  "implied": [{"phrase": "from rest", "kind": "speed", "role": "initial", "value": 0, "unit": "m/s"},
              {"phrase": "dropped", "kind": "speed", "role": "initial", "value": 0, "unit": "m/s"},
              {"phrase": "dropped", "kind": "acceleration", "role": "gravity", "value": 9.80665, "unit": "m/s^2"},
              {"phrase": "free fall", "kind": "acceleration", "role": "gravity", "value": "nine", "unit": "m/s^2"},
              {"phrase": "at rest", "kind": "speed", "value": 0}]
})";

inline Pack relation_model() {
  Pack pack;
  pack.model = "relation_test";
  pack.version = "1";
  // Exponents per base dimension: speed and acceleration differ only in the third place, -1
  // against -2, and force adds a 1 in the first place to acceleration.
  const Dim speed = Dim::whole({0, 1, -1, 0, 0, 0, 0, 0});
  const Dim acceleration = Dim::whole({0, 1, -2, 0, 0, 0, 0, 0});
  pack.kinds.emplace("speed", quantity_kind("speed", "m/s", speed));
  pack.kinds.emplace("acceleration", quantity_kind("acceleration", "m/s^2", acceleration));
  pack.kinds.emplace("time", quantity_kind("time", "s", kTimeDim));
  pack.kinds.emplace("length", quantity_kind("length", "m", kLengthDim));
  pack.kinds.emplace("force", quantity_kind("force", "N", Dim::whole({1, 1, -2, 0, 0, 0, 0, 0})));
  pack.kinds.emplace("number", quantity_kind("number", "", Dim()));
  // Each label names a kind and a role; the role strings are the same ones the symbols below use,
  // such as final, initial, plain and gravity.
  pack.labels = {{"final speed", {"speed", "final"}},
                 {"initial speed", {"speed", "initial"}},
                 {"speed", {"speed", "plain"}},
                 {"acceleration", {"acceleration", "plain"}},
                 {"acceleration due to gravity", {"acceleration", "gravity"}},
                 {"fall time", {"time", "plain"}},
                 {"drop height", {"length", "plain"}},
                 {"mass", {"mass", "plain"}},
                 {"weight", {"force", "plain"}}};
  pack.terms = json(kTerms);

  Relation kin = relation("kin_final_speed", "Final speed under constant acceleration",
                          {symbol("v", "speed", "final", "final speed"), symbol("u", "speed", "initial", "initial speed"),
                           symbol("a", "acceleration", "plain", "acceleration"), symbol("t", "time", "plain", "elapsed time")});
  Relation fall = relation("fall_time", "Fall time of a dropped body",
                           {symbol("T", "time", "plain", "fall time"), symbol("h", "length", "plain", "drop height"),
                            symbol("g", "acceleration", "gravity", "gravitational acceleration")});
  // g falls back to 9.80665 in m/s^2, tied to the non_earth tag, which is the tag the 'on the
  // moon' context yields and the tag this relation also excludes.
  fall.symbols[2].default_ = SymbolDefault{9.80665, "m/s^2", std::nullopt, {"non_earth"}};
  fall.requires_ = {"near_earth"};
  fall.excludes = {"non_earth"};
  pack.relations = {kin, fall};
  Procedure p = procedure("act_other", "Final speed table", "tables", {});
  p.inputs = {number_input("x", "speed")};
  pack.procedures = {p};
  return pack;
}

}  // namespace qv::ask_test
