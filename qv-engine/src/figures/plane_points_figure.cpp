// Two-dimensional data in the plane: the rows of a two-column matrix input as
// points, coloured by a list with one entry per row, with further small point
// sets as squares, two-entry input vectors as stars and the separating line
// w.x + b = 0. Without such a matrix the vectors are drawn as arrows.
#include <algorithm>
#include <cmath>
#include <variant>

#include "coerce/coerce_input.hpp"
#include "figures/equal_scale_window.hpp"
#include "figures/figure_kinds.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_text_readers.hpp"
#include "figures/figure_values.hpp"
#include "figures/heat_map.hpp"
#include "figures/plane_vectors_figure.hpp"
#include "figures/plot_frame.hpp"
#include "figures/svg_numbers.hpp"

namespace qv::figures {

namespace {

using Point = std::pair<double, double>;

// The matrix drawn as round points needs 3 to 400 rows. Any other two-column matrix input becomes
// a square set only with at most 20 rows, while output matrices have no row limit.
constexpr std::size_t kMinMainRows = 3, kMaxMainRows = 400, kMaxInputSquareRows = 20;

// A named set of points, kept in data coordinates until body() maps them to pixels.
struct NamedPoints {
  std::string name;
  std::vector<Point> points;
};

// The input coerced to its declared type; none without a declaration or when
// the value does not coerce.
std::optional<CoercedValue> coerced(const FigureContext& context, const NamedInput& in) {
  const FigureInputSpec* spec = context.spec_of(in.name);
  if (!spec || !spec->declaration) return std::nullopt;
  CoerceResult r = coerce_input(*spec->declaration, in.value);
  // A failed coercion counts as no value, so that input takes no role in the figure.
  if (auto* v = std::get_if<CoercedValue>(&r)) return std::move(*v);
  return std::nullopt;
}

// The rows of a matrix whose rows have two entries, as points.
std::optional<std::vector<Point>> two_column_rows(const CoercedValue& v) {
  if (v.tag() != CoercedValue::Tag::Matrix) return std::nullopt;
  const auto& rows = std::get<CoercedValue::Matrix>(v.data);
  if (rows.empty() || rows.front().size() != 2) return std::nullopt;
  std::vector<Point> points;
  // Only the first row's length is tested. A later one-entry row gets 0 as its second coordinate,
  // and entries past the second are ignored.
  for (const std::vector<double>& row : rows) points.emplace_back(row[0], row.size() > 1 ? row[1] : 0.0);
  return points;
}

// A coerced list of numbers; any other coerced kind, or no value, gives nothing.
std::optional<std::vector<double>> coerced_vector(const std::optional<CoercedValue>& v) {
  if (!v || v->tag() != CoercedValue::Tag::Vector) return std::nullopt;
  return std::get<std::vector<double>>(v->data);
}

// True when some input spec with this symbol is declared as edges; plane_points_figure then draws
// nothing at all.
bool declared_edges(const FigureContext& context, const std::string& name) {
  return std::any_of(context.input_specs.begin(), context.input_specs.end(),
                     [&](const FigureInputSpec& s) { return s.symbol == name && s.type == InputType::Edges; });
}

// The name and the per-row texts used to colour the main points.
struct ColourSource {
  std::string name;
  std::vector<std::string> texts;
};

// Gathers the main points, the square sets, the star vectors and the optional line, then renders
// them in one shared equal-scale window. draw() must run first: body() and description() read
// colour_, squares_, stars_, line_ and window_, which only draw() fills.
class PlanePoints {
 public:
  // `values` holds each request input coerced once, in request order: a
  // long list is read once, however many roles it is tried for.
  PlanePoints(const FigureContext& context, const std::vector<std::optional<CoercedValue>>& values, NamedPoints main,
              std::vector<VectorItem> vectors)
      : context_(context), values_(values), main_(std::move(main)), vectors_(std::move(vectors)) {}

  // Colours, sets and stars are read before the window because the window must cover every square
  // and star. The line takes no part in the window and is clipped at the frame instead.
  FigureContent draw() {
    colour_ = colour_source();
    read_square_sets();
    // Every vector except one named "w" becomes a star; "w" only feeds the line.
    for (const VectorItem& v : vectors_)
      if (v.name != "w") stars_.push_back(v);
    read_line();
    std::vector<Point> all = main_.points;
    for (const NamedPoints& s : squares_) all.insert(all.end(), s.points.begin(), s.points.end());
    for (const VectorItem& s : stars_) all.emplace_back(s.x, s.y);
    window_ = equal_scale_window(all);
    FigureContent content;
    content.body = body();
    content.title = "The points of " + main_.name + " in the plane";
    content.description = description();
    return content;
  }

