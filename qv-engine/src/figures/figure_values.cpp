/*
 * Turns the outputs of an answer into numbers and texts for figures. Lookups go through
 * first_named, so when several outputs share a name the first wins. Numeric readers accept only
 * finite JSON numbers and return nothing otherwise. Text builders format numbers with fs4, append
 * a unit unless it is empty or "1", and prefer an output's meaning to its bare name in labels.
 */
#include "figures/figure_values.hpp"

#include <cmath>

#include "figures/figure_labels.hpp"
#include "figures/svg_numbers.hpp"
#include "num/number_print.hpp"
#include "text/unicode.hpp"

namespace qv::figures {

namespace {

const FigureOutput* first_named(const std::vector<FigureOutput>& outputs, const std::string& name) {
  for (const FigureOutput& o : outputs)
    if (o.name == name) return &o;
  return nullptr;
}

// A unit "m" gives " m"; an empty unit and "1" give nothing.
std::string unit_suffix(const std::string& unit) { return unit.empty() || unit == "1" ? "" : " " + unit; }

}  // namespace

std::optional<double> finite_number(const JsonValue& v) {
  if (!v.is_number()) return std::nullopt;
  const std::optional<double> d = v.as_double();
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

// All or nothing: one non-number or non-finite entry makes the whole array unusable, and an empty
// array gives an empty list.
std::optional<std::vector<double>> json_finite_numbers(const JsonArray& items) {
  std::vector<double> out;
  out.reserve(items.size());
  for (const JsonValue& v : items) {
    const std::optional<double> d = finite_number(v);
    if (!d) return std::nullopt;
    out.push_back(*d);
  }
  return out;
}

std::optional<double> value_ref_number(const std::vector<FigureOutput>& outputs, const OutputRef& ref) {
  const FigureOutput* o = first_named(outputs, ref.name);
  if (!o) return std::nullopt;
  if (!ref.is_entry()) return finite_number(o->value);
  // An entry ref needs an array output and an index inside it; a plain ref reads the output's
  // value itself.
  if (!o->value.is_array() || *ref.index >= o->value.as_array().size()) return std::nullopt;
  return finite_number(o->value.as_array()[*ref.index]);
}

std::optional<std::string> choice_text(const JsonValue& v) {
  if (v.is_bool()) return std::string(v.as_bool() ? "yes" : "no");
  // Booleans read as yes or no. Strings count only when non-empty and at most 48 Unicode
  // characters long.
  if (v.is_string() && !v.as_string().empty() && utf8_length(v.as_string()) <= 48) return v.as_string();
  return std::nullopt;
}

std::optional<std::string> input_text(const InputValue& v) {
  // Text, integer and float inputs always give a text. A JSON input gives one only for a boolean
  // or a string, and caption_suffix shows the others as "(list)".
  switch (v.tag()) {
    case InputValue::Tag::Text: return v.as_text();
    case InputValue::Tag::Int: return std::to_string(v.as_int());
    case InputValue::Tag::Float: return float_repr(v.as_float());
    case InputValue::Tag::Json: {
      const JsonValue& j = v.as_json();
      if (j.is_bool()) return std::string(j.as_bool() ? "true" : "false");
      if (j.is_string()) return j.as_string();
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<std::string> value_statement(const FigureOutput& output) {
  const std::string& n = output.name;
  // Tried in order: a finite number, a complex value, a numeric array, then a choice text. A plain
  // number matches the first test, so the complex branch adds only objects with re and im.
  if (const std::optional<double> d = finite_number(output.value)) return n + " = " + fs4(*d) + unit_suffix(output.unit);
  if (const auto c = complex_from_json(output.value)) return n + " = " + complex_text(c->first, c->second);
  if (output.value.is_array()) {
    const JsonArray& items = output.value.as_array();
    // Arrays of 1 to 400 finite numbers show their first four entries, followed by ", ..." when
    // there are five or more.
    if (!items.empty() && items.size() <= 400) {
      if (const auto numbers = json_finite_numbers(items)) {
        std::string text = n + " = [";
        for (std::size_t i = 0; i < numbers->size() && i < 4; ++i) text += (i ? ", " : "") + fs4((*numbers)[i]);
        if (numbers->size() >= 5) text += ", ...";
        return text + "]" + unit_suffix(output.unit);
      }
    }
  }
  if (const auto t = choice_text(output.value)) return n + " = " + *t;
  return std::nullopt;
}

namespace {

std::string value_label(const std::vector<FigureOutput>& outputs, const OutputRef& ref,
                        std::string (*cut)(std::string_view, std::size_t)) {
  const FigureOutput* o = first_named(outputs, ref.name);
  // The base is the output's meaning, or the ref's name when the output is not found or has no
  // meaning. It is capitalised and cut to 48 characters before the entry number and unit are
  // added, so the whole label can be longer.
  const std::string& base = o && !o->meaning.empty() ? o->meaning : ref.name;
  std::string label = cut(capitalize_first(base), 48);
  // Entry numbers are 1-based: index 0 shows as "entry 1".
  if (ref.is_entry()) label += ", entry " + std::to_string(*ref.index + 1);
  if (o && !o->unit.empty() && o->unit != "1") label += " (" + o->unit + ")";
  return label;
}

}  // namespace

std::string value_ref_label(const std::vector<FigureOutput>& outputs, const OutputRef& ref) {
  return value_label(outputs, ref, shorten_label);
}

std::string value_axis_title(const std::vector<FigureOutput>& outputs, const OutputRef& ref) {
  return value_label(outputs, ref, shorten_label_trimmed);
}

std::vector<std::string> entry_value_labels(const std::vector<std::string>& names,
                                            const std::vector<std::optional<double>>& values, std::size_t begin,
                                            std::size_t end) {
  std::vector<std::string> out;
  // Only indices below both end and names.size() are used. A missing or empty value shows as "no
  // answer".
  for (std::size_t i = begin; i < end && i < names.size(); ++i) {
    const bool present = i < values.size() && values[i].has_value();
    out.push_back(names[i] + ": " + (present ? fs4(*values[i]) : std::string("no answer")));
  }
  return out;
}

std::string display_name(const std::vector<FigureOutput>& outputs, const std::string& name) {
  const FigureOutput* o = first_named(outputs, name);
  return o && !o->meaning.empty() ? o->meaning : name;
}

std::string ref_display_name(const OutputRef& ref) {
  // Entry refs show a 1-based index: index 2 of "r" reads "r[3]".
  if (!ref.is_entry()) return ref.name;
  return ref.name + "[" + std::to_string(*ref.index + 1) + "]";
}

std::optional<std::string> entry_value_text(const std::vector<FigureOutput>& outputs,
                                            const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  const FigureOutput* o = first_named(outputs, *name);
  if (!o) return std::nullopt;
  return choice_text(o->value);
}

std::optional<std::pair<double, double>> complex_from_json(const JsonValue& v) {
  // A finite number is a complex value with zero imaginary part. An object needs finite re and im
  // fields, and any other fields are ignored.
  if (const std::optional<double> d = finite_number(v)) return std::pair{*d, 0.0};
  if (!v.is_object()) return std::nullopt;
  const JsonValue* re = v.find("re");
  const JsonValue* im = v.find("im");
  if (!re || !im) return std::nullopt;
  const std::optional<double> r = finite_number(*re);
  const std::optional<double> i = finite_number(*im);
  if (!r || !i) return std::nullopt;
  return std::pair{*r, *i};
}

std::string complex_text(double re, double im) {
  // The sign of the imaginary part goes in the joining word and its magnitude after it: re 1, im
  // -2 gives fs4(1) + " - " + fs4(2) + "i". An imaginary part of -0.0 also compares equal to 0 and
  // shows the real part alone.
  if (im == 0.0) return fs4(re);
  return fs4(re) + (im < 0 ? " - " : " + ") + fs4(std::fabs(im)) + "i";
}

std::vector<std::string> significant_texts(const std::vector<double>& values) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (double v : values) out.push_back(fs4(v));
  return out;
}

}  // namespace qv::figures
