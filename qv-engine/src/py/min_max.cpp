#include "py/builtins.hpp"
#include "py/compare.hpp"
#include "py/containers.hpp"

namespace qv {

namespace {

// One argument is a collection to choose from; several are the candidates.
Result<PyVec> candidates_of(const PyVec& args) {
  if (args.size() == 1) return py_collect(args[0]);
  return args;
}

}  // namespace

// The first of equal extremes wins, and a later NaN is never taken (every
// comparison with it is false).
PyResult py_min_max(const PyVec& args, bool maximum) {
  QV_TRY(PyVec values, candidates_of(args));
  if (values.empty()) return PyError::value("min() arg is an empty sequence");
  std::size_t best = 0;
  for (std::size_t i = 1; i < values.size(); ++i) {
    QV_TRY(PyValue better, maximum ? py_less(values[best], values[i]) : py_less(values[i], values[best]));
    if (better.as_bool()) best = i;
  }
  return std::move(values[best]);
}

}  // namespace qv
