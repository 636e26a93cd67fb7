// How the tracked value changes with the genotypes of two or more genotype
// inputs: bars over every genotype of every gene of the last one, and a
// 3 x 3 grid over the first gene of the first two.
#include <cmath>

#include "figures/bar_chart.hpp"
#include "figures/figure_kinds.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "figures/genotype_helpers.hpp"
#include "figures/heat_map.hpp"
#include "figures/sample_inputs.hpp"
#include "figures/svg_numbers.hpp"

namespace qv::figures {

namespace {

// What both figures say of the tracked value.
struct TrackedTexts {
  // Only the first tracked reference is used; every solve is read back as this one value.
  OutputRef ref;
  std::string label;
  std::string short_label;
  std::string name;
  // The value in the entered answer. The bar or cell of the entered genotype takes it instead of a
  // new solve.
  std::optional<double> base;
  // Empty when base is absent.
  std::string value_text;

  TrackedTexts(const FigureContext& context, const OutputRef& r)
      : ref(r), label(value_ref_label(context.outputs, r)), short_label(strip_paren_suffix(label)),
        name(ref_display_name(r)), base(value_ref_number(context.outputs, r)),
        value_text(base ? fs4(*base) : std::string()) {}
};

class GenotypeFigures {
 public:
  GenotypeFigures(FigureSampler& sampler, const FigureContext& context, std::vector<GenotypeInput> genotypes)
      : sampler_(sampler), context_(context), genotypes_(std::move(genotypes)),
        tracked_(context, context.tracked_refs.front()) {}

  std::optional<FigureContent> bars() {
    const GenotypeInput& varied = genotypes_.back();
    const std::size_t k = varied.pairs.size();
    // Each gene has three genotypes, one of them the entered pair, so each gene costs 2 solves:
    // "AaBb" gives 6 bars and 4 solves.
    if (sampler_.remaining_samples() < 2 * k) return std::nullopt;
    std::vector<std::string> categories;
    std::vector<std::optional<double>> values;
    std::vector<std::size_t> highlighted;
    for (std::size_t i = 0; i < k; ++i) {
      for (const std::string& g : genotype_triple(varied.pairs[i])) {
        categories.push_back(g);
        // genotype_triple always contains the entered pair of a valid genotype, so exactly one bar
        // per gene is highlighted and reuses base.
        if (g == varied.pairs[i]) {
          highlighted.push_back(values.size());
          values.push_back(tracked_.base);
        } else {
          values.push_back(solve(inputs_with_text(context_.inputs, varied.name, genotype_with_gene(varied.pairs, i, g))));
        }
      }
    }
    // Fewer than two answered bars show no variation.
    if (answered(values) < 2) return std::nullopt;
    FigureContent content;
    content.body = bar_chart(categories, {BarSeries{"", values}}, highlighted, "Genotype of one gene of " + varied.name,
                             tracked_.label, context_.answer_summary);
    content.title = shorten_label(capitalize_first(tracked_.short_label), 50) + " for each genotype of each gene of " +
                    varied.name;
    content.description = "Each bar: " + lowercase_first_word(tracked_.short_label) + " with one gene of " +
                          varied.name +
                          " changed to the genotype under it, every other gene and input as you entered them. "
                          "Highlighted: your " +
                          varied.name + " = " + varied.text + ", which gives " + tracked_.name + " = " +
                          tracked_.value_text + ".";
    return content;
  }

