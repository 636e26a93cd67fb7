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
std::size_t declared_index(const InputSpec* specs, std::size_t declared, std::string_view name) {
  std::size_t j = 0;
  while (j < declared && specs[j].symbol != name) ++j;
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
// once; false when it reads no finite number.
bool plain_number_value(const InputValue& value, double& out) {
  if (const double* d = std::get_if<double>(&value.data)) {
    out = *d;
    return std::isfinite(*d);
  }
  if (const std::int64_t* i = std::get_if<std::int64_t>(&value.data)) {
    out = static_cast<double>(*i);
    return true;
  }
  const std::optional<double> read = read_plain_number(value);
  if (read) out = *read;
  return read.has_value();
}

void set_nth_value(SiValues& si, std::size_t n, std::string_view name, double value) {
  if (n == si.size()) {
    si.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple(value));
    return;
  }
  reuse_text(si[n].first, name);
  si[n].second = value;
}

// Whether the work holds an entry of each input's name in the same place,
// its argument a number, as the last call of the same inputs left it.
bool kept_entries(ProcedureWork& work, const NamedInput* given, std::size_t count) {
  if (work.read.si.size() != count || work.args.size() != count) return false;
  const std::pair<std::string, double>* const si = work.read.si.data();
  const NativeArgs::iterator args = work.args.begin();
  for (std::size_t n = 0; n < count; ++n) {
    const std::string_view name = given[n].name;
    if (si[n].first != name || args[n].first != name ||
        !std::holds_alternative<double>(args[n].second.data))
      return false;
  }
  return true;
}

}  // namespace

bool read_plain_number_inputs(const Procedure& procedure, const std::vector<NamedInput>& inputs,
                              ProcedureWork& work) {
  const std::size_t declared = procedure.inputs.size();
  const std::size_t count = inputs.size();
  // More inputs than declared ones repeat one or give an unknown one.
  if (declared > kMostDeclared || count > declared) return false;
  const InputSpec* const specs = procedure.inputs.data();
  const NamedInput* const given = inputs.data();
  // Every input checked before anything is written.
  double values[kMostDeclared];  // left uninitialised: most calls use three places
  std::uint64_t seen = 0;
  for (std::size_t n = 0; n < count; ++n) {
    const std::string_view name = given[n].name;
    const std::size_t j = declared_index(specs, declared, name);
    // An unknown or repeated input, or one of another kind or type, is read
    // in full, which also words its refusal; so is a value that reads as no
    // finite number.
    if (j == declared || (seen >> j & 1) != 0 || !plain_number_spec(specs[j])) return false;
    seen |= std::uint64_t(1) << j;
    if (!plain_number_value(given[n].value, values[n])) return false;
  }
  work.read.text_inputs.clear();
  // The usual call gives the inputs of the last one in the same order: its
  // entries take the new values in place.
  if (kept_entries(work, given, count)) {
    std::pair<std::string, double>* const si = work.read.si.data();
    const NativeArgs::iterator args = work.args.begin();
    for (std::size_t n = 0; n < count; ++n) {
      si[n].second = values[n];
      *std::get_if<double>(&args[n].second.data) = values[n];
    }
    return true;
  }
  for (std::size_t n = 0; n < count; ++n) {
    set_nth_value(work.read.si, n, given[n].name, values[n]);
    work.args.set_nth_number(n, given[n].name, values[n]);
  }
  SiValues& si = work.read.si;
  if (si.size() > count) si.erase(si.begin() + std::ptrdiff_t(count), si.end());
  work.args.keep_first(count);
  return true;
}

}  // namespace qv
