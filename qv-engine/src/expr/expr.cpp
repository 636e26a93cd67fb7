/*
 * Implements Expr's function names, the deep copy of Power, whose operands are owned through
 * unique_ptr, and structural equality. Equality compares the variant alternatives and recurses
 * through child vectors and pointers.
 */
#include "expr/expr.hpp"

namespace qv {

namespace {

// Indexed by the ExprFunc value, so the order must match the enum; both Lambert W branches map to
// "LambertW".
constexpr std::string_view kFuncNames[] = {
    "sin", "cos", "tan", "asin", "acos", "atan", "exp", "expm1", "log", "log1p", "Abs",
    "sinh", "cosh", "tanh", "LambertW", "LambertW",
};

bool same(const Expr::Number& a, const Expr::Number& b) { return a.value == b.value; }
bool same(const Expr::Rational& a, const Expr::Rational& b) { return a.num == b.num && a.den == b.den; }
bool same(const Expr::Complex& a, const Expr::Complex& b) { return a.re == b.re && a.im == b.im; }
bool same(const Expr::Symbol& a, const Expr::Symbol& b) { return a.name == b.name; }
bool same(const Expr::Sum& a, const Expr::Sum& b) { return a.terms == b.terms; }
bool same(const Expr::Product& a, const Expr::Product& b) { return a.factors == b.factors; }
bool same(const Expr::Power& a, const Expr::Power& b) {
  return *a.base == *b.base && *a.exponent == *b.exponent;
}
bool same(const Expr::Call& a, const Expr::Call& b) { return a.func == b.func && a.args == b.args; }

}  // namespace

std::string_view expr_func_name(ExprFunc f) { return kFuncNames[static_cast<std::size_t>(f)]; }

Expr::Power::Power(Expr b, Expr e)
    : base(std::make_unique<Expr>(std::move(b))), exponent(std::make_unique<Expr>(std::move(e))) {}

Expr::Power::Power(const Power& o)
    : base(std::make_unique<Expr>(*o.base)), exponent(std::make_unique<Expr>(*o.exponent)) {}

Expr::Power& Expr::Power::operator=(const Power& o) {
  // Builds a deep copy first and then move-assigns it, so the old operands are released only after
  // the copy succeeds.
  if (this != &o) *this = Power(o);
  return *this;
}

Expr::Power::~Power() = default;

bool operator==(const Expr& a, const Expr& b) {
  // Matching indices first guarantees that the std::get below names the alternative b actually
  // holds.
  if (a.node_.index() != b.node_.index()) return false;
  return std::visit(
      [&b](const auto& x) { return same(x, std::get<std::decay_t<decltype(x)>>(b.node_)); }, a.node_);
}

}  // namespace qv
