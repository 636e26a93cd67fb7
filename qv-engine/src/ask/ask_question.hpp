#pragma once
// Reading a typed question into an ask answer: the documented forms first,
// then the procedure and formula readers of the best-ranked capabilities.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ask/candidate.hpp"
#include "ask/rank_capabilities.hpp"
#include "ask/reader_index.hpp"
#include "ask/reader_note.hpp"
#include "ask/token.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// Characters of the longest question that is read.
inline constexpr std::size_t kMaxAskChars = 2000;
// Form matches weighed; matching stops after this many.
inline constexpr std::size_t kMaxFormMatches = 17;
// Distinct question words the ranking gets.
inline constexpr std::size_t kMaxRankingWords = 60;
// Ranked entries read at most.
inline constexpr std::size_t kMaxReadEntries = 12;
// Debug lines written at most.
inline constexpr std::size_t kMaxDebugLines = 8;

// Never fails. Invalid UTF-8 is read with U+FFFD in place of each bad
// byte. `index` is the model's reading index; nullptr takes it from the
// process-wide cache once the question has passed its size checks.
JsonValue ask_question(const Pack& model, std::string_view question, const ReaderIndex* index = nullptr);

// The answer chosen among the ordered candidates: the first complete one
// unless rivals or a dominant incomplete reading make it ambiguous, the
// first incomplete one, or, with no candidate, out of scope.
JsonValue answer_candidates(const Pack& model, const ReaderIndex& index, const std::vector<Candidate>& candidates,
                            const std::vector<ReaderNote>& notes, const std::vector<RankedCapability>& ranked);

// One group [(word, 1.0)] per new non-stop word of the tokens, at most `limit`.
std::vector<TermGroup> question_words(std::span<const Token> tokens, std::size_t limit);

// The first of the 27 meaning-changing words among the question's word parts.
std::optional<std::string> meaning_changing_word(std::span<const Token> tokens);

// The complete candidates after `best` (the first complete one) that rival it.
std::vector<const Candidate*> rivals(const Pack& model, const std::vector<Candidate>& candidates, const Candidate& best);

// The normalised asked head words of the meaning of the candidate's target
// output; nothing when there are none.
std::optional<std::vector<std::string>> target_words(const Pack& model, const Candidate& c);

// Only the candidates of formula capabilities, in order.
void keep_formula_candidates(std::vector<Candidate>& candidates, const Pack& model);

// The keys of the first n ranked capabilities.
std::vector<std::string> first_ranked_keys(const std::vector<RankedCapability>& ranked, const ReaderIndex& index,
                                           std::size_t n);

// The debug line of one candidate, without its line feed.
std::string debug_line(const Candidate& c);

// Whether two JSON values are the same value: numbers by value, arrays and
// objects member by member, anything else as written.
bool same_json_value(const JsonValue& a, const JsonValue& b);

}  // namespace qv::ask
