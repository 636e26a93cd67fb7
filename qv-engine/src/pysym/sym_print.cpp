/*
 * Renders expressions as text with Python-style operators. Rationals print as n or n/d. Sums are
 * re-sorted by print_order_less, and a negative term's sign becomes a " - " joiner. Products are
 * split by sym_split_coeff into a signed coefficient, numerator factors, and denominator factors;
 * a factor with a negative exponent is inverted into the denominator. Powers use sqrt(...) and
 * 1/... forms for the exponents 1/2, -1 and -1/2.
 */
#include "pysym/sym_print.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "pysym/sym_arith.hpp"
#include "pysym/sym_pow.hpp"

namespace qv {

namespace {

std::string decimal(const mpz_class& z) { return z.get_str(10); }

// The parts joined. Appending (rather than chaining operator+) also keeps
// GCC 12 from a false -Wrestrict warning on temporary strings.
std::string cat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

std::string paren(const std::string& s) { return cat({"(", s, ")"}); }

std::string rational_text(const mpq_class& q) {
  if (q.get_den() == 1) return decimal(q.get_num());
  return cat({decimal(q.get_num()), "/", decimal(q.get_den())});
}

std::string wrapped_if_sum(const Sym& e) {
  return e.is(SymKind::Add) ? paren(sym_print(e)) : sym_print(e);
}

std::string sum_text(const Sym& e) {
  // The terms are copied so the display order leaves the stored canonical order untouched. The
  // stable sort keeps canonical order among terms of equal rank. front() assumes at least one
  // term.
  std::vector<Sym> terms = e.terms();
  std::stable_sort(terms.begin(), terms.end(), print_order_less);
  std::string out = sym_print(terms.front());
  for (std::size_t i = 1; i < terms.size(); ++i) {
    const std::string t = sym_print(terms[i]);
    // For example, the terms x and -2*y print as "x - 2*y".
    if (!t.empty() && t.front() == '-') {
      out += " - ";
      out.append(t, 1);
    } else {
      out += " + ";
      out += t;
    }
  }
  return out;
}

// base^(-exponent) of a factor with a negative exponent, as the denominator
// shows it. sym_pow cannot grow a stored power here; should it refuse, the
// plain power is shown.
Sym inverted(const Sym& factor) {
  // For example, x**(-2) becomes x**2 and is shown in the denominator.
  const Sym positive = sym_rat(-factor.exponent().rational());
  auto p = sym_pow(factor.base(), positive);
  return p ? std::move(p).value() : make_pow(factor.base(), positive);
}

std::string product_text(const Sym& e) {
  const auto [coeff, rest] = sym_split_coeff(e);
  const std::vector<Sym> factors = rest.is(SymKind::Mul) ? rest.terms() : std::vector<Sym>{rest};
  std::vector<Sym> num, den;
  for (const Sym& f : factors) {
    if (f.is(SymKind::Pow) && sym_is_negative(f.exponent()))
      den.push_back(inverted(f));
    else
      num.push_back(f);
  }
  const mpz_class p = abs(coeff.get_num());
  std::vector<std::string> num_texts, den_texts;
  // The coefficient's absolute value is printed unless it is 1 and other numerator factors exist.
  // So a coefficient of 1/2 on x prints "x/2", and 1/x prints "1/x".
  if (!(p == 1 && !num.empty())) num_texts.push_back(decimal(p));
  for (const Sym& f : num) num_texts.push_back(wrapped_if_sum(f));
  if (coeff.get_den() != 1) den_texts.push_back(decimal(coeff.get_den()));
  for (const Sym& f : den) den_texts.push_back(wrapped_if_sum(f));

  auto join = [](const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i) out += "*";
      out += parts[i];
    }
    return out;
  };
  std::string out = sgn(coeff) < 0 ? "-" : "";
  out += join(num_texts);
  // Two or more denominator parts are wrapped, as in "x/(2*y)".
  if (den_texts.size() == 1) out += cat({"/", den_texts.front()});
  if (den_texts.size() > 1) out += cat({"/(", join(den_texts), ")"});
  return out;
}

bool base_needs_parens(const Sym& b) {
  switch (b.kind()) {
    case SymKind::Add:
    case SymKind::Mul:
    case SymKind::Pow: return true;
    // Negative or fractional Rational bases are wrapped, as in (1/2)**x and (-2)**x.
    case SymKind::Rational: return sgn(b.rational()) < 0 || b.rational().get_den() != 1;
    default: return false;
  }
}

bool exponent_needs_parens(const Sym& x) {
  switch (x.kind()) {
    case SymKind::Pi:
    case SymKind::E:
    case SymKind::Symbol: return false;
    default: return true;  // sums, products, powers, functions, zoo, nan
  }
}

std::string power_text(const Sym& e) {
  const Sym& b = e.base();
  const Sym& x = e.exponent();
  const std::string base = base_needs_parens(b) ? paren(sym_print(b)) : sym_print(b);
  if (x.is(SymKind::Rational)) {
    // sqrt supplies its own parentheses, so the raw base is used, not the wrapped one.
    if (sym_is_rational_value(x, 1, 2)) return cat({"sqrt(", sym_print(b), ")"});
    if (sym_is_rational_value(x, -1, 1)) return cat({"1/", base});
    if (sym_is_rational_value(x, -1, 2)) return cat({"1/sqrt(", sym_print(b), ")"});
    // Positive integer exponents print bare; others print in parentheses, as in x**(3/2) or
    // x**(-3).
    if (sym_is_positive_integer(x)) return cat({base, "**", sym_print(x)});
    return cat({base, "**", paren(sym_print(x))});
  }
  return cat({base, "**", exponent_needs_parens(x) ? paren(sym_print(x)) : sym_print(x)});
}

}  // namespace

// A symbol counts 1, a symbol to a Rational power counts its exponent, and a product sums the
// degrees of its factors, so 3*x**2*y has degree 3. Everything else counts 0.
mpq_class print_degree(const Sym& term) {
  switch (term.kind()) {
    case SymKind::Symbol: return 1;
    case SymKind::Pow:
      if (term.base().is(SymKind::Symbol) && term.exponent().is(SymKind::Rational)) return term.exponent().rational();
      return 0;
    case SymKind::Mul: {
      mpq_class d(0);
      for (const Sym& f : term.terms()) d += print_degree(f);
      return d;
    }
    default: return 0;
  }
}

// Higher degree comes first. At equal degree a non-Rational precedes a Rational, so x**2 + x + 1
// prints in that order.
bool print_order_less(const Sym& a, const Sym& b) {
  const int c = cmp(print_degree(a), print_degree(b));
  if (c != 0) return c > 0;
  return !a.is(SymKind::Rational) && b.is(SymKind::Rational);
}

std::string sym_print(const Sym& e) {
  switch (e.kind()) {
    case SymKind::Rational: return rational_text(e.rational());
    case SymKind::Pi: return "pi";
    case SymKind::E: return "E";
    case SymKind::Symbol: return e.name();
    case SymKind::Zoo: return "zoo";
    case SymKind::Nan: return "nan";
    case SymKind::Function: return cat({sym_func_name(e.func()), "(", sym_print(e.arg()), ")"});
    case SymKind::Add: return sum_text(e);
    case SymKind::Mul: return product_text(e);
    case SymKind::Pow: return power_text(e);
  }
  return {};
}

}  // namespace qv
