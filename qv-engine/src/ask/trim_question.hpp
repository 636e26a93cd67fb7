#pragma once
// The part of a question that carries its content: polite lead-in phrases
// ("please", "what is", "the", ...) and closing ".", "?", "!" are left out.
#include <cstddef>
#include <span>
#include <utility>

#include "ask/token.hpp"

namespace qv::ask {

struct TokenRange {
  std::size_t start = 0;
  std::size_t end = 0;
  friend bool operator==(const TokenRange&, const TokenRange&) = default;
};

// A phrase is taken only when at least one token remains after it.
TokenRange trim_question(std::span<const Token> tokens);

}  // namespace qv::ask
