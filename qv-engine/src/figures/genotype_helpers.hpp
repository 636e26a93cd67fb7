#pragma once
// Genotypes written as letter pairs, one pair per gene ("AaBb"): reading them
// from the text inputs, the three genotypes of one gene, and a genotype text
// with one gene changed.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "figures/figure_context.hpp"

namespace qv::figures {

struct GenotypeInput {
  std::string name;
  std::string text;                // trimmed of white space at both ends
  std::vector<std::string> pairs;  // one two-letter pair per gene, 1 to 8
};

// The next request input from `cursor` on that is declared "text" and holds a
// genotype: 1 to 8 pairs of ASCII letters, the two letters of a pair the same
// letter apart from case. The cursor moves past every input looked at.
std::optional<GenotypeInput> next_genotype_input(const FigureContext& context, std::size_t& cursor);
// The first letter of each pair, ASCII capitals made small ("AaBb" gives "ab").
std::string gene_letters(const std::vector<std::string>& pairs);
// The dominant homozygote, the heterozygote (the entered pair when its
// letters differ) and the recessive homozygote of one gene.
std::array<std::string, 3> genotype_triple(const std::string& pair);
// The pairs written one after the other, the pair at `gene` replaced.
std::string genotype_with_gene(const std::vector<std::string>& pairs, std::size_t gene, const std::string& replacement);

}  // namespace qv::figures
