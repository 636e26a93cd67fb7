#pragma once
// Reading a typed question for the formula capabilities among the ranked
// ones: the asked symbol, the stated quantities placed on the other
// symbols, and the symbols left without a value.
#include <span>
#include <string>
#include <vector>

#include "ask/candidate.hpp"
#include "ask/rank_capabilities.hpp"
#include "ask/reader_note.hpp"
#include "ask/reader_index.hpp"
#include "ask/token.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

struct FormulaReading {
  std::vector<Candidate> candidates;  // in ranked order
  std::vector<ReaderNote> notes;      // about the question as a whole
};

// All that the reader knows of words comes from the model's labels, kinds
// and terms. Never fails.
FormulaReading read_formulas(const ReaderIndex& index, const Pack& model, std::span<const Token> tokens,
                             const std::vector<RankedCapability>& ranked);

}  // namespace qv::ask
