/*
 * Builds copies of the request inputs with one input's text replaced by a sampled value. The value
 * is written in the candidate's form: an entry of a list or matrix, a number inside a text, an
 * integer, or a number with its written unit. keep_sweep_candidate separately decides whether a
 * candidate may be swept.
 */
#include "figures/sample_inputs.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "num/number_print.hpp"

namespace qv::figures {

std::vector<NamedInput> inputs_with_text(const std::vector<NamedInput>& inputs, const std::string& name,
                                         const std::string& text) {
  // Every input of that name is replaced, not only the first, and the caller's list is unchanged.
  std::vector<NamedInput> out = inputs;
  for (NamedInput& in : out)
    if (in.name == name) in.value = InputValue::text(text);
  return out;
}

std::int64_t round_saturating(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::round(x);
  // The bound is 2^63 as a double. Since 2^63 − 1 is not representable, anything rounding to 2^63
  // or more saturates before the cast.
  if (r >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (r < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

std::string sample_text(const SweepCandidate& c, double x) {
  if (c.is_entry()) {
    std::vector<double> values = c.list_values;
    // An index past the list leaves the values as they are. With columns, entries are joined as "a
    // b; c d" by rows, and a column count of 0 is treated as 1.
    if (c.index < values.size()) values[c.index] = x;
    std::string out;
    if (c.columns) {
      const std::size_t columns = std::max<std::size_t>(*c.columns, 1);
      for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += i % columns == 0 ? "; " : " ";
        out += float_repr(values[i]);
      }
    } else {
      for (std::size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + float_repr(values[i]);
    }
    return out;
  }
  if (c.text) {
    const std::string& t = c.text->text;
    // The rounded integer replaces the characters from start to end of the original text, keeping
    // what surrounds them.
    return t.substr(0, c.text->start) + std::to_string(round_saturating(x)) + t.substr(c.text->end);
  }
  if (c.integer) return std::to_string(round_saturating(x));
  if (c.written_unit.empty()) return float_repr(x);
  return float_repr(x) + " " + c.written_unit;
}

std::vector<NamedInput> inputs_with_sample(const std::vector<NamedInput>& inputs, const SweepCandidate& candidate,
                                           double x) {
  return inputs_with_text(inputs, candidate.name, sample_text(candidate, x));
}

bool keep_sweep_candidate(const std::vector<std::string>& node_names, const std::vector<FigureInputSpec>& specs,
                          const SweepCandidate& candidate) {
  const double v = candidate.value;
  // Keeps any non-finite, non-integral or huge value; 9.2e18 stays inside the int64 range so the
  // cast is defined. An integral value equal to a node name is kept only if the first spec with
  // the candidate's symbol is neither Number nor Vector, and it is kept when there is no such
  // spec.
  if (!std::isfinite(v) || v != std::trunc(v) || std::fabs(v) >= 9.2e18) return true;
  const std::string text = std::to_string(static_cast<std::int64_t>(v));
  if (std::find(node_names.begin(), node_names.end(), text) == node_names.end()) return true;
  for (const FigureInputSpec& s : specs)
    if (s.symbol == candidate.name) return s.type != InputType::Number && s.type != InputType::Vector;
  return true;
}

}  // namespace qv::figures
