/*
 * Finds a procedure by key and gathers its inputs from the keyword arguments by symbol. It runs
 * the body once and passes that first result either to the entry's own runner or to the checked
 * runner, together with the coerced inputs it found.
 */
#include "dispatch/native_dispatch.hpp"

#include <array>
#include <span>
#include <string>
#include <utility>

#include "runner/checked_runner.hpp"
#include "coerce/interop.hpp"

namespace qv::act {

NativeOutcome run_procedure(const ProcedureEntry& entry, const NativeArgs& args) {
  if (entry.body == nullptr) return NativeOutcome::no_answer();
  const auto symbols = entry.input_symbols();
  InputValues inputs;
  // Holds pointers into args, so args must outlive the checked run. Only the first symbols.size()
  // slots are filled and passed on.
  std::array<const CoercedValue*, kMaxProcedureInputs> found;
  for (std::size_t k = 0; k < symbols.size(); ++k) {
    auto entry_of_symbol = args.find(symbols[k]);
    if (entry_of_symbol == args.end()) return NativeOutcome::no_answer();
    found[k] = &entry_of_symbol->second;
    inputs.push_back(py_from_input(*found[k]));
  }
  PyResult first = entry.body(inputs.inputs());
  // A custom runner receives the whole args rather than the fetched inputs.
  if (entry.runner != nullptr) return entry.runner(std::move(first), args);
  return run_checked_found(std::move(first), entry.body, symbols, std::span(found.data(), symbols.size()));
}

NativeOutcome native_dispatch(std::string_view key, const NativeArgs& args) {
  const ProcedureEntry* entry = find_procedure(key);
  if (entry == nullptr) return NativeOutcome::no_answer();
  return run_procedure(*entry, args);
}

}  // namespace qv::act
