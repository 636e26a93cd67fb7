#pragma once
// The model's procedures as the native entry finds them: each key with its
// input symbols in the model data's order, its body and its runner.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "pack/native.hpp"
#include "procedures/procedure_body.hpp"

namespace qv::act {

inline constexpr std::size_t kMaxProcedureInputs = 8;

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

// All 91 procedures of the model, in key order.
std::span<const ProcedureEntry> procedure_table();

// The entry of exactly this key (bytes compared, case included), or nullptr.
// The key's length picks the few entries compared.
const ProcedureEntry* find_procedure(std::string_view key);

}  // namespace qv::act
