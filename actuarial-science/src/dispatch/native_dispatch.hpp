#pragma once
// The model's native procedure entry.
#include <string_view>

#include "pack/native.hpp"
#include "dispatch/procedure_table.hpp"

namespace qv::act {

// Finds the procedure of `key` and runs it on `args`: NoAnswer for a key
// that names no procedure or whose body is not built. Reentrant.
NativeOutcome native_dispatch(std::string_view key, const NativeArgs& args);

// Fetches the entry's inputs from `args` by symbol, in its input order (an
// absent one gives NoAnswer and the body is not called), runs the body once
// on them and hands its result to the entry's runner.
NativeOutcome run_procedure(const ProcedureEntry& entry, const NativeArgs& args);

}  // namespace qv::act
