// The math module's entries: the function named by a text, applied to one
// runtime value, and the functions bodies call, each bound to its own.
#include <cmath>
#include <string>

#include "num/log10_parts.hpp"
#include "py/convert.hpp"
#include "pymath/math_internal.hpp"
#include "pymath/math_module.hpp"

namespace qv {

namespace {

using MathFn = PyResult (*)(double);

// One row of the name table. Lambdas without captures convert to this function pointer, which lets
// the whole table be constexpr.
struct MathEntry {
  std::string_view name;
  MathFn fn;
};

PyResult real(double r) { return PyValue::flt(r); }
// The argument's finiteness is passed on, so only a NaN or infinity produced from a finite
// argument is an error. exp(inf) stays inf, while exp(1000) becomes Overflow.
PyResult range_checked(double r, double x) {
  QV_TRY(double v, math_check_range(r, std::isfinite(x)));
  return real(v);
}
// Passes gamma's domain or overflow error on unchanged.
PyResult real_or_error(Result<double> r) {
  QV_TRY(double v, std::move(r));
  return real(v);
}

PyResult isfinite_of(double x) { return PyValue::boolean(std::isfinite(x)); }
// NaN is not below zero, so sqrt(NaN) returns NaN rather than a domain error.
PyResult sqrt_of(double x) { return x < 0.0 ? PyResult(math_domain_error()) : real(std::sqrt(x)); }
PyResult exp_of(double x) { return range_checked(std::exp(x), x); }
PyResult expm1_of(double x) { return range_checked(std::expm1(x), x); }
// Zero and negative arguments are refused; log(inf) gives inf and log(NaN) gives NaN.
PyResult log_of(double x) { return x <= 0.0 ? PyResult(math_domain_error()) : real(std::log(x)); }
// The bound is -1 because log1p(x) is log(1 + x), so log1p(-1) would be minus infinity.
PyResult log1p_of(double x) { return x <= -1.0 ? PyResult(math_domain_error()) : real(std::log1p(x)); }
PyResult erf_of(double x) { return real(std::erf(x)); }
PyResult erfc_of(double x) { return real(std::erfc(x)); }
PyResult lgamma_of(double x) { return real_or_error(math_lgamma(x)); }

// A NaN argument passes every "x < bound" test and gives NaN; only asin and
// acos test "not |x| <= 1" and so refuse it. The table is searched in order;
// the functions bodies call lead it.
constexpr MathEntry kFunctions[] = {
    {"isfinite", isfinite_of},
    {"isnan", [](double x) { return PyResult(PyValue::boolean(std::isnan(x))); }},
    {"isinf", [](double x) { return PyResult(PyValue::boolean(std::isinf(x))); }},
    {"sqrt", sqrt_of},
    {"exp", exp_of},
    {"expm1", expm1_of},
    {"log", log_of},
    {"log2", [](double x) { return x <= 0.0 ? PyResult(math_domain_error()) : real(std::log2(x)); }},
    {"log10", [](double x) { return x <= 0.0 ? PyResult(math_domain_error()) : real(log10_parts(x)); }},
    {"log1p", log1p_of},
    {"sin", [](double x) { return std::isinf(x) ? PyResult(math_domain_error()) : real(std::sin(x)); }},
    {"cos", [](double x) { return std::isinf(x) ? PyResult(math_domain_error()) : real(std::cos(x)); }},
    {"tan", [](double x) { return std::isinf(x) ? PyResult(math_domain_error()) : real(std::tan(x)); }},
    {"asin", [](double x) { return !(std::fabs(x) <= 1.0) ? PyResult(math_domain_error()) : real(std::asin(x)); }},
    {"acos", [](double x) { return !(std::fabs(x) <= 1.0) ? PyResult(math_domain_error()) : real(std::acos(x)); }},
    {"atan", [](double x) { return real(std::atan(x)); }},
    {"sinh", [](double x) { return range_checked(std::sinh(x), x); }},
    {"cosh", [](double x) { return range_checked(std::cosh(x), x); }},
    {"tanh", [](double x) { return real(std::tanh(x)); }},
    {"asinh", [](double x) { return real(std::asinh(x)); }},
    {"acosh", [](double x) { return x < 1.0 ? PyResult(math_domain_error()) : real(std::acosh(x)); }},
    {"atanh", [](double x) { return std::fabs(x) >= 1.0 ? PyResult(math_domain_error()) : real(std::atanh(x)); }},
    {"erf", erf_of},
    {"erfc", erfc_of},
    {"gamma", [](double x) { return real_or_error(math_gamma(x)); }},
    {"lgamma", lgamma_of},
    {"fabs", [](double x) { return real(std::fabs(x)); }},
    {"floor", [](double x) { return round_double(Rounding::Floor, x); }},
    {"ceil", [](double x) { return round_double(Rounding::Ceil, x); }},
    {"trunc", [](double x) { return round_double(Rounding::Trunc, x); }},
    {"radians", [](double x) { return real(x * 0.017453292519943295); }},
    {"degrees", [](double x) { return real(x * 57.29577951308232); }},
};

// Every table name has 3 to 8 characters, so the length test rejects only names that the linear
// search would not find anyway.
const MathEntry* find_function(std::string_view name) {
  if (name.size() < 3 || name.size() > 8) return nullptr;
  for (const MathEntry& e : kFunctions)
    if (e.name == name) return &e;
  return nullptr;
}

// A function of a double applied to a value by the float conversion, whose
// error is the call's.
template <MathFn F>
PyResult apply(const PyValue& x) {
  // A failed conversion returns before F runs, just as it does in py_math_call.
  QV_TRY(double v, py_to_float(x));
  return F(v);
}

}  // namespace

// The ValueError returned by the domain checks in this module and by gamma.
PyError math_domain_error() { return PyError::value("math domain error"); }

// For example, exp(1000) gives inf from a finite argument, which becomes Overflow. sinh(-inf)
// gives -inf from an infinite argument and is returned as it is.
Result<double> math_check_range(double r, bool arg_finite) {
  if (arg_finite && std::isnan(r)) return math_domain_error();
  if (arg_finite && std::isinf(r)) return PyError::overflow();
  return r;
}

PyResult py_math_call(std::string_view name, const PyValue& x) {
  // Big integers under a log name are tried before any conversion. bigint_log gives nothing within
  // the double range, and the value then takes the ordinary path below.
  if (x.is(Kind::BigInt) && is_log_name(name)) {
    if (auto r = bigint_log(name, x.bigint())) return std::move(*r);
  }
  // Integers are already whole and return unchanged, and a Fraction rounds exactly. Any other kind
  // is converted to a double and reaches the table's floor, ceil or trunc entry.
  if (auto mode = rounding_named(name)) {
    if (x.is(Kind::Int) || x.is(Kind::BigInt)) return x;
    if (x.is(Kind::Fraction)) return round_rational(*mode, x.fraction());
  }
  // The conversion happens before the lookup, so an unknown name with a non-numeric argument
  // reports the conversion error, not Unsupported.
  QV_TRY(double v, py_to_float(x));
  const MathEntry* fn = find_function(name);
  if (!fn) return PyError::unsupported("math." + std::string(name));
  return fn->fn(v);
}

PyResult py_math_isfinite(const PyValue& x) { return apply<isfinite_of>(x); }
PyResult py_math_sqrt(const PyValue& x) { return apply<sqrt_of>(x); }
PyResult py_math_exp(const PyValue& x) { return apply<exp_of>(x); }
PyResult py_math_expm1(const PyValue& x) { return apply<expm1_of>(x); }
PyResult py_math_log1p(const PyValue& x) { return apply<log1p_of>(x); }
PyResult py_math_erf(const PyValue& x) { return apply<erf_of>(x); }
PyResult py_math_erfc(const PyValue& x) { return apply<erfc_of>(x); }
PyResult py_math_lgamma(const PyValue& x) { return apply<lgamma_of>(x); }
// The natural log of a big integer beyond the double range is taken from its
// bits, as py_math_call takes it.
PyResult py_math_log(const PyValue& x) {
  // Of the bound entries, only py_math_log tries the big-integer path. An integer within the
  // double range falls through to log_of.
  if (x.is(Kind::BigInt)) {
    if (auto r = bigint_log("log", x.bigint())) return std::move(*r);
  }
  return apply<log_of>(x);
}

}  // namespace qv