 private:
  // A list with one entry per row, from the answer first, then the inputs.
  std::optional<ColourSource> colour_source() const {
    const std::size_t rows = main_.points.size();
    for (const FigureOutput& o : context_.outputs) {
      // An output array qualifies only if its length equals the row count and every entry is a
      // string or a number. Numbers are printed with fs4, and a non-finite one as 0.
      if (!o.value.is_array() || o.value.as_array().size() != rows) continue;
      const JsonArray& entries = o.value.as_array();
      if (!std::all_of(entries.begin(), entries.end(), [](const JsonValue& e) { return e.is_string() || e.is_number(); }))
        continue;
      ColourSource source{o.name, {}};
      for (const JsonValue& e : entries)
        source.texts.push_back(e.is_string() ? e.as_string() : fs4(finite_number(e).value_or(0)));
      return source;
    }
    // values_ is indexed in step with context_.inputs because the caller pushes one entry per
    // input, failed ones included.
    for (std::size_t i = 0; i < context_.inputs.size(); ++i) {
      const std::optional<std::vector<double>> v = coerced_vector(values_[i]);
      if (v && v->size() == rows) return ColourSource{context_.inputs[i].name, significant_texts(*v)};
    }
    return std::nullopt;
  }

  void read_square_sets() {
    // Each output that parses as a matrix with two entries in its first row becomes a square set,
    // with no row limit.
    for (const FigureOutput& o : context_.outputs) {
      const std::optional<Matrix> m = matrix_from_json(o.value);
      if (!m || m->front().size() != 2) continue;
      NamedPoints set{o.name, {}};
      for (const std::vector<double>& row : *m) set.points.emplace_back(row[0], row[1]);
      squares_.push_back(std::move(set));
    }
    for (std::size_t i = 0; i < context_.inputs.size(); ++i) {
      const NamedInput& in = context_.inputs[i];
      // The main matrix is skipped by name so its points are not drawn a second time as squares.
      if (in.name == main_.name) continue;
      std::optional<std::vector<Point>> rows = values_[i] ? two_column_rows(*values_[i]) : std::nullopt;
      if (rows && rows->size() <= kMaxInputSquareRows) squares_.push_back({in.name, std::move(*rows)});
    }
  }

  // w from the first vector named "w", b from the number at the start of
  // the text of the first input named "b".
  void read_line() {
    const auto w = std::find_if(vectors_.begin(), vectors_.end(), [](const VectorItem& v) { return v.name == "w"; });
    const auto b = std::find_if(context_.inputs.begin(), context_.inputs.end(),
                                [](const NamedInput& in) { return in.name == "b"; });
    // No line without both a vector named "w" (a two-entry input vector) and an input named "b".
    // The unit after b's number is ignored.
    if (w == vectors_.end() || b == context_.inputs.end()) return;
    const std::optional<std::string> text = input_text(b->value);
    const std::optional<NumberAndUnit> number = text ? split_number_unit(*text) : std::nullopt;
    if (number) line_ = Line{w->x, w->y, number->number};
  }

  // The separating line in pixels, when w is not the zero vector.
  std::optional<std::pair<Point, Point>> line_ends() const {
    // Solves w1·x + w2·y + b = 0 at the window's left and right edges. For example, w = (1, 2), b
    // = −4 and x from 0 to 4 give y = 2 and y = 0. When w2 is zero, the line is vertical at x =
    // −b/w1 across the window's height.
    if (!line_) return std::nullopt;
    const auto [w1, w2, b] = *line_;
    const DataWindow& d = window_;
    if (std::fabs(w2) > 1e-300)
      return std::pair{d.pixel(d.x_low, -(w1 * d.x_low + b) / w2), d.pixel(d.x_high, -(w1 * d.x_high + b) / w2)};
    if (std::fabs(w1) > 1e-300) return std::pair{d.pixel(-b / w1, d.y_low), d.pixel(-b / w1, d.y_high)};
    return std::nullopt;
  }

  // The distinct colour texts in order of first appearance.
  std::vector<std::string> colour_labels() const {
    // First-appearance order fixes each label's shade index, so rows with equal text share a
    // colour.
    std::vector<std::string> labels;
    if (!colour_) return labels;
    for (const std::string& t : colour_->texts)
      if (std::find(labels.begin(), labels.end(), t) == labels.end()) labels.push_back(t);
    return labels;
  }

  // The shade index is the text's position in labels, and shade_class cycles four shades. For
  // example, the second label gets "qvp-d2", and the fifth shares "qvp-d" with the first.
  std::string point_class(std::size_t row, const std::vector<std::string>& labels) const {
    if (!colour_) return "qvp-d";
    const std::string& text = row < colour_->texts.size() ? colour_->texts[row] : std::string();
    const auto k = static_cast<std::size_t>(std::find(labels.begin(), labels.end(), text) - labels.begin());
    return shade_class("qvp-d", k);
  }

