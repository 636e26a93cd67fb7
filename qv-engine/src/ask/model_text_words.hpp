#pragma once
// The words of the model's own texts (capability names, output and input
// meanings, keywords, topics), cut once per thread and kept. The reader
// weighs every candidate capability of a question against these same few
// hundred texts; cutting them again for each candidate and each question was
// most of its work. Only texts of a loaded model belong here, never a
// question: what the memo holds stays until the thread ends or the memo
// outgrows its limit at the start of a question.
#include <string>
#include <vector>

#include "ask/token.hpp"
#include "ask/word_tests.hpp"

namespace qv::ask {

// tokenize_question(text). The reference stays valid until the next
// start_model_text_question() on this thread.
const std::vector<Token>& model_text_tokens(const std::string& text);

// index_words(text), likewise.
const std::vector<std::string>& model_text_words(const std::string& text);

// index_word_set(text), likewise.
const WordSet& model_text_word_set(const std::string& text);

// distinctive_words(text), likewise.
const WordSet& model_text_distinctive_words(const std::string& text);

// Called as a question starts, when no reference into the memo is held:
// empties the memo once it holds more than kModelTextMemoLimit texts (the
// texts of several models, loaded one after another).
inline constexpr std::size_t kModelTextMemoLimit = 16384;
void start_model_text_question();

}  // namespace qv::ask
