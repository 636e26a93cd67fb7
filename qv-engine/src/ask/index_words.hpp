#pragma once
// Index words: the lower-case words of a text without apostrophes, reduced
// to their normal form, without stop words.
#include <string>
#include <string_view>
#include <vector>

namespace qv::ask {

// A Greek letter becomes its name ("σ" gives "sigma"); a simple plural
// ending of a word of four or more characters is taken off ("annuities"
// gives "annuity", "rates" gives "rate"; "loss", "bonus", "basis" stay);
// "times" stays.
std::string normalize_word(std::string_view word);

// In text order, duplicates included. A hyphenated word also gives its
// pieces ("annuities-due" gives "annuities-due", "annuity", "due").
std::vector<std::string> index_words(std::string_view text);

// The word with every apostrophe removed ("don't" gives "dont").
std::string without_apostrophes(std::string_view word);

}  // namespace qv::ask
