/*
 * Turns a code's text into its Outcome when the code is known, keeps the text otherwise, and
 * prints either through text().
 */
#include "engine/outcome_code.hpp"

#include <ostream>

namespace qv {

OutcomeCode OutcomeCode::read(std::string_view text) {
  if (std::optional<Outcome> known = outcome_named(text)) return *known;
  OutcomeCode code;
  code.unknown_ = std::string(text);
  return code;
}

std::ostream& operator<<(std::ostream& out, const OutcomeCode& code) { return out << code.text(); }

}  // namespace qv
