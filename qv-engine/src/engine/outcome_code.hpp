#pragma once
// An outcome code as a text carries it: an answer read back, or a documented
// question of the model data. A code this program knows is held as its
// `Outcome`; only a code it does not know keeps its text, to be passed on
// as given.
#include <compare>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/outcome.hpp"

namespace qv {

class OutcomeCode {
 public:
  // No code: the text states none.
  OutcomeCode() = default;
  OutcomeCode(Outcome known) : known_(known) {}  // implicit: every Outcome is a code

  // The code that `text` names; an unknown code keeps `text`.
  static OutcomeCode read(std::string_view text);

  const std::optional<Outcome>& known() const { return known_; }
  // True when there is no code at all: no known one and an empty text.
  bool none() const { return !known_ && unknown_.empty(); }
  // The code's text, as an answer writes it.
  std::string_view text() const { return known_ ? outcome_code(*known_) : std::string_view(unknown_); }

  friend bool operator==(const OutcomeCode& code, Outcome outcome) { return code.known_ == outcome; }
  friend bool operator==(const OutcomeCode&, const OutcomeCode&) = default;
  friend auto operator<=>(const OutcomeCode&, const OutcomeCode&) = default;

 private:
  std::optional<Outcome> known_;
  std::string unknown_;  // empty when `known_` is set
};

// Writes the code's text, so that test failures show it.
std::ostream& operator<<(std::ostream& out, const OutcomeCode& code);

}  // namespace qv
