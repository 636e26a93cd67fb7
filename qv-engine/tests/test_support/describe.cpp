/*
 * Turns runtime values and results into plain text for the tests' tables. describe switches on the
 * value's kind and, for lists, tuples, sets and dicts, calls itself on each member through
 * describe_items and describe_dict, so nested values keep their kind marks such as "big:" or ".0".
 * wrap puts the bracket texts around an inner text. show uses the runtime's repr for a success and
 * describe for an error, and as_double gives a float result's double or NaN.
 */
#include "test_support/describe.hpp"

#include <gmpxx.h>

#include <charconv>
#include <limits>

#include "py/distance.hpp"
#include "py/repr.hpp"

namespace qv::test_support {

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on literal + string.
std::string wrap(const char* open, const std::string& inner, const char* close) {
  std::string s(open);
  s.append(inner).append(close);
  return s;
}

std::string describe_items(const PyVec& xs) {
  std::string s;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    if (i) s += ", ";
    s += describe(xs[i]);
  }
  return s;
}

std::string describe_dict(const PyPairs& items) {
  std::string s;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) s += ", ";
    s += describe(items[i].first);
    s += ": ";
    s += describe(items[i].second);
  }
  return wrap("{", s, "}");
}

}  // namespace

// to_chars gives the shortest text that reads back as d. ".0" is added only when that text has no
// '.', 'e', 'n' or 'i', so 1.0 becomes "1.0", while "1e+20", "inf" and "nan" stay as they are.
std::string describe_float(double d) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  std::string s(buf, r.ptr);
  if (s.find_first_of(".eni") == std::string::npos) s += ".0";
  return s;
}

std::string describe(const PyValue& v) {
  switch (v.kind()) {
    case Kind::None: return "None";
    case Kind::Bool: return v.as_bool() ? "True" : "False";
    case Kind::Int: return std::to_string(v.as_int());
    case Kind::BigInt: return wrap("big:", v.bigint().get_str(), "");
    case Kind::Float: return describe_float(v.as_float());
    case Kind::Complex: return wrap("complex(", describe_float(v.re()) + ", " + describe_float(v.im()), ")");
    case Kind::Fraction:
      return wrap("Fraction(", v.fraction().get_num().get_str() + ", " + v.fraction().get_den().get_str(), ")");
    case Kind::Str: return wrap("'", v.str(), "'");
    case Kind::List: return wrap("[", describe_items(v.list().items), "]");
    // A one-item tuple ends in ",)", as "(1,)", so that it does not read as a bare value in
    // brackets.
    case Kind::Tuple: return wrap("(", describe_items(v.tuple().items), v.tuple().items.size() == 1 ? ",)" : ")");
    // An empty set is written "set()", since "{}" would read as an empty dict.
    case Kind::Set: return v.set().items.empty() ? "set()" : wrap("{", describe_items(v.set().items), "}");
    case Kind::Dict: return describe_dict(v.dict().items);
    default: return "<object>";
  }
}

std::string describe(const PyError& e) {
  std::string s = error_kind_name(e.kind);
  if (e.carries_text()) s.append(": ").append(e.text);
  return s;
}

std::string show(const PyResult& r) { return r.ok() ? py_repr(r.value()) : describe(r.error()); }

double as_double(const PyResult& r) {
  return r.ok() && r.value().is(Kind::Float) ? r.value().as_float() : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace qv::test_support
