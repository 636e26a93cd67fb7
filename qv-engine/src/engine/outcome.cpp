/*
 * Maps each Outcome to its upper-case code and back; the switch and the list in outcome_named each
 * name all nine enumerators, so a new one must be added to both.
 */
#include "engine/outcome.hpp"

#include <ostream>

#include "base/value_named.hpp"

namespace qv {

std::string_view outcome_code(Outcome outcome) {
  switch (outcome) {
    case Outcome::Solved: return "SOLVED";
    case Outcome::NeedsInput: return "NEEDS_INPUT";
    case Outcome::InvalidInput: return "INVALID_INPUT";
    case Outcome::Ambiguous: return "AMBIGUOUS";
    case Outcome::OutOfScope: return "OUT_OF_SCOPE";
    case Outcome::InternalError: return "INTERNAL_ERROR";
    case Outcome::UnrecognizedFormat: return "UNRECOGNIZED_FORMAT";
    case Outcome::MissingInput: return "MISSING_INPUT";
    case Outcome::NoSolution: return "NO_SOLUTION";
  }
  return "INTERNAL_ERROR";  // not reached: every enumerator is listed above
}

// Reading back goes through outcome_code itself, so the two directions cannot drift apart for the
// listed outcomes.
std::optional<Outcome> outcome_named(std::string_view code) {
  return value_named({Outcome::Solved, Outcome::NeedsInput, Outcome::InvalidInput, Outcome::Ambiguous,
                      Outcome::OutOfScope, Outcome::InternalError, Outcome::UnrecognizedFormat,
                      Outcome::MissingInput, Outcome::NoSolution},
                     outcome_code, code);
}

std::ostream& operator<<(std::ostream& out, Outcome outcome) { return out << outcome_code(outcome); }

}  // namespace qv