  // Draw order sets layering: the dashed line lies under the circles, then squares, then stars.
  // The clip rectangle equals the plot frame, so marks outside the window are cut at its edge.
  std::string body() const {
    std::string out;
    draw_axes(out, AxisScale::x_axis(window_.x_low, window_.x_high), AxisScale::y_axis(window_.y_low, window_.y_high),
              "First column", "Second column", context_.answer_summary);
    out += "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath>"
           "<g clip-path=\"url(#CLIPID)\">";
    if (const auto ends = line_ends())
      out += "<line class=\"qvp-c4\" stroke-dasharray=\"6 4\" x1=\"" + fixed1(ends->first.first) + "\" y1=\"" +
             fixed1(ends->first.second) + "\" x2=\"" + fixed1(ends->second.first) + "\" y2=\"" +
             fixed1(ends->second.second) + "\"/>";
    const std::vector<std::string> labels = colour_labels();
    for (std::size_t i = 0; i < main_.points.size(); ++i) {
      const auto [px, py] = window_.pixel(main_.points[i].first, main_.points[i].second);
      out += "<circle class=\"" + point_class(i, labels) + "\" cx=\"" + fixed1(px) + "\" cy=\"" + fixed1(py) +
             "\" r=\"5\"/>";
    }
    for (const NamedPoints& set : squares_)
      for (const auto& [x, y] : set.points) {
        const auto [px, py] = window_.pixel(x, y);
        out += "<rect class=\"qvp-k\" x=\"" + fixed1(px - 6) + "\" y=\"" + fixed1(py - 6) +
               "\" width=\"12\" height=\"12\"/>";
      }
    for (const VectorItem& s : stars_) out += star(s);
    out += "</g>";
    // The legend appears only with at most four labels, since shades repeat after four and
    // legend_swatches draws at most four entries.
    if (colour_ && labels.size() <= 4) {
      std::vector<LegendEntry> legend;
      for (std::size_t k = 0; k < labels.size(); ++k)
        legend.push_back({colour_->name + " " + labels[k], shade_class("qvp-d", k)});
      legend_swatches(out, legend);
    }
    return out;
  }

  // A five-pointed star through five pixels around the point.
  std::string star(const VectorItem& s) const {
    const auto [px, py] = window_.pixel(s.x, s.y);
    // Corners are visited top, lower right, upper left, upper right, lower left, so the closed
    // path crosses itself into a five-pointed star.
    const Point corners[] = {{px, py - 9}, {px + 8, py + 6}, {px - 8, py - 3}, {px + 8, py - 3}, {px - 8, py + 6}};
    std::string d;
    for (const auto& [x, y] : corners) d += (d.empty() ? "M" : " L") + fixed1(x) + "," + fixed1(y);
    return "<path class=\"qvp-m\" d=\"" + d + " Z\"/>";
  }

  std::string description() const {
    std::string out = "The " + std::to_string(main_.points.size()) + " rows of " + main_.name +
                      " as points (first column across, second up)";
    if (colour_) out += ", coloured by " + colour_->name;
    out += ".";
    for (const NamedPoints& s : squares_)
      out += " Squares: " + s.name + " (" + std::to_string(s.points.size()) + " points).";
    for (const VectorItem& s : stars_) out += " Star: " + s.name + " = (" + fs4(s.x) + ", " + fs4(s.y) + ").";
    // The line is mentioned only when line_ends gives ends, that is when b parsed and w is not the
    // zero vector.
    if (line_ends()) out += " Line: where w.x + b = 0.";
    return out;
  }

  // Coefficients of w1·x + w2·y + b = 0.
  struct Line {
    double w1, w2, b;
  };

  const FigureContext& context_;
  // Refers to the caller's vector, so the object must not outlive it. At its use below it is built
  // and drawn in one expression.
  const std::vector<std::optional<CoercedValue>>& values_;
  NamedPoints main_;
  std::vector<VectorItem> vectors_;
  std::optional<ColourSource> colour_;
  std::vector<NamedPoints> squares_;
  std::vector<VectorItem> stars_;
  std::optional<Line> line_;
  // Equal-scale window over the main, square and star points; set by draw().
  DataWindow window_;
};

}  // namespace

// Nothing when any input is declared as edges. Each input is coerced once, in order, so values[i]
// matches inputs[i] even when coercion fails.
std::optional<FigureContent> plane_points_figure(const FigureContext& context) {
  for (const NamedInput& in : context.inputs)
    if (declared_edges(context, in.name)) return std::nullopt;
  std::vector<std::optional<CoercedValue>> values;
  std::optional<NamedPoints> main;
  std::vector<VectorItem> vectors;
  for (const NamedInput& in : context.inputs) {
    values.push_back(coerced(context, in));
    const std::optional<CoercedValue>& v = values.back();
    if (!v) continue;
    // The first two-column matrix with 3 to 400 rows becomes the main set. A later two-column
    // matrix never counts as a vector, and each coerced two-entry number list becomes an input
    // vector.
    if (std::optional<std::vector<Point>> rows = two_column_rows(*v)) {
      if (!main && rows->size() >= kMinMainRows && rows->size() <= kMaxMainRows) main = NamedPoints{in.name, *rows};
    } else if (const std::optional<std::vector<double>> pair = coerced_vector(v); pair && pair->size() == 2) {
      vectors.push_back({in.name, (*pair)[0], (*pair)[1], false});
    }
  }
  if (main) return PlanePoints(context, values, std::move(*main), std::move(vectors)).draw();
  // Without a main set, the input vectors are drawn as arrows by plane_vectors_figure, which adds
  // the answer's vectors itself.
  return plane_vectors_figure(context, std::move(vectors));
}

}  // namespace qv::figures
