#include "support/finish_outputs.hpp"

#include <charconv>
#include <cmath>
#include <utility>

#include "py/work.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

V clean(const V& x);

V clean_sequence(const V& xs) {
  // A list may hold itself; its walk must end in an error, not overflow.
  DepthScope depth;
  if (depth.too_deep()) raise(recursion_error());
  PyVec out;
  for (V x : iterate(xs)) out.push_back(clean(x).get());
  return V(py_list_new(std::move(out)));
}

// A float as the runtime finishes it: the equality with the int 0, the
// finiteness test, the 12-digit text read back, and the addition of 0.0,
// which counts its work step like any addition.
V clean_float(const V& x) {
  const double d = x.get().as_float();
  if (d == 0.0) return 0.0;
  if (!std::isfinite(d)) return x;
  const double rounded = finish_float(d);
  if (!work_tick_ok()) raise(work_limit_error());
  return rounded + 0.0;
}

V clean(const V& x) {
  switch (x.kind()) {
    case Kind::Bool:
    case Kind::Str:
    case Kind::None:
    case Kind::Int:
    case Kind::BigInt: return x;
    case Kind::List:
    case Kind::Tuple: return clean_sequence(x);
    case Kind::Float: return clean_float(x);
    default: break;
  }
  if (x == 0) return 0.0;
  if (!math("isfinite", x)) return x;
  V digits(format(x, ".12g"));
  return float_(digits) + 0.0;
}

}  // namespace

double finish_float(double x) {
  // to_chars with a precision rounds the exact binary value, ties to even, as
  // the ".12g" format does; from_chars reads the nearest double back.
  char buf[32];
  const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 11);
  double back = 0.0;
  std::from_chars(buf, written.ptr, back, std::chars_format::scientific);
  return back;
}

PyResult clean_output_value(const V& x) {
  return run_body([&] { return clean(x); });
}

PyResult finish_outputs(const V& outputs) {
  return run_body([&] {
    PyPairs finished;
    if (outputs.kind() == Kind::Dict) {
      // Finishing reads the dict and never changes it: walked in place.
      ReadScope reading(outputs.get());
      const PyPairs& items = outputs.get().dict().items;
      finished.reserve(items.size());
      for (const auto& [key, value] : items) finished.emplace_back(key, clean(V(value)).get());
    } else {
      for (V item : iterate(method(outputs, "items"))) {
        V key = item[0];
        finished.emplace_back(key.get(), clean(item[1]).get());
      }
    }
    return V(py_dict_new(std::move(finished)));
  });
}

}  // namespace qv::act
