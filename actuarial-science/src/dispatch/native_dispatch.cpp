#include "dispatch/native_dispatch.hpp"

#include <string>
#include <utility>

#include "runner/checked_runner.hpp"
#include "coerce/interop.hpp"

namespace qv::act {

NativeOutcome run_procedure(const ProcedureEntry& entry, const NativeArgs& args) {
  if (entry.body == nullptr) return NativeOutcome::no_answer();
  const auto symbols = entry.input_symbols();
  PyVec inputs;
  inputs.reserve(symbols.size());
  for (std::string_view symbol : symbols) {
    auto found = args.find(symbol);
    if (found == args.end()) return NativeOutcome::no_answer();
    inputs.push_back(py_from_input(found->second));
  }
  PyResult first = entry.body(inputs);
  if (entry.runner != nullptr) return entry.runner(std::move(first), args);
  return run_checked(std::move(first), args, entry.body, symbols);
}

NativeOutcome native_dispatch(std::string_view key, const NativeArgs& args) {
  const ProcedureEntry* entry = find_procedure(key);
  if (entry == nullptr) return NativeOutcome::no_answer();
  return run_procedure(*entry, args);
}

}  // namespace qv::act