  std::optional<FigureContent> grid() {
    // Nine cells, one of which is the entered pair of genotypes and reuses base, so 8 solves.
    if (sampler_.remaining_samples() < 8) return std::nullopt;
    const GenotypeInput& r = genotypes_[0];
    const GenotypeInput& c = genotypes_[1];
    const std::array<std::string, 3> row_genotypes = genotype_triple(r.pairs.front());
    const std::array<std::string, 3> column_genotypes = genotype_triple(c.pairs.front());
    Matrix cells(3, std::vector<double>(3, NAN));
    std::size_t filled = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      for (std::size_t j = 0; j < 3; ++j) {
        std::optional<double> v;
        // Both first genes as entered: base, with no solve.
        if (row_genotypes[i] == r.pairs.front() && column_genotypes[j] == c.pairs.front()) {
          v = tracked_.base;
        } else {
          const std::vector<NamedInput> with_row =
              inputs_with_text(context_.inputs, r.name, genotype_with_gene(r.pairs, 0, row_genotypes[i]));
          // The column input is changed on top of the input list that already holds the row
          // change.
          v = solve(inputs_with_text(with_row, c.name, genotype_with_gene(c.pairs, 0, column_genotypes[j])));
        }
        // A cell without an answer stays NaN, which heat_map_figure draws as an empty outlined
        // cell.
        if (v) {
          cells[i][j] = *v;
          ++filled;
        }
      }
    }
    // With fewer than four answered cells the grid is dropped.
    if (filled < 4) return std::nullopt;
    std::vector<std::string> row_labels, column_labels;
    for (const std::string& g : row_genotypes) row_labels.push_back(r.name + " " + g);
    for (const std::string& g : column_genotypes) column_labels.push_back(c.name + " " + g);
    FigureContent content;
    content.body = heat_map_figure(cells, row_labels, column_labels, context_.answer_summary);
    content.title = shorten_label(capitalize_first(tracked_.short_label), 40) +
                    " for every genotype of the first gene of " + r.name + " and " + c.name;
    content.description = "Each cell: " + lowercase_first_word(tracked_.short_label) + " with the first gene of " +
                          r.name + " (row) and of " + c.name +
                          " (column) as labelled, every other gene and input as you entered them (your " + r.name +
                          " = " + r.text + ", " + c.name + " = " + c.text + "; " + tracked_.name + " = " +
                          tracked_.value_text + ").";
    return content;
  }

 private:
  // Solves the given inputs once and reads the tracked value from the outputs; no answer or no
  // such value gives nothing.
  std::optional<double> solve(const std::vector<NamedInput>& inputs) {
    const SampleResult result = sampler_.sample_solve(inputs);
    if (!result.answer) return std::nullopt;
    return value_ref_number(figure_outputs(sampler_.pack(), sampler_.key(), *result.answer), tracked_.ref);
  }

  static std::size_t answered(const std::vector<std::optional<double>>& values) {
    std::size_t n = 0;
    for (const std::optional<double>& v : values) n += v ? 1 : 0;
    return n;
  }

  FigureSampler& sampler_;
  const FigureContext& context_;
  std::vector<GenotypeInput> genotypes_;
  TrackedTexts tracked_;
};

}  // namespace

std::vector<FigureContent> genotype_figures(FigureSampler& sampler, const FigureContext& context) {
  if (context.tracked_refs.empty()) return {};
  std::vector<GenotypeInput> genotypes;
  std::size_t cursor = 0;
  while (std::optional<GenotypeInput> g = next_genotype_input(context, cursor)) genotypes.push_back(std::move(*g));
  if (genotypes.size() < 2) return {};
  // All genotype inputs must name the same genes in the same order, compared through gene_letters;
  // one mismatch gives no figures.
  const std::string letters = gene_letters(genotypes.front().pairs);
  for (const GenotypeInput& g : genotypes)
    if (gene_letters(g.pairs) != letters) return {};
  GenotypeFigures figures(sampler, context, std::move(genotypes));
  std::vector<FigureContent> out;
  // The bars solve first and the grid gets the samples left; either figure can be dropped without
  // the other.
  if (std::optional<FigureContent> bars = figures.bars()) out.push_back(std::move(*bars));
  if (std::optional<FigureContent> grid = figures.grid()) out.push_back(std::move(*grid));
  return out;
}

}  // namespace qv::figures
