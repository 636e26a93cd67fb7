#pragma once
// Reading the answer's values and writing them as the short texts that
// figure titles, labels and captions show. A refusal is an absent result.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "coerce/input_value.hpp"
#include "figures/figure_context.hpp"
#include "json/json.hpp"

namespace qv::figures {

// A JSON number whose text reads as a finite double.
std::optional<double> finite_number(const JsonValue& v);
// Every element such a number, else nothing; an empty list gives an empty list.
std::optional<std::vector<double>> json_finite_numbers(const JsonArray& items);
// The value of a whole output, or of one entry of a list output, of the
// first output of that name.
std::optional<double> value_ref_number(const std::vector<FigureOutput>& outputs, const OutputRef& ref);

// "yes", "no", or a non-empty string of at most 48 characters.
std::optional<std::string> choice_text(const JsonValue& v);
// A text as typed, an integer's digits, a double's shortest text, a JSON
// boolean or string; nothing for other JSON values.
std::optional<std::string> input_text(const InputValue& v);
// "name = value unit", or nothing when the value has no short form.
std::optional<std::string> value_statement(const FigureOutput& output);
// The label of a value: its meaning (else name), capitalised, cut to 48,
// then ", entry {}" and " ({unit})".
std::string value_ref_label(const std::vector<FigureOutput>& outputs, const OutputRef& ref);
// The same label as the charts of the plotting kit title a value: the cut to
// 48 drops white space before its "...".
std::string value_axis_title(const std::vector<FigureOutput>& outputs, const OutputRef& ref);
// "name: value" for each index in [begin, end), "no answer" for an absent value.
std::vector<std::string> entry_value_labels(const std::vector<std::string>& names,
                                            const std::vector<std::optional<double>>& values, std::size_t begin,
                                            std::size_t end);
// The meaning of the first output of that name when not empty, else the name.
std::string display_name(const std::vector<FigureOutput>& outputs, const std::string& name);
// "name" for a whole output, "name[i+1]" for an entry.
std::string ref_display_name(const OutputRef& ref);
// choice_text of the first output of that name.
std::optional<std::string> entry_value_text(const std::vector<FigureOutput>& outputs,
                                            const std::optional<std::string>& name);

// A finite number as (x, 0), or an object with finite "re" and "im".
std::optional<std::pair<double, double>> complex_from_json(const JsonValue& v);
// "re" alone when im is 0, else "re + imi" / "re - |im|i", 4 digits each.
std::string complex_text(double re, double im);
// Each value with 4 significant digits.
std::vector<std::string> significant_texts(const std::vector<double>& values);

}  // namespace qv::figures
