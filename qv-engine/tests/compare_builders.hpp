/*
 * Builders here make runtime values (integers, floats, strings, containers, fractions, powers of
 * two) in one short call each. The describe overloads turn a value, an error or a Result into
 * comparable text. describe dispatches on the value's kind and recurses into containers through
 * describe_items. The forward declaration lets describe_items and describe call each other.
 */
#pragma once
// Small builders and a plain describer of runtime values for the comparison
// and container tests. The describer keeps kinds apart (1, 1.0, True) so that
// a table can state an expected value as text.
#include <gmpxx.h>

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "py/value.hpp"

namespace qv::testing {

inline PyValue I(std::int64_t i) { return PyValue::integer(i); }
inline PyValue F(double d) { return PyValue::flt(d); }
inline PyValue B(bool b) { return PyValue::boolean(b); }
inline PyValue S(const char* s) { return py_str_new(s); }
inline PyValue C(double re, double im) { return PyValue::complex(re, im); }
inline PyValue N() { return PyValue::none(); }
inline PyValue L(std::initializer_list<PyValue> xs) { return py_list_new(PyVec(xs)); }
inline PyValue T(std::initializer_list<PyValue> xs) { return py_tuple_new(PyVec(xs)); }
inline PyValue Set(std::initializer_list<PyValue> xs) { return py_set_from_unique(PyVec(xs)); }
inline PyValue D(std::initializer_list<std::pair<PyValue, PyValue>> kv) { return py_dict_new(PyPairs(kv)); }
// canonicalize puts the fraction in lowest terms with the sign on the numerator, so Q(2, -4)
// becomes -1/2.
inline PyValue Q(long n, long d) {
  mpq_class q(n, d);
  q.canonicalize();
  return py_fraction_new(q);
}
// mpz_ui_pow_ui computes the power exactly, so pow2(64) is 18446744073709551616 and is never
// clipped to 64 bits.
inline mpz_class pow2(unsigned long e) {
  mpz_class z;
  mpz_ui_pow_ui(z.get_mpz_t(), 2, e);
  return z;
}
// 2**e + plus, as an int or a big int.
inline PyValue P2(unsigned long e, long plus = 0) { return py_int_from_bigint(pow2(e) + plus); }

// Without a format argument, to_chars writes the shortest text that reads back to the same double.
// 1.0 is written as "1", so ".0" is appended to give "1.0". Texts such as "1e+16", "inf" and "nan"
// already contain one of '.', 'e', 'n' or 'i', so they are left alone.
inline std::string describe_float(double d) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  std::string s(buf, r.ptr);
  if (s.find_first_of(".eni") == std::string::npos) s += ".0";
  return s;
}

inline std::string describe(const PyValue& v);

// Built by appending: GCC 12 warns falsely (-Wrestrict) on literal + string.
inline std::string wrap(const char* open, const std::string& inner, const char* close) {
  std::string s(open);
  s.append(inner).append(close);
  return s;
}

// Items are joined with ", ". An empty vector gives an empty string.
inline std::string describe_items(const PyVec& xs) {
  std::string s;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    if (i) s += ", ";
    s += describe(xs[i]);
  }
  return s;
}

inline std::string describe(const PyValue& v) {
  switch (v.kind()) {
    case Kind::None: return "None";
    case Kind::Bool: return v.as_bool() ? "True" : "False";
    case Kind::Int: return std::to_string(v.as_int());
    // The "big:" prefix keeps a big integer apart from a small integer of the same value.
    case Kind::BigInt: return wrap("big:", v.bigint().get_str(), "");
    case Kind::Float: return describe_float(v.as_float());
    case Kind::Complex: return wrap("complex(", describe_float(v.re()) + ", " + describe_float(v.im()), ")");
    case Kind::Fraction:
      return wrap("Fraction(", v.fraction().get_num().get_str() + ", " + v.fraction().get_den().get_str(), ")");
    case Kind::Str: return wrap("'", v.str(), "'");
    case Kind::List: return wrap("[", describe_items(v.list().items), "]");
    // A one-element tuple gets a trailing comma, as in "(1,)", so it is not read as a bare
    // parenthesized value.
    case Kind::Tuple: return wrap("(", describe_items(v.tuple().items), v.tuple().items.size() == 1 ? ",)" : ")");
    // An empty set is written "set()" because "{}" would read as an empty dict.
    case Kind::Set: return v.set().items.empty() ? "set()" : wrap("{", describe_items(v.set().items), "}");
    // Pairs are written in the dict's stored order, with each key and value described recursively.
    case Kind::Dict: {
      std::string s;
      for (std::size_t i = 0; i < v.dict().items.size(); ++i) {
        if (i) s += ", ";
        s += describe(v.dict().items[i].first);
        s += ": ";
        s += describe(v.dict().items[i].second);
      }
      return wrap("{", s, "}");
    }
    // Any other kind is described as "<object>".
    default: return "<object>";
  }
}

inline std::string describe(const PyError& e) {
  // The table is indexed by the error kind's integer value, so its order follows the order of that
  // enum's enumerators.
  static const char* const names[] = {"Value", "ZeroDivision", "Overflow", "Type", "Key", "Index", "Unsupported", "Other"};
  std::string s = names[int(e.kind)];
  if (e.carries_text()) s.append(": ").append(e.text);
  return s;
}

template <class T>
std::string describe(const Result<T>& r) {
  // A failed Result is described by its error, for example "ZeroDivision: ...". A successful one
  // is described by its value.
  if (!r.ok()) return describe(r.error());
  return describe(r.value());
}

}  // namespace qv::testing
