#include <optional>

#include "py/compare.hpp"
#include "py/convert.hpp"

namespace qv {

namespace {

// One container level of an equality walk. Past the depth limit the whole
// walk answers false at once: a set tries each member against several others,
// so letting the other branches of a self-containing structure run down to
// the limit again would take exponential time.
constinit thread_local int t_open_levels = 0;
constinit thread_local bool t_abandoned = false;

class EqLevel {
 public:
  EqLevel() { ++t_open_levels; }
  ~EqLevel() {
    if (--t_open_levels == 0) t_abandoned = false;
  }
  EqLevel(const EqLevel&) = delete;
  EqLevel& operator=(const EqLevel&) = delete;
  bool give_up() {
    if (depth_.too_deep()) t_abandoned = true;
    return t_abandoned;
  }

 private:
  DepthScope depth_;
};

bool contains_equal(const PyVec& items, const PyValue& x) {
  for (const PyValue& y : items)
    if (py_eq(x, y)) return true;
  return false;
}

bool sequences_equal(const PyValue& a, const PyValue& b, const PyVec& x, const PyVec& y) {
  if (x.size() != y.size()) return false;
  EqLevel level;
  if (level.give_up()) return false;
  ReadScope ra(a), rb(b);
  for (std::size_t i = 0; i < x.size(); ++i)
    if (!py_eq(x[i], y[i])) return false;
  return true;
}

bool sets_equal(const PyValue& a, const PyValue& b) {
  if (a.set().items.size() != b.set().items.size()) return false;
  EqLevel level;
  if (level.give_up()) return false;
  ReadScope ra(a), rb(b);
  for (const PyValue& x : a.set().items)
    if (!contains_equal(b.set().items, x)) return false;
  return true;
}

// Order of the pairs does not matter.
bool dicts_equal(const PyValue& a, const PyValue& b) {
  if (a.dict().items.size() != b.dict().items.size()) return false;
  EqLevel level;
  if (level.give_up()) return false;
  ReadScope ra(a), rb(b);
  for (const auto& [k, v] : a.dict().items) {
    bool found = false;
    for (const auto& [k2, v2] : b.dict().items)
      if (py_eq(k, k2) && py_eq(v, v2)) { found = true; break; }
    if (!found) return false;
  }
  return true;
}

bool numbers_equal(const PyValue& a, const PyValue& b) {
  if (a.is(Kind::Complex) || b.is(Kind::Complex)) {
    const auto x = py_to_complex(a);
    const auto y = py_to_complex(b);
    if (x && y) return x->first == y->first && x->second == y->second;
  }
  if (a.is(Kind::BigInt) || a.is(Kind::Fraction) || b.is(Kind::BigInt) || b.is(Kind::Fraction)) {
    const auto o = py_cmp_float_exact(a, b);
    return o.ok() && o.value() == Ordering::Equal;
  }
  if (is_small_int(a) && is_small_int(b)) return a.small_int() == b.small_int();
  if (is_small_int_or_float(a) && is_small_int_or_float(b))
    return py_to_float(a).value() == py_to_float(b).value();  // NaN is never equal
  return false;
}

bool general_equal(const PyValue& a, const PyValue& b) {
  if (b.is(Kind::Mpf)) return mpf_cmp_values(a, b) == Ordering::Equal;
  if (a.is(Kind::Poly) || b.is(Kind::Poly)) return false;
  // Numbers meet symbolic expressions as exact expressions.
  if (a.is(Kind::Sym) || b.is(Kind::Sym)) return sym_equal(a, b);
  if (a.is(Kind::Dict) && b.is(Kind::Dict)) return dicts_equal(a, b);
  return numbers_equal(a, b);
}

}  // namespace

// Functions, patterns and matches are never equal, not even to themselves.
bool py_eq(const PyValue& a, const PyValue& b) {
  switch (a.kind()) {
    case Kind::None: return b.is_none();
    // Two copies of one str (a body's constant key) need no byte compare.
    case Kind::Str: return b.is(Kind::Str) && (a.object() == b.object() || a.str() == b.str());
    case Kind::List: return b.is(Kind::List) && sequences_equal(a, b, a.list().items, b.list().items);
    case Kind::Tuple: return b.is(Kind::Tuple) && sequences_equal(a, b, a.tuple().items, b.tuple().items);
    case Kind::Set: return b.is(Kind::Set) && sets_equal(a, b);
    case Kind::Poly: return poly_equal(a, b);
    case Kind::Mpf: return mpf_cmp_values(a, b) == Ordering::Equal;
    default: return general_equal(a, b);
  }
}

}  // namespace qv
