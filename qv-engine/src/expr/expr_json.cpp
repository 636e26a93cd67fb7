/*
 * Reads expression trees from JSON objects, one deciding key per node, through ExprReader. The
 * reader recurses for lists, powers and calls and counts its own nesting depth. Each public entry
 * point starts a fresh reader at depth zero. Numbers must be finite doubles, but rational and
 * complex parts that are not fall back to defaults instead of failing.
 */
#include "expr/expr_json.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace qv {
namespace {

PyError fail(std::string message) { return PyError::value(std::move(message)); }

constexpr double kE = 2.718281828459045;
constexpr double kPi = 3.141592653589793;

// A JSON number that reads as a finite double.
std::optional<double> finite_number(const JsonValue& v) {
  if (!v.is_number()) return std::nullopt;
  auto d = v.as_double();
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

// Example: a rational [1, "x"] reads as 1/1, because the non-number denominator becomes 1.
double number_or(const JsonValue& v, double fallback) { return finite_number(v).value_or(fallback); }

// Shortest decimal that reads back as `d`, never in exponent form: 2, 0.5.
std::string plain_decimal(double d) {
  char buf[400];
  // Without a precision, to_chars gives the shortest text that reads back as d; 400 bytes hold
  // even the largest double in fixed form, which has 309 integer digits.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::optional<ExprFunc> function_named(std::string_view name) {
  // There is no entry for the lower Lambert W branch: both branches share the JSON name, and call
  // chooses between them from the arguments.
  static constexpr std::pair<std::string_view, ExprFunc> kNames[] = {
      {"sin", ExprFunc::Sin},     {"cos", ExprFunc::Cos},     {"tan", ExprFunc::Tan},
      {"asin", ExprFunc::Asin},   {"acos", ExprFunc::Acos},   {"atan", ExprFunc::Atan},
      {"exp", ExprFunc::Exp},     {"expm1", ExprFunc::Expm1}, {"log", ExprFunc::Log},
      {"log1p", ExprFunc::Log1p}, {"Abs", ExprFunc::Abs},     {"sinh", ExprFunc::Sinh},
      {"cosh", ExprFunc::Cosh},   {"tanh", ExprFunc::Tanh},   {"LambertW", ExprFunc::LambertW},
  };
  for (const auto& [text, f] : kNames)
    if (text == name) return f;
  return std::nullopt;
}

class ExprReader {
 public:
  Result<Expr> node(const JsonValue& v) {
    if (!v.is_object()) return fail("an expression node must be an object");
    // The check comes before the increment, so a root read at depth 0 may have nested nodes down
    // to depth kMaxExprDepth - 1.
    if (depth_ >= kMaxExprDepth) return fail("expression nested too deeply");
    ++depth_;
    auto result = decide(v);
    --depth_;
    return result;
  }

  Result<std::vector<Expr>> list(const JsonValue& v) {
    if (!v.is_array()) return fail("bad list");
    std::vector<Expr> out;
    out.reserve(v.as_array().size());
    for (const JsonValue& item : v.as_array()) {
      QV_TRY(Expr e, node(item));
      out.push_back(std::move(e));
    }
    return out;
  }

 private:
  // The first deciding key wins; every other key is ignored.
  Result<Expr> decide(const JsonValue& v) {
    // Keys are tried in the order n, k, q, c, s, +, *, ^, then f with a. A "k" that is not a
    // string, or a "q" that is not an array, falls through, so {"k": 1, "s": "x"} reads as the
    // symbol x.
    if (const JsonValue* n = v.find("n")) return number(*n);
    if (const JsonValue* k = v.find("k"); k && k->is_string()) return constant(k->as_string());
    if (const JsonValue* q = v.find("q"); q && q->is_array()) return rational(q->as_array());
    if (const JsonValue* c = v.find("c")) return complex(*c);
    if (const JsonValue* s = v.find("s")) {
      if (!s->is_string()) return fail("bad symbol");
      return Expr::symbol(s->as_string());
    }
    if (const JsonValue* terms = v.find("+")) {
      QV_TRY(auto items, list(*terms));
      return Expr::sum(std::move(items));
    }
    if (const JsonValue* factors = v.find("*")) {
      QV_TRY(auto items, list(*factors));
      return Expr::product(std::move(items));
    }
    if (const JsonValue* p = v.find("^")) return power(*p);
    const JsonValue* f = v.find("f");
    const JsonValue* a = v.find("a");
    if (!f || !a) return fail("unknown expression node");
    return call(*f, *a);
  }

  static Result<Expr> number(const JsonValue& n) {
    auto d = finite_number(n);
    if (!d) return fail("bad number");
    return Expr::number(*d);
  }

  static Result<Expr> constant(const std::string& name) {
    if (name == "e") return Expr::number(kE);
    if (name == "pi") return Expr::number(kPi);
    return fail("unknown constant " + name);
  }

  // A missing numerator or denominator has no value: refused rather than
  // read past the list.
  static Result<Expr> rational(const JsonArray& q) {
    if (q.size() < 2) return fail("bad rational");
    // Entries beyond the second are ignored.
    return Expr::rational(number_or(q[0], 0.0), number_or(q[1], 1.0));
  }

  static Result<Expr> complex(const JsonValue& c) {
    if (!c.is_array() || c.as_array().size() < 2) return fail("bad complex");
    const JsonArray& parts = c.as_array();
    return Expr::complex(number_or(parts[0], 0.0), number_or(parts[1], 0.0));
  }

  Result<Expr> power(const JsonValue& p) {
    QV_TRY(auto items, list(p));
    if (items.size() < 2) return fail("bad power");
    // Every item is read and checked, but only the last two become base and exponent, so [a, b, c]
    // is b^c.
    return Expr::power(std::move(items[items.size() - 2]), std::move(items.back()));
  }

  Result<Expr> call(const JsonValue& f, const JsonValue& a) {
    if (!f.is_string()) return fail("unsupported function ");
    const std::string& name = f.as_string();
    auto func = function_named(name);
    if (!func) return fail("unsupported function " + name);
    if (*func == ExprFunc::LambertW) {
      // The branch is settled before the arguments are read; the branch node itself stays in args
      // as the second argument.
      QV_TRY(func, lambert_branch(a));
    }
    QV_TRY(auto args, list(a));
    // Evaluation reads the first argument; a call without one is refused here.
    if (args.empty()) return fail("function " + name + " needs an argument");
    return Expr::call(*func, std::move(args));
  }

  static Result<std::optional<ExprFunc>> lambert_branch(const JsonValue& a) {
    if (!a.is_array() || a.as_array().empty() || a.as_array().size() > 2) return fail("bad LambertW arguments");
    if (a.as_array().size() == 1) return std::optional(ExprFunc::LambertW);
    // The branch must carry a finite "n", and only 0 and -1 are supported, so a branch of 1 fails
    // with "unsupported LambertW branch 1".
    const JsonValue& branch = a.as_array()[1];
    const JsonValue* n = branch.find("n");
    auto k = n ? finite_number(*n) : std::nullopt;
    if (!k) return fail("bad LambertW branch");
    if (*k == 0.0) return std::optional(ExprFunc::LambertW);
    if (*k == -1.0) return std::optional(ExprFunc::LambertWLower);
    return fail("unsupported LambertW branch " + plain_decimal(*k));
  }

  std::size_t depth_ = 0;
};

}  // namespace

Result<Expr> expr_from_json(const JsonValue& node) { return ExprReader().node(node); }

Result<std::vector<Expr>> read_expr_list(const JsonValue& list) { return ExprReader().list(list); }

}  // namespace qv
