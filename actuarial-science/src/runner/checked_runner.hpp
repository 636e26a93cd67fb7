#pragma once
// The generic checked runner: turns a body's first result into the native
// outcome and checks a dict result by running the body a second time.
#include <functional>
#include <span>
#include <string_view>

#include "pack/native.hpp"
#include "runner/procedure_body.hpp"

namespace qv::act {

// The refusal of outputs that hold an infinite or NaN float.
inline constexpr std::string_view kUnrepresentableResult = "the result is too large to represent for these inputs";

// The refusals of a computation whose outputs may be in range while a value
// on the way to them is not: beyond the largest double, or below the smallest
// normal one, where it has lost its digits.
inline constexpr std::string_view kIntermediateTooLarge = "an intermediate value is too large to represent for these inputs";
inline constexpr std::string_view kIntermediateTooSmall = "an intermediate value is too small to represent for these inputs";

// `first` is the body's result on the inputs `symbols` fetched from `args`.
// A Value error becomes Rejected with its text; any other error, or a result
// that is not a dict, NoAnswer. A dict whose outputs hold a float that is not
// finite is Rejected with kUnrepresentableResult: an overflow is a property
// of the inputs, never an answer. Otherwise Done with the outputs in dict
// order and the residual of a second run on inputs converted afresh from
// `args`: the largest distance of its outputs from the first run's,
// +infinity when it fails or adds an output, NaN when the check itself fails
// (an Unsupported error such as the work limit included).
NativeOutcome run_checked(PyResult first, const NativeArgs& args, ProcedureBody body,
                          std::span<const std::string_view> symbols);

// The entries of `args` a body's inputs were converted from, in the order of
// its symbols; none where `args` lacks the symbol.
using FoundInputs = std::span<const CoercedValue* const>;

// run_checked on the entries the first run's inputs came from, as the
// dispatcher found them: the second run converts the same entries afresh
// without looking them up again.
NativeOutcome run_checked_found(PyResult first, ProcedureBody body, std::span<const std::string_view> symbols,
                                FoundInputs found);

// The residual of a dict result, or the error that made its check fail;
// `keywords` holds every input of the call, converted afresh, by symbol.
using ResidualCheck = std::function<Result<double>(const PyValue& first, const PyValue& keywords)>;

// The runner with the check of its own procedure: the classification of the
// first result, the refusal of outputs that are not finite and the debug
// lines are those of run_checked, which is this runner with the re-run check.
NativeOutcome run_with_check(PyResult first, const NativeArgs& args, const ResidualCheck& check);

}  // namespace qv::act
