/*
 * Builds figures from text inputs. letter_shift_figure compares input letters with a string output
 * and needs no solves. prefix_line_figure and prefix_heat_map solve the request again with one or
 * two letter texts cut to their prefixes, and plot the first tracked value. PrefixValues runs
 * those solves through the sampler, so each prefix cell or point uses up the shared budget.
 * prefix_text_count reports how many qualifying texts exist, which decides between the line and
 * the heat map.
 */
#include <algorithm>
#include <cmath>

#include "figures/bar_chart.hpp"
#include "figures/figure_kinds.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "figures/heat_map.hpp"
#include "figures/multi_series_chart.hpp"
#include "figures/sample_inputs.hpp"
#include "figures/svg_numbers.hpp"
#include "text/unicode.hpp"

namespace qv::figures {

namespace {

// Decoding into code points lets prefixes be cut at characters, never inside a UTF-8 sequence.
std::vector<char32_t> code_points(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t pos = 0; pos < s.size();) out.push_back(utf8_next(s, pos));
  return out;
}

std::string join(const std::vector<char32_t>& cps, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n && i < cps.size(); ++i) utf8_append(out, cps[i]);
  return out;
}

struct LetterText {
  std::string name;
  std::vector<char32_t> chars;
};

// The first two inputs declared "text" whose text is 3 to 400 letters
// (of any alphabet) and blanks.
std::vector<LetterText> next_letter_text_input(const FigureContext& context) {
  std::vector<LetterText> out;
  for (const NamedInput& in : context.inputs) {
    // The scan stops at two texts; any further text inputs are ignored.
    if (out.size() >= 2) break;
    const FigureInputSpec* spec = context.spec_of(in.name);
    if (!spec || spec->type != InputType::Text) continue;
    const std::optional<std::string> text = input_text(in.value);
    if (!text) continue;
    std::vector<char32_t> cps = code_points(*text);
    if (cps.size() < 3 || cps.size() > 400) continue;
    const bool letters = std::all_of(cps.begin(), cps.end(), [](char32_t c) {
      return is_ascii_letter(c) || c == U' ' || (c > 169 && is_alphabetic(c));
    });
    if (letters) out.push_back({in.name, std::move(cps)});
  }
  return out;
}

std::vector<std::size_t> prefix_lengths(std::size_t n, std::size_t k) {
  std::vector<std::size_t> out;
  if (k >= n) {
    for (std::size_t i = 1; i <= n; ++i) out.push_back(i);
  } else if (k >= 2) {
    for (std::size_t i = 0; i < k; ++i) {
      // Lengths are spread evenly from 1 to n: n = 10, k = 4 gives 1, 4, 7, 10. Repeated lengths
      // are dropped, and k below 2 gives only n.
      const std::size_t len = (n - 1) * i / (k - 1) + 1;
      if (out.empty() || out.back() != len) out.push_back(len);
    }
  } else {
    out.push_back(n);
  }
  return out;
}

std::vector<std::string> prefix_labels(const std::vector<std::size_t>& lengths, const std::vector<char32_t>& chars) {
  std::vector<std::string> out;
  // Labels are cut to 6 by shorten_label_left, which the heat map description calls the row's last
  // letters shown.
  for (std::size_t len : lengths) out.push_back(shorten_label_left(join(chars, len), 6));
  return out;
}

// The main tracked value with every text cut to its length.
class PrefixValues {
 public:
  // Only references are kept, so the sampler, the context and the OutputRef must outlive this
  // object.
  PrefixValues(FigureSampler& sampler, const FigureContext& context, const OutputRef& m, std::optional<double> base)
      : sampler_(sampler), context_(context), m_(m), base_(base) {}

  std::optional<double> at(const std::vector<const LetterText*>& texts, const std::vector<std::size_t>& lengths) {
    bool full = true;
    std::vector<NamedInput> inputs = context_.inputs;
    // Each text in turn is replaced by its prefix on a copy of the request's inputs.
    for (std::size_t k = 0; k < texts.size(); ++k) {
      full &= lengths[k] == texts[k]->chars.size();
      inputs = inputs_with_text(inputs, texts[k]->name, join(texts[k]->chars, lengths[k]));
    }
    // When every text is at full length, the request's own value is returned with no solve, saving
    // a sample.
    if (full) return base_;
    SampleResult r = sampler_.sample_solve(inputs);
    if (!r.answer) return std::nullopt;
    return value_ref_number(figure_outputs(sampler_.pack(), sampler_.key(), *r.answer), m_);
  }

 private:
  FigureSampler& sampler_;
  const FigureContext& context_;
  const OutputRef& m_;
  std::optional<double> base_;
};

const OutputRef* prefix_subject(const FigureContext& context) {
  // Prefix figures are made only when the first tracked ref is a whole output, not an entry.
  if (context.tracked_refs.empty() || context.tracked_refs.front().is_entry()) return nullptr;
  return &context.tracked_refs.front();
}

}  // namespace

