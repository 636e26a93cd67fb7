// Reading the usual request's inputs in one go: each a plain number given
// once for a declared input of kind "number". They are written over the last
// call's entries, which mostly bear the same names in the same order.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>

#include "engine/plain_number.hpp"
#include "engine/procedure_steps.hpp"
#include "engine/reused_text.hpp"

namespace qv {
namespace {

// The inputs given are told apart by bits of one word; a procedure of more
// declared inputs is read in full.
constexpr std::size_t kMostDeclared = 64;

// The declared input of the name, as find_input_spec finds it; the number
// of declared inputs when there is none.
std::size_t declared_index(const Procedure& procedure, std::string_view name) {
  const std::vector<InputSpec>& specs = procedure.inputs;
  std::size_t j = 0;
  while (j < specs.size() && !same_text(specs[j].symbol, name)) ++j;
  return j;
}

bool is_number_word(std::string_view text) {
  return text.size() == 6 && std::memcmp(text.data(), "number", 6) == 0;
}

// An input that read_procedure_input reads as a plain number without
// looking up a kind.
bool plain_number_spec(const InputSpec& spec) {
  return (spec.type.empty() || is_number_word(spec.type)) && is_number_word(spec.kind);
}

// The value as read_plain_number reads it, the usual double and integer at
// once.
std::optional<double> plain_number_value(const InputValue& value) {
  if (const double* d = std::get_if<double>(&value.data)) {
    if (!std::isfinite(*d)) return std::nullopt;
    return *d;
  }
  if (const std::int64_t* i = std::get_if<std::int64_t>(&value.data)) return static_cast<double>(*i);
  return read_plain_number(value);
}

void set_nth_value(SiValues& si, std::size_t n, std::string_view name, double value) {
  if (n == si.size()) {
    si.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple(value));
    return;
  }
  reuse_text(si[n].first, name);
  si[n].second = value;
}

}  // namespace

bool read_plain_number_inputs(const Procedure& procedure, const std::vector<NamedInput>& inputs,
                              ProcedureWork& work) {
  const std::size_t declared = procedure.inputs.size();
  if (declared > kMostDeclared) return false;
  std::uint64_t given = 0;
  const std::size_t count = inputs.size();
  std::size_t n = 0;
  for (; n < count; ++n) {
    const NamedInput& input = inputs[n];
    const std::size_t j = declared_index(procedure, input.name);
    // An unknown or repeated input, or one of another kind or type, is read
    // in full, which also words its refusal.
    if (j == declared || (given >> j & 1) != 0 || !plain_number_spec(procedure.inputs[j])) return false;
    given |= std::uint64_t(1) << j;
    const std::optional<double> value = plain_number_value(input.value);
    if (!value) return false;  // refused in full
    set_nth_value(work.read.si, n, input.name, *value);
    work.args.set_nth_number(n, input.name, *value);
  }
  SiValues& si = work.read.si;
  if (si.size() > n) si.erase(si.begin() + std::ptrdiff_t(n), si.end());
  work.args.keep_first(n);
  work.read.text_inputs.clear();
  return true;
}

}  // namespace qv
