// A graph drawn from the edges of an "edges" input or, failing that, from an
// edge list the answer computed. Nodes stand on an ellipse or at the
// coordinates of a two-column matrix input; nodes the answer names are
// filled, nodes other inputs name are ringed.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <variant>

#include "coerce/coerce_input.hpp"
#include "figures/equal_scale_window.hpp"
#include "figures/escape_xml.hpp"
#include "figures/figure_kinds.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "figures/plot_frame.hpp"
#include "figures/split_list_items.hpp"
#include "figures/svg_numbers.hpp"
#include "num/number_print.hpp"
#include "text/ascii_digit.hpp"
#include "text/join_texts.hpp"
#include "text/unicode.hpp"

namespace qv::figures {

namespace {

// A given edge list with more than 60 edges draws nothing, and only the first 60 entries of a
// computed list are read. More than 32 nodes draws nothing. Weights are written only when there
// are at most 30 edges.
constexpr std::size_t kMaxEdges = 60;
constexpr std::size_t kMaxNodes = 32;
constexpr std::size_t kMaxWeightedEdges = 30;

// given marks edges read from an input. name titles the figure and keeps that input from also
// ringing nodes.
struct EdgeSource {
  std::vector<Edge> edges;
  std::string name;
  bool given = false;
};

// The texts an input of this type may name nodes with: the items of a list
// or a text, or one number's text; nothing for the other types.
std::optional<std::vector<std::string>> node_pieces(InputType type, const std::string& text) {
  switch (type) {
    case InputType::Text:
    case InputType::Integer:
    case InputType::Vector: return split_list_items(text);
    case InputType::Number: return std::vector<std::string>{std::string(trim_white_space(text))};
    case InputType::Matrix:
    case InputType::Choice:
    case InputType::Boolean:
    case InputType::Edges:
    case InputType::Unknown: return std::nullopt;
  }
  return std::nullopt;  // not reached: every enumerator is listed above
}

// The result points into the caller's holder and is valid only while the holder lives. It is null
// when the input has no spec, the spec has another type or no declaration, or coercion fails.
const CoercedValue* coerced(const FigureContext& context, const NamedInput& in, InputType type,
                            std::optional<CoercedValue>& holder) {
  const FigureInputSpec* spec = context.spec_of(in.name);
  if (!spec || spec->type != type || !spec->declaration) return nullptr;
  CoerceResult r = coerce_input(*spec->declaration, in.value);
  if (auto* v = std::get_if<CoercedValue>(&r)) holder = std::move(*v);
  return holder ? &*holder : nullptr;
}

// The first edges input with an edge; an edges input with no edge ends the
// search among the inputs.
std::optional<EdgeSource> given_edges(const FigureContext& context) {
  for (const NamedInput& in : context.inputs) {
    std::optional<CoercedValue> holder;
    const CoercedValue* v = coerced(context, in, InputType::Edges, holder);
    if (!v || v->tag() != CoercedValue::Tag::Edges) continue;
    const auto& edges = std::get<std::vector<Edge>>(v->data);
    if (edges.empty()) return std::nullopt;
    return EdgeSource{edges, in.name, true};
  }
  return std::nullopt;
}

// A JSON string's text, any other value's compact JSON text.
std::string edge_end_text(const JsonValue& v) { return v.is_string() ? v.as_string() : json_write(v); }

// The edges of every output named like "edge" whose value is a list, at most
// the first 60 entries of each; an entry that is not a pair means no figure.
std::optional<EdgeSource> computed_edges(const FigureContext& context) {
  EdgeSource source;
  // Edges from every matching output accumulate into one source, which takes the last matching
  // output's name. An entry with more than two items uses its first two. An empty result is turned
  // away by network_figure.
  for (const FigureOutput& o : context.outputs) {
    if (o.name.find("edge") == std::string::npos || !o.value.is_array()) continue;
    const JsonArray& entries = o.value.as_array();
    for (std::size_t i = 0; i < entries.size() && i < kMaxEdges; ++i) {
      const JsonValue& e = entries[i];
      if (!e.is_array() || e.as_array().size() < 2) return std::nullopt;
      source.edges.push_back({edge_end_text(e.as_array()[0]), edge_end_text(e.as_array()[1]), std::nullopt});
    }
    source.name = o.name;
  }
  return source;
}

// The text of an answer entry that may name a node: a string, or a number
// written as a whole number ("+7" and "007" give "7").
std::optional<std::string> entry_text(const JsonValue& v) {
  if (v.is_string()) return v.as_string();
  if (!v.is_number()) return std::nullopt;
  std::string_view t = v.number_text();
  const bool plus = !t.empty() && t.front() == '+';
  if (plus) t.remove_prefix(1);
  // A "-" stays in t for from_chars, while digits is checked without it. "+-5" is refused because
  // "-5" is not all digits. Texts with a point or an exponent, such as "7.0", and values outside
  // int64 also give nothing. "-0" gives "0".
  const std::string_view digits = !plus && !t.empty() && t.front() == '-' ? t.substr(1) : t;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), is_ascii_digit))
    return std::nullopt;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return std::to_string(value);
}