std::optional<FigureContent> letter_shift_figure(const FigureContext& context) {
  for (const NamedInput& in : context.inputs) {
    const FigureInputSpec* spec = context.spec_of(in.name);
    if (!spec || spec->type != InputType::Text) continue;
    const std::optional<std::string> text = input_text(in.value);
    if (!text) continue;
    std::string letters_in;
    // Only ASCII letters are kept, so blanks and punctuation do not shift the pairing of letters
    // by position.
    for (char c : *text)
      if (is_ascii_letter(static_cast<unsigned char>(c))) letters_in += c;
    const std::size_t n = letters_in.size();
    if (n < 2 || n > 400) continue;
    for (const FigureOutput& o : context.outputs) {
      if (!o.value.is_string()) continue;
      std::string letters_out;
      for (char c : o.value.as_string())
        if (is_ascii_letter(static_cast<unsigned char>(c))) letters_out += c;
      // The first string output with the same number of letters is used.
      if (letters_out.size() != n) continue;
      std::vector<std::string> categories;
      std::vector<std::optional<double>> shifts;
      for (std::size_t i = 0; i < n && i < 40; ++i) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
        // Case is folded and shifts wrap: a to D is 3, and x to a is -23 + 26 = 3.
        int shift = upper(letters_out[i]) - upper(letters_in[i]);
        if (shift < 0) shift += 26;
        categories.push_back(std::string{letters_in[i], letters_out[i]});
        shifts.push_back(static_cast<double>(shift));
      }
      FigureContent content;
      content.body = single_series_bars(categories, shifts, std::nullopt, "Letter (in, out)", "Shift in the alphabet",
                                        context.answer_summary);
      content.title = "How far each letter of " + in.name + " moves";
      content.description = "For each letter of " + in.name + " and the same position of " + o.name +
                            ": how many places along the alphabet (A to Z, wrapping round) it moved" +
                            (n > 40 ? " (first 40 letters)" : "") + ".";
      return content;
    }
  }
  return std::nullopt;
}

std::size_t prefix_text_count(const FigureContext& context) { return next_letter_text_input(context).size(); }

std::optional<FigureContent> prefix_heat_map(FigureSampler& sampler, const FigureContext& context) {
  const OutputRef* m = prefix_subject(context);
  const std::vector<LetterText> texts = next_letter_text_input(context);
  if (!m || texts.size() != 2) return std::nullopt;
  // k = floor(sqrt(remaining)) keeps the grid within budget: 50 remaining gives a 7×7 grid; the
  // full-input cell needs no solve.
  const auto k = static_cast<std::size_t>(std::floor(std::sqrt(static_cast<double>(sampler.remaining_samples()))));
  if (k <= 2) return std::nullopt;
  const std::size_t count = std::min<std::size_t>(k, 10);
  const LetterText &a = texts[0], &b = texts[1];
  const std::vector<std::size_t> rows = prefix_lengths(a.chars.size(), count);
  const std::vector<std::size_t> columns = prefix_lengths(b.chars.size(), count);
  PrefixValues values(sampler, context, *m, value_ref_number(context.outputs, *m));
  // Cells stay NaN where the solve fails, and the figure needs more than three finite cells.
  Matrix cells(rows.size(), std::vector<double>(columns.size(), NAN));
  std::size_t finite = 0;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (const std::optional<double> v = values.at({&a, &b}, {rows[r], columns[c]})) {
        cells[r][c] = *v;
        finite += std::isfinite(*v) ? 1 : 0;
      }
  if (finite <= 3) return std::nullopt;
  const std::string label = strip_paren_suffix(value_ref_label(context.outputs, *m));
  FigureContent content;
  content.body = heat_map_figure(cells, prefix_labels(rows, a.chars), prefix_labels(columns, b.chars),
                                 context.answer_summary);
  content.title = shorten_label(label, 50) + " for the prefixes of " + a.name + " and " + b.name;
  content.description = "Each cell: " + lowercase_first_word(label) + " for the first letters of " + a.name +
                        " (row, its last letters shown) and of " + b.name +
                        " (column); the bottom-right cell is your full input.";
  return content;
}

std::optional<FigureContent> prefix_line_figure(FigureSampler& sampler, const FigureContext& context) {
  const OutputRef* m = prefix_subject(context);
  const std::vector<LetterText> texts = next_letter_text_input(context);
  if (!m || texts.size() != 1) return std::nullopt;
  const LetterText& t = texts[0];
  const std::size_t n = t.chars.size();
  const std::optional<double> base = value_ref_number(context.outputs, *m);
  PrefixValues values(sampler, context, *m, base);
  ChartSeries series{ref_display_name(*m), {}};
  double lo = INFINITY, hi = -INFINITY;
  std::size_t answered = 0;
  // Up to min(remaining, 40) prefix lengths are used, ending at the full length.
  for (std::size_t len : prefix_lengths(n, std::min<std::uint64_t>(sampler.remaining_samples(), 40))) {
    const std::optional<double> v = values.at({&t}, {len});
    if (!v) continue;
    series.points.emplace_back(std::pair{static_cast<double>(len), *v});
    lo = std::min(lo, *v);
    hi = std::max(hi, *v);
    ++answered;
  }
  // The line needs at least three values, the request's own value, and a range wider than 1e-12
  // relative to the values, so a flat line gives no figure.
  if (answered < 3 || !base || !(hi - lo > 1e-12 * std::max(std::fabs(lo), std::fabs(hi)))) return std::nullopt;
  const std::string label = value_ref_label(context.outputs, *m);
  FigureContent content;
  // The x axis runs from 1 to the full length, and the full input is marked as the highlighted
  // point.
  content.body = multi_series_chart({series}, {}, 1, static_cast<double>(n), "Length of the prefix of " + t.name, label,
                                    HighlightedPoint{static_cast<double>(n), *base, "your full input"},
                                    context.answer_summary, true, false);
  content.title = shorten_label(strip_paren_suffix(label), 50) + " for growing prefixes of " + t.name;
  content.description = capitalize_first(strip_paren_suffix(label)) + " for the first 1, 2, ... letters of " + t.name +
                        "; the last point is your full input (" + ref_display_name(*m) + " = " + fs4(*base) + ").";
  return content;
}

}  // namespace qv::figures
