/*
 * Collects two-entry vectors from the inputs and from output arrays of exactly two finite numbers.
 * It keeps those in the first answer's unit, drops zero vectors while naming them in the
 * description, and draws up to five as arrows from the origin. The origin is part of the window,
 * so every arrow starts inside it.
 */
#include "figures/plane_vectors_figure.hpp"

#include <algorithm>

#include "figures/equal_scale_window.hpp"
#include "figures/escape_xml.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "figures/plot_frame.hpp"
#include "figures/svg_numbers.hpp"
#include "text/join_texts.hpp"

namespace qv::figures {

namespace {

// Inputs precede answers in the list, so the cut to five keeps inputs first.
constexpr std::size_t kMaxVectors = 5;

std::string vector_text(const VectorItem& v) { return v.name + " (" + fs4(v.x) + ", " + fs4(v.y) + ")"; }

std::string vector_statement(const VectorItem& v) { return v.name + " = (" + fs4(v.x) + ", " + fs4(v.y) + ")"; }

// Only the vectors in the unit of the first answer vector take part.
void keep_answer_unit(const FigureContext& context, std::vector<VectorItem>& items) {
  // The unit is that of the first output bearing the first answer's name. With no answer nothing
  // is filtered here, and the later has_answer check rejects the figure.
  const auto first_answer = std::find_if(items.begin(), items.end(), [](const VectorItem& v) { return v.answer; });
  if (first_answer == items.end()) return;
  std::string unit;
  for (const FigureOutput& o : context.outputs)
    if (o.name == first_answer->name) {
      unit = o.unit;
      break;
    }
  std::erase_if(items, [&](const VectorItem& v) { return !same_unit(context, unit, v); });
}

std::string arrows(const std::vector<VectorItem>& items, const DataWindow& window) {
  std::string out;
  // The origin's pixel, shared as the start of every arrow.
  const auto [ox, oy] = window.pixel(0, 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const VectorItem& v = items[i];
    const auto [px, py] = window.pixel(v.x, v.y);
    // Answers take one of three coloured shades by list position, i % 3, while inputs all share
    // "qvp-c4"/"qvp-d4".
    const std::string line_class = v.answer ? shade_class("qvp-c", i % 3) : "qvp-c4";
    const std::string dot_class = v.answer ? shade_class("qvp-d", i % 3) : "qvp-d4";
    out += "<line class=\"" + line_class + "\" x1=\"" + fixed1(ox) + "\" y1=\"" + fixed1(oy) + "\" x2=\"" + fixed1(px) +
           "\" y2=\"" + fixed1(py) + "\"/><circle class=\"" + dot_class + "\" cx=\"" + fixed1(px) + "\" cy=\"" +
           fixed1(py) + "\" r=\"4.5\"/><text class=\"qvp-bt\" x=\"" + fixed1(px + 7) + "\" y=\"" + fixed1(py - 7) +
           "\">" + escape_xml(vector_text(v)) + "</text>";
  }
  return out;
}

}  // namespace

std::optional<FigureContent> plane_vectors_figure(const FigureContext& context, std::vector<VectorItem> items) {
  for (const FigureOutput& o : context.outputs) {
    if (!o.value.is_array()) continue;
    const std::optional<std::vector<double>> numbers = json_finite_numbers(o.value.as_array());
    if (numbers && numbers->size() == 2) items.push_back({o.name, (*numbers)[0], (*numbers)[1], true});
  }
  keep_answer_unit(context, items);
  std::vector<std::string> zero_names;
  // Only exact zero counts. Zero vectors are removed before the checks, so two inputs with a zero
  // answer give no figure.
  std::erase_if(items, [&](const VectorItem& v) {
    const bool zero = v.x == 0 && v.y == 0;
    if (zero) zero_names.push_back(v.name);
    return zero;
  });
  const bool has_answer = std::any_of(items.begin(), items.end(), [](const VectorItem& v) { return v.answer; });
  if (items.size() < 2 || !has_answer) return std::nullopt;
  if (items.size() > kMaxVectors) items.resize(kMaxVectors);

  // The origin is added so the window contains each arrow's start.
  std::vector<std::pair<double, double>> points{{0.0, 0.0}};
  for (const VectorItem& v : items) points.emplace_back(v.x, v.y);
  const DataWindow window = equal_scale_window(points);
  FigureContent content;
  draw_axes(content.body, AxisScale::x_axis(window.x_low, window.x_high),
            AxisScale::y_axis(window.y_low, window.y_high), "First entry", "Second entry", context.answer_summary);
  content.body += arrows(items, window);
  content.title = "The vectors in the plane";
  std::vector<std::string> statements;
  for (const VectorItem& v : items) statements.push_back(vector_statement(v));
  content.description = "Each vector drawn from the origin: " + join_texts(statements, ", ") + " (answers drawn bold).";
  if (!zero_names.empty()) content.description += " Zero (not drawn): " + join_texts(zero_names, ", ") + ".";
  return content;
}

}  // namespace qv::figures