// A node name read as a row number: ASCII digits after at most one "+".
std::optional<std::uint64_t> row_number(std::string_view name) {
  if (!name.empty() && name.front() == '+') name.remove_prefix(1);
  if (name.empty() || !std::all_of(name.begin(), name.end(), is_ascii_digit))
    return std::nullopt;
  std::uint64_t value = 0;
  // A value too large for uint64 makes from_chars fail and gives nothing.
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return value;
}

// Keeps first-appearance order; the linear search matches lists that stay this small.
void add_once(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// nodes_ holds each edge end once, in first-appearance order, u before v. Index i ties nodes_ to
// positions_, coordinates_ and labels_. draw must read coordinates before place_nodes, which picks
// between them and the ellipse.
class Network {
 public:
  Network(const FigureContext& context, EdgeSource source) : context_(context), source_(std::move(source)) {
    for (const Edge& e : source_.edges) {
      add_once(nodes_, e.u);
      add_once(nodes_, e.v);
    }
  }

  std::optional<FigureContent> draw() {
    // The node cap is checked before any input or output is read.
    if (nodes_.size() > kMaxNodes) return std::nullopt;
    read_coordinates();
    read_answer_names();
    read_input_names();
    place_nodes();
    FigureContent content;
    content.body = body();
    const std::string edge_count = std::to_string(source_.edges.size());
    content.title = source_.given ? "The network of " + source_.name + " (" + std::to_string(nodes_.size()) +
                                        " nodes, " + edge_count + " edges)"
                                  : "The computed " + source_.name + " as a graph";
    content.description = description();
    return content;
  }

 private:
  bool is_node(const std::string& name) const { return std::find(nodes_.begin(), nodes_.end(), name) != nodes_.end(); }

  // The last two-column matrix input in which every node name is a row.
  void read_coordinates() {
    for (const NamedInput& in : context_.inputs) {
      std::optional<CoercedValue> holder;
      const CoercedValue* v = coerced(context_, in, InputType::Matrix, holder);
      if (!v || v->tag() != CoercedValue::Tag::Matrix) continue;
      const auto& rows = std::get<CoercedValue::Matrix>(v->data);
      if (rows.empty() || rows.front().size() != 2) continue;
      std::vector<std::pair<double, double>> points;
      for (const std::string& node : nodes_) {
        const std::optional<std::uint64_t> row = row_number(node);
        // Node names must be zero-based row numbers of this matrix. Any miss stops the loop early,
        // leaving points short, and the matrix is not used. A later matrix that fits replaces an
        // earlier one.
        if (!row || *row >= rows.size() || rows[*row].size() != 2) break;
        points.emplace_back(rows[*row][0], rows[*row][1]);
      }
      if (points.size() == nodes_.size()) coordinates_ = std::move(points);
    }
  }

  // List outputs go to read_answer_list whatever their name. A single string or number fills a
  // node only when it names a node and the output's name contains one of the words.
  void read_answer_names() {
    static constexpr std::string_view kNamingWords[] = {"best", "most", "node", "nearest", "farthest"};
    for (const FigureOutput& o : context_.outputs) {
      if (o.value.is_array()) {
        read_answer_list(o);
      } else if (o.value.is_string() || o.value.is_number()) {
        const std::optional<std::string> text = entry_text(o.value);
        const bool naming = std::any_of(std::begin(kNamingWords), std::end(kNamingWords),
                                        [&](std::string_view w) { return o.name.find(w) != std::string::npos; });
        if (text && is_node(*text) && naming) add_once(filled_, *text);
      }
    }
  }

  // A list of one number per node labels the nodes, unless it names them;
  // a shorter list of node names fills them.
  void read_answer_list(const FigureOutput& o) {
    // Empty lists and lists over 64 entries are ignored. Only the first qualifying list becomes
    // labels, each shown to 3 significant digits. A list of node names as long as the node list
    // neither labels nor fills.
    const JsonArray& entries = o.value.as_array();
    if (entries.empty() || entries.size() > 64) return;
    std::vector<std::optional<std::string>> texts;
    for (const JsonValue& e : entries) texts.push_back(entry_text(e));
    const bool names_nodes = std::all_of(texts.begin(), texts.end(), [&](const auto& t) { return t && is_node(*t); });
    const std::optional<std::vector<double>> numbers = json_finite_numbers(entries);
    if (entries.size() == nodes_.size() && numbers && !labels_ && !names_nodes) {
      labels_.emplace();
      for (double v : *numbers) labels_->push_back(format_significant(v, 3));
      label_source_ = o.name;
    } else if (names_nodes && entries.size() < nodes_.size()) {
      for (const std::optional<std::string>& t : texts) add_once(filled_, *t);
    }
  }

  // The edges input itself is skipped, as is any input without a spec. Pieces must be non-empty,
  // every one a node, and fewer than the nodes, so an input naming all nodes rings none.
  void read_input_names() {
    for (const NamedInput& in : context_.inputs) {
      if (in.name == source_.name) continue;
      const FigureInputSpec* spec = context_.spec_of(in.name);
      if (!spec) continue;
      const std::optional<std::vector<std::string>> named = node_pieces(spec->type, input_text(in.value).value_or(""));
      if (!named) continue;
      const std::vector<std::string>& pieces = *named;
      const bool all_nodes =
          std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) { return is_node(p); });
      if (pieces.empty() || pieces.size() >= nodes_.size() || !all_nodes) continue;
      for (const std::string& p : pieces) add_once(ringed_, p);
    }
  }

  // Given coordinates are mapped through equal_scale_window. Otherwise nodes go clockwise on an
  // ellipse from the top. For 4 nodes that is (300,56), (436.25,165), (300,274) and (163.75,165).
  void place_nodes() {
    const std::size_t n = nodes_.size();
    if (coordinates_) {
      const DataWindow window = equal_scale_window(*coordinates_);
      for (const auto& [x, y] : *coordinates_) positions_.push_back(window.pixel(x, y));
      return;
    }
    for (std::size_t i = 0; i < n; ++i) {
      const double t = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n) - std::numbers::pi / 2;
      positions_.emplace_back(300 + 136.25 * std::cos(t), 165 + 109 * std::sin(t));
    }
  }

  // Every edge end was added to nodes_ by the constructor, so the search always finds the node.
  std::pair<double, double> position_of(const std::string& node) const {
    const auto at = static_cast<std::size_t>(std::find(nodes_.begin(), nodes_.end(), node) - nodes_.begin());
    return positions_[at];
  }

  // Uses the same test body applies when writing a weight on each edge, so the description matches
  // the drawing.
  bool weights_written() const {
    return source_.edges.size() <= kMaxWeightedEdges &&
           std::any_of(source_.edges.begin(), source_.edges.end(), [](const Edge& e) { return e.weight.has_value(); });
  }

  std::string body() const {
    std::string out;
    top_note(out, context_.answer_summary);
    for (const Edge& e : source_.edges) {
      const auto [x1, y1] = position_of(e.u);
      const auto [x2, y2] = position_of(e.v);
      out += "<line class=\"qvp-k\" x1=\"" + fixed1(x1) + "\" y1=\"" + fixed1(y1) + "\" x2=\"" + fixed1(x2) +
             "\" y2=\"" + fixed1(y2) + "\"/>";
      if (source_.edges.size() <= kMaxWeightedEdges && e.weight)
        out += "<text class=\"qvp-vt\" x=\"" + fixed1((x1 + x2) / 2 + 4) + "\" y=\"" + fixed1((y1 + y2) / 2 - 4) +
               "\" text-anchor=\"middle\">" + escape_xml(fs4(*e.weight)) + "</text>";
    }
    // Nodes get radius 13 when there are at most 16 and 9 otherwise; a ring is drawn 5 px further
    // out.
    const int r = nodes_.size() <= 16 ? 13 : 9;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      const std::string& node = nodes_[i];
      const auto [x, y] = positions_[i];
      if (std::find(ringed_.begin(), ringed_.end(), node) != ringed_.end())
        out += "<circle class=\"qvp-k\" cx=\"" + fixed1(x) + "\" cy=\"" + fixed1(y) + "\" r=\"" + fixed1(r + 5) +
               "\"/>";
      const bool filled = std::find(filled_.begin(), filled_.end(), node) != filled_.end();
      out += std::string("<circle class=\"") + (filled ? "qvp-d" : "qvp-d4") + "\" cx=\"" + fixed1(x) + "\" cy=\"" +
             fixed1(y) + "\" r=\"" + std::to_string(r) + "\"/><text class=\"qvp-bt\" x=\"" + fixed1(x) + "\" y=\"" +
             fixed1(y + 4.5) + "\" text-anchor=\"middle\">" + escape_xml(shorten_label(node, 4)) + "</text>";
      // labels_ was only built when it had exactly one entry per node, so index i lines up with
      // nodes_.
      if (labels_)
        out += "<text class=\"qvp-vt\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(y + r + 15) +
               "\" text-anchor=\"middle\">" + escape_xml((*labels_)[i]) + "</text>";
    }
    return out;
  }

  std::string description() const {
    std::string out = "The " + std::to_string(source_.edges.size()) + " edges as given" +
                      (weights_written() ? " (weights written on them)" : "") + ", drawn " +
                      (coordinates_ ? "at the given coordinates" : "with the nodes on a circle") + ".";
    if (!filled_.empty()) out += " Filled: nodes named by the answer (" + join_texts(filled_, ", ") + ").";
    if (!ringed_.empty()) out += " Ringed: nodes named in the inputs (" + join_texts(ringed_, ", ") + ").";
    if (labels_) out += " Under each node: its " + label_source_ + ".";
    return out;
  }

  const FigureContext& context_;
  EdgeSource source_;
  std::vector<std::string> nodes_;
  std::optional<std::vector<std::pair<double, double>>> coordinates_;
  std::vector<std::pair<double, double>> positions_;
  std::vector<std::string> filled_;
  std::vector<std::string> ringed_;
  std::optional<std::vector<std::string>> labels_;
  std::string label_source_;
};

}  // namespace

// Edges from inputs win. Computed edges are used only when no input supplied a source, which
// includes an empty edges input ending the search. An empty list, or one over 60 edges, gives no
// figure.
std::optional<FigureContent> network_figure(const FigureContext& context) {
  std::optional<EdgeSource> source = given_edges(context);
  if (!source) source = computed_edges(context);
  if (!source || source->edges.empty() || source->edges.size() > kMaxEdges) return std::nullopt;
  return Network(context, std::move(*source)).draw();
}

}  // namespace qv::figures
