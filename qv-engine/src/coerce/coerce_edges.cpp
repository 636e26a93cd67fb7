// The "edges" rule: a network as (u, v) or (u, v, weight) items, from JSON
// arrays or typed text.
#include "coerce/character_items.hpp"
#include "coerce/coerce_rules.hpp"
#include "coerce/edge_text.hpp"
#include "coerce/input_list.hpp"
#include "coerce/input_number.hpp"
#include "coerce/input_value_text.hpp"
#include "py/repr.hpp"
#include "text/unicode.hpp"

namespace qv {

namespace {

using Item = std::vector<InputValue>;

// Typed text goes through read_edge_text. An unreadable piece is refused with that piece echoed
// and a sample of the accepted forms, while a pattern failure gives only the bare not-of-type
// verdict. Each edge that is read becomes an Item of Text values.
std::variant<std::vector<Item>, CoerceError> text_edge_items(const InputSpec& spec, const std::string& text) {
  EdgeTextResult read = read_edge_text(text);
  if (auto* bad = std::get_if<EdgeTextUnreadable>(&read))
    return refuse(spec, "cannot read the edge " + quoted_echo(bad->piece) + "; write 'A-B 4' or 'A B 4'");
  if (std::holds_alternative<EdgeTextPatternFailure>(read)) return CoerceError::not_of_type();
  std::vector<Item> items;
  for (EdgeTextItem& texts : std::get<std::vector<EdgeTextItem>>(read)) {
    Item item;
    for (std::string& t : texts) item.push_back(InputValue::text(std::move(t)));
    items.push_back(std::move(item));
  }
  return items;
}

// A text or JSON string element stands for its characters ("AB3").
std::optional<Item> element_item(const InputValue& element) {
  if (element.is_text()) return character_items(element.as_text());
  if (element.is_json() && element.as_json().is_string()) return character_items(element.as_json().as_string());
  return input_as_list(element);
}

// A non-text value must be list-like. Each element must be list-like too, or a text or JSON
// string, which element_item splits into characters. The first element that is neither makes the
// whole value not of type.
std::variant<std::vector<Item>, CoerceError> value_edge_items(const InputValue& value) {
  auto list = input_as_list(value);
  if (!list) return CoerceError::not_of_type();
  std::vector<Item> items;
  items.reserve(list->size());
  for (const InputValue& element : *list) {
    auto item = element_item(element);
    if (!item) return CoerceError::not_of_type();
    items.push_back(std::move(*item));
  }
  return items;
}

// An item takes two or three entries. The first two, trimmed of white space, name the nodes; a
// third is read as the weight by input_to_number, and its message is passed on as the refusal. For
// example, "AB3" becomes u "A", v "B" and weight 3.
std::variant<Edge, CoerceError> edge_of(const InputSpec& spec, const Item& item) {
  if (item.size() != 2 && item.size() != 3)
    return refuse(spec, "each edge is (u, v) or (u, v, weight); got " + input_list_display(item));
  Edge edge{std::string(trim_white_space(input_value_text(item[0]))),
            std::string(trim_white_space(input_value_text(item[1]))), std::nullopt};
  // A node name that is only white space trims to empty and is refused here.
  if (edge.u.empty() || edge.v.empty())
    return refuse(spec, "an edge needs two node names; got " + input_list_display(item));
  if (item.size() == 3) {
    auto weight = input_to_number(item[2], spec.symbol);
    if (auto* message = std::get_if<std::string>(&weight)) return CoerceError::message(std::move(*message));
    edge.weight = std::get<double>(weight);
  }
  return edge;
}

}  // namespace

// Edges are read in order and the first refusal is returned. The weighted and unweighted flags
// record which kinds were seen, so a mix of (u, v) and (u, v, weight) items is refused only after
// the walk.
CoerceResult coerce_edges(const InputSpec& spec, const InputValue& value) {
  auto items = value.is_text() ? text_edge_items(spec, value.as_text()) : value_edge_items(value);
  if (auto* refusal = std::get_if<CoerceError>(&items)) return std::move(*refusal);
  std::vector<Edge> edges;
  bool weighted = false, unweighted = false;
  for (const Item& item : std::get<std::vector<Item>>(items)) {
    auto edge = edge_of(spec, item);
    if (auto* refusal = std::get_if<CoerceError>(&edge)) return std::move(*refusal);
    edges.push_back(std::get<Edge>(std::move(edge)));
    (edges.back().weight ? weighted : unweighted) = true;
  }
  if (weighted && unweighted) return refuse(spec, "give a weight for every edge or for none");
  // The length bounds are checked last, on the edge count, once every edge has been read.
  if (auto refusal = check_length(spec, edges.size())) return *refusal;
  return CoercedValue::edges(std::move(edges));
}

}  // namespace qv
