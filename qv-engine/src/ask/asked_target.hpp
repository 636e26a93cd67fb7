#pragma once
// Which output of a procedure a question asks for.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ask/token.hpp"
#include "pack/procedure.hpp"

namespace qv::ask {

// The symbol of the asked output; nothing when the question does not name
// one output clearly.
std::optional<std::string> asked_target(const Procedure& procedure, std::span<const Token> tokens);

// The normalised content words of the asked phrase, each hyphenated word
// followed by its parts.
std::vector<std::string> asked_content_words(std::span<const Token> tokens);

}  // namespace qv::ask
