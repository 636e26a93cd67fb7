/*
 * Reads genotypes typed as letter pairs from text inputs and rewrites them one gene at a time.
 * next_genotype_input scans the inputs from a cursor the caller holds and returns the first whose
 * trimmed text splits into valid pairs. genotype_triple and genotype_with_gene then produce the
 * texts the figures solve with.
 */
#include "figures/genotype_helpers.hpp"

#include "figures/figure_values.hpp"
#include "text/ascii_case.hpp"
#include "text/unicode.hpp"

namespace qv::figures {

namespace {

// Changes ASCII letters only; every other byte passes through unchanged.
char to_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The letter pairs of a genotype text, or nothing when it is not one.
std::optional<std::vector<std::string>> letter_pairs(std::string_view text) {
  // An even length from 2 to 16 gives 1 to 8 pairs.
  if (text.size() % 2 != 0 || text.size() < 2 || text.size() > 16) return std::nullopt;
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const char a = text[i], b = text[i + 1];
    // "Aa", "aA" and "AA" pass; "Ab" does not.
    if (!is_ascii_letter(a) || !is_ascii_letter(b) || ascii_lower(a) != ascii_lower(b)) return std::nullopt;
    pairs.push_back(std::string{a, b});
  }
  return pairs;
}

}  // namespace

std::optional<GenotypeInput> next_genotype_input(const FigureContext& context, std::size_t& cursor) {
  while (cursor < context.inputs.size()) {
    // The post-increment moves the cursor past this input whether or not it holds a genotype.
    const NamedInput& in = context.inputs[cursor++];
    const FigureInputSpec* spec = context.spec_of(in.name);
    if (!spec || spec->type != InputType::Text) continue;
    const std::optional<std::string> text = input_text(in.value);
    if (!text) continue;
    const std::string trimmed(trim_white_space(*text));
    if (std::optional<std::vector<std::string>> pairs = letter_pairs(trimmed))
      return GenotypeInput{in.name, trimmed, std::move(*pairs)};
  }
  return std::nullopt;
}

std::string gene_letters(const std::vector<std::string>& pairs) {
  std::string out;
  for (const std::string& p : pairs)
    if (!p.empty()) out += ascii_lower(p.front());
  return out;
}

std::array<std::string, 3> genotype_triple(const std::string& pair) {
  const char a = pair.empty() ? ' ' : pair[0];
  const char b = pair.size() < 2 ? a : pair[1];
  // Letters that differ keep the entered order, so "aA" stays "aA". A pair of equal letters gives
  // capital then small, so "aa" yields "Aa".
  const std::string mixed = a != b ? std::string{a, b} : std::string{to_upper(a), ascii_lower(a)};
  return {std::string{to_upper(a), to_upper(a)}, mixed, std::string{ascii_lower(a), ascii_lower(a)}};
}

std::string genotype_with_gene(const std::vector<std::string>& pairs, std::size_t gene, const std::string& replacement) {
  std::string out;
  // A gene index past the end replaces nothing.
  for (std::size_t i = 0; i < pairs.size(); ++i) out += i == gene ? replacement : pairs[i];
  return out;
}

}  // namespace qv::figures
