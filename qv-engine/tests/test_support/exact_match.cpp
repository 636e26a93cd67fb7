/*
 * Compares runtime values exactly and spells them out when a match fails. same_value first asks
 * for equal kinds and then compares payloads, going member by member through lists, tuples and
 * sets with same_items. exact_text names each kind in its text and goes through members with
 * items_text. result_is is the predicate-format function behind EXPECT_OUTCOME: it checks a result
 * against an expected value or error and, on a mismatch, reports both through exact_text.
 */
#include "test_support/exact_match.hpp"

#include <gmpxx.h>

#include <cmath>
#include <cstring>
#include <sstream>

namespace qv::test_support {

namespace {

// Any NaN matches any NaN. Other values are compared byte for byte, so 0.0 and -0.0 differ by
// their sign bit.
bool same_double(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
  return std::memcmp(&x, &y, sizeof x) == 0;
}

// Members are compared in stored order, so for sets two orders of the same members do not match.
bool same_items(const PyVec& x, const PyVec& y) {
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (!same_value(x[i], y[i])) return false;
  return true;
}

std::string items_text(const PyVec& items, const char* open, const char* close) {
  std::string s = open;
  for (std::size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + exact_text(items[i]);
  return s + close;
}

}  // namespace

bool same_value(const PyValue& x, const PyValue& y) {
  if (x.kind() != y.kind()) return false;
  switch (x.kind()) {
    case Kind::None: return true;
    case Kind::Bool: return x.as_bool() == y.as_bool();
    case Kind::Int: return x.as_int() == y.as_int();
    case Kind::BigInt: return x.bigint() == y.bigint();
    case Kind::Float: return same_double(x.as_float(), y.as_float());
    case Kind::Complex: return same_double(x.re(), y.re()) && same_double(x.im(), y.im());
    case Kind::Fraction: return x.fraction() == y.fraction();
    case Kind::Str: return x.str() == y.str();
    case Kind::List: return same_items(x.list().items, y.list().items);
    case Kind::Tuple: return same_items(x.tuple().items, y.tuple().items);
    case Kind::Set: return same_items(x.set().items, y.set().items);
    default: return false;
  }
}

std::string exact_text(const PyValue& v) {
  std::ostringstream o;
  // Seventeen significant digits are enough to tell any two distinct doubles apart in the message.
  o.precision(17);
  switch (v.kind()) {
    case Kind::None: return "None";
    case Kind::Bool: return v.as_bool() ? "True" : "False";
    case Kind::Int: o << "int " << v.as_int(); break;
    case Kind::BigInt: {
      const auto bits = mpz_sizeinbase(v.bigint().get_mpz_t(), 2);
      // A big int of more than 256 bits is shown by its size only: 10**100 appears as "big int of
      // 333 bits".
      if (bits > 256) return "big int of " + std::to_string(bits) + " bits";
      o << "big int " << v.bigint().get_str();
      break;
    }
    case Kind::Float: o << "float " << v.as_float(); break;
    case Kind::Complex: o << "complex (" << v.re() << ", " << v.im() << ")"; break;
    case Kind::Fraction: o << "Fraction " << v.fraction().get_str(); break;
    case Kind::Str: return "str '" + v.str() + "'";
    case Kind::List: return items_text(v.list().items, "[", "]");
    case Kind::Tuple: return items_text(v.tuple().items, "(", ")");
    case Kind::Set: return "set " + items_text(v.set().items, "{", "}");
    default: o << "value of kind " << int(v.kind());
  }
  return o.str();
}

std::string exact_text(const PyError& e) {
  static const char* names[] = {"Value", "ZeroDivision", "Overflow", "Type", "Key", "Index", "Unsupported", "Other"};
  std::string s = names[int(e.kind)];
  // An error with text is shown as Value("text"), one without text as its kind name alone.
  return e.carries_text() ? s + "(\"" + e.text + "\")" : s;
}

std::string exact_text(const Expected& e) {
  return e.index() == 0 ? exact_text(std::get<0>(e)) : exact_text(std::get<1>(e));
}

std::string exact_text(const PyResult& r) { return r.ok() ? exact_text(r.value()) : exact_text(r.error()); }

::testing::AssertionResult result_is(const char* expr, const char*, const PyResult& r, const Expected& want) {
  // Index 0 of Expected is a value, index 1 an error. A success never matches an expected error,
  // nor a failure an expected value.
  const bool ok = want.index() == 0 ? r.ok() && same_value(r.value(), std::get<0>(want))
                                    : !r.ok() && r.error() == std::get<1>(want);
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << expr << " gave " << exact_text(r) << ", expected " << exact_text(want);
}

}  // namespace qv::test_support
