#pragma once
// A row of a topic's procedure table: a key, its input symbols in the model
// data's order, its body adapted to the runner's shape and its runner.
//
//   procedure<"act_perpetuity", act_perpetuity>({"i"})
//   procedure<"act_annuity_yield", act_annuity_yield>({"PV", "R", "n"}, run_annuity_yield)
//   awaiting_body("act_cape_cod", {"T", "P"})
//
// A row is checked as it is compiled: a body that takes another number of
// inputs than the row lists, or a key of a length no key has, stops the build.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "pack/native.hpp"
#include "body/body.hpp"
#include "runner/procedure_body.hpp"

namespace qv::act {

// Keys are "act_" and a lower-case name; only these lengths can match.
inline constexpr std::size_t kShortestKey = 12;
inline constexpr std::size_t kLongestKey = 42;

// A runner of its own, for a procedure whose result is checked otherwise
// than by running the body again.
using OwnRunner = NativeOutcome (*)(PyResult first, const NativeArgs& args);

struct ProcedureEntry {
  std::string_view key;
  std::array<std::string_view, kMaxProcedureInputs> inputs{};  // unused slots empty
  ProcedureBody body = nullptr;  // none while the body is not built
  OwnRunner runner = nullptr;    // none: the generic checked runner

  constexpr std::span<const std::string_view> input_symbols() const {
    std::size_t count = 0;
    while (count < inputs.size() && !inputs[count].empty()) ++count;
    return {inputs.data(), count};
  }
};

// A body called with another number of inputs than its procedure declares.
// The dispatcher never does this; the error marks a defect of the caller.
PyError wrong_arity(std::string_view key, std::size_t expected);

// A procedure key as a template argument, so that an adapted body can name
// its procedure.
template <std::size_t N>
struct ProcedureKey {
  char text[N]{};
  consteval ProcedureKey(const char (&key)[N]) {
    for (std::size_t k = 0; k < N; ++k) text[k] = key[k];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

template <class... Params>
constexpr std::size_t arity_of(body::V (*)(Params...)) {
  return sizeof...(Params);
}

// The body `Body` of the procedure `Key` in the runner's shape: the count of
// inputs checked, each input handed over as a value handle, and a raised
// runtime error returned as the result.
template <ProcedureKey Key, auto Body>
PyResult adapted_body(ProcedureInputs inputs) {
  constexpr std::size_t arity = arity_of(Body);
  if (inputs.size() != arity) return wrong_arity(Key.view(), arity);
  return [&]<std::size_t... k>(std::index_sequence<k...>) {
    return body::run_body([&] { return Body(body::V(inputs[k])...); });
  }(std::make_index_sequence<arity>{});
}

// A row whose body is not built yet: the dispatcher gives NoAnswer for it.
// constexpr, not consteval: clang 15 refuses a consteval call that passes on
// a parameter of the consteval `procedure`. The tables are constexpr, so a
// throw below still stops the build.
constexpr ProcedureEntry awaiting_body(std::string_view key, std::initializer_list<std::string_view> inputs) {
  if (key.size() < kShortestKey || key.size() > kLongestKey) throw "a key is 12 to 42 bytes long";
  if (inputs.size() > kMaxProcedureInputs) throw "a procedure takes at most 8 inputs";
  ProcedureEntry entry;
  entry.key = key;
  std::size_t slot = 0;
  for (std::string_view symbol : inputs) {
    if (symbol.empty()) throw "an input symbol is never empty";
    entry.inputs[slot++] = symbol;
  }
  return entry;
}

// A row with its body, under the generic checked runner or `runner`.
template <ProcedureKey Key, auto Body>
consteval ProcedureEntry procedure(std::initializer_list<std::string_view> inputs, OwnRunner runner = nullptr) {
  if (inputs.size() != arity_of(Body)) throw "the row lists another number of inputs than its body takes";
  ProcedureEntry entry = awaiting_body(Key.view(), inputs);
  entry.body = adapted_body<Key, Body>;
  entry.runner = runner;
  return entry;
}

}  // namespace qv::act
