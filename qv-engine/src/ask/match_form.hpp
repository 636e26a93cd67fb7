#pragma once
// Whether a typed question has the shape of a documented form, and the
// values it states at the form's slots.
#include <optional>
#include <span>
#include <vector>

#include "ask/doc_form.hpp"
#include "ask/token.hpp"
#include "engine/named_input.hpp"

namespace qv::ask {

// One successful match: the form (owned by the reading index, which outlives
// the match) and the inputs read from the question.
struct FormMatch {
  const DocForm* form = nullptr;
  std::vector<NamedInput> inputs;
};

// One input per form input, in the form's order; nothing when a token does
// not agree with the form or a slot's value cannot be read. `question` is
// the typed question's tokens after trim_question.
std::optional<std::vector<NamedInput>> match_form(const DocForm& form, std::span<const Token> question);

}  // namespace qv::ask
