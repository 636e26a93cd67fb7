#include "support/finish_outputs.hpp"

#include <utility>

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

V clean(const V& x) {
  switch (x.kind()) {
    case Kind::Bool:
    case Kind::Str:
    case Kind::None:
    case Kind::Int:
    case Kind::BigInt: return x;
    case Kind::List:
    case Kind::Tuple: return clean_sequence(x);
    default: break;
  }
  if (x == 0) return 0.0;
  if (!math("isfinite", x)) return x;
  V digits(format(x, ".12g"));
  return float_(digits) + 0.0;
}

}  // namespace

PyResult clean_output_value(const V& x) {
  return run_body([&] { return clean(x); });
}

PyResult finish_outputs(const V& outputs) {
  return run_body([&] {
    PyPairs finished;
    for (V item : iterate(method(outputs, "items"))) {
      V key = item[0];
      finished.emplace_back(key.get(), clean(item[1]).get());
    }
    return V(py_dict_new(std::move(finished)));
  });
}

}  // namespace qv::act
