/*
 * Builds PyValue payloads and keeps per-thread reuse pools for tuple and dict payloads. Each
 * constructor allocates a payload and hands it to PyValue::adopt, which sets its count to one.
 * When the last reference goes, destroy calls the payload's dispose, and tuples and dicts give
 * theirs back to the thread's pool. The write guard for lists, dicts and sets is kept here too,
 * along with the recursion error.
 */
#include "py/value.hpp"

#include <cmath>

#include "py/convert.hpp"
#include "py/payload_pool.hpp"
#include "text/unicode.hpp"

namespace qv {

void PyValue::destroy(Object* obj) noexcept { obj->dispose(); }

namespace {

constinit thread_local PayloadPool<TupleObj> t_tuple_pool;
constinit thread_local PayloadPool<DictObj> t_dict_pool;

// Closes both pools when the thread ends. Made when the thread first keeps
// a payload, so that it outlives every value made after it.
struct PoolCloser {
  ~PoolCloser() {
    t_tuple_pool.close();
    t_dict_pool.close();
  }
};

void keep_pools_until_thread_exit() {
  // A function-local thread_local, built on the first call in each thread; its destructor closes
  // both pools when that thread exits.
  thread_local PoolCloser closer;
  (void)closer;
}

}  // namespace

void TupleObj::dispose() noexcept {
  keep_pools_until_thread_exit();
  t_tuple_pool.give_back(this);
}

void DictObj::dispose() noexcept {
  keep_pools_until_thread_exit();
  t_dict_pool.give_back(this);
}

PyValue py_tuple_with_room(std::size_t n) {
  TupleObj* o = t_tuple_pool.take();
  o->items.reserve(n);
  return PyValue::adopt(Kind::Tuple, o);
}

PyValue py_dict_with_room(std::size_t n) {
  DictObj* o = t_dict_pool.take();
  // The guard is reset so that a payload taken from the pool starts with no readers and no write
  // open.
  o->guard = {};
  o->items.reserve(n);
  return PyValue::adopt(Kind::Dict, o);
}

PyValue py_none() { return PyValue::none(); }
PyValue py_bool(bool b) { return PyValue::boolean(b); }
PyValue py_int_value(std::int64_t i) { return PyValue::integer(i); }
PyValue py_float_value(double d) { return PyValue::flt(d); }
PyValue py_complex_value(double re, double im) { return PyValue::complex(re, im); }

PyValue py_str_new(std::string_view text) {
  auto* o = new StrObj;
  if (utf8_valid(text))
    o->text.assign(text);
  else
    o->text = utf8_sanitize(text);
  return PyValue::adopt(Kind::Str, o);
}

PyValue py_list_new(PyVec items) {
  auto* o = new ListObj;
  o->items = std::move(items);
  return PyValue::adopt(Kind::List, o);
}

PyValue py_tuple_new(PyVec items) {
  auto* o = new TupleObj;
  o->items = std::move(items);
  return PyValue::adopt(Kind::Tuple, o);
}

PyValue py_dict_new(PyPairs pairs) {
  auto* o = new DictObj;
  o->items = std::move(pairs);
  return PyValue::adopt(Kind::Dict, o);
}

PyValue py_set_from_unique(PyVec items) {
  auto* o = new SetObj;
  o->items = std::move(items);
  return PyValue::adopt(Kind::Set, o);
}

PyValue py_list_of_floats(const std::vector<double>& xs) {
  PyVec items;
  items.reserve(xs.size());
  for (double x : xs) items.push_back(PyValue::flt(x));
  return py_list_new(std::move(items));
}

PyValue py_int_from_bigint(const mpz_class& v) {
  // A value that fits a signed long is stored inline as Int, so this path never makes a BigInt for
  // such a value.
  if (mpz_fits_slong_p(v.get_mpz_t())) return PyValue::integer(mpz_get_si(v.get_mpz_t()));
  auto* o = new BigIntObj;
  o->v = v;
  return PyValue::adopt(Kind::BigInt, o);
}

PyValue py_fraction_new(mpq_class q) {
  auto* o = new FractionObj;
  o->v = std::move(q);
  return PyValue::adopt(Kind::Fraction, o);
}

PyValue py_function_new(PyFunction fn) {
  auto* o = new FunctionObj;
  o->fn = std::move(fn);
  return PyValue::adopt(Kind::Function, o);
}

PyResult py_int_from_float(double d) {
  if (!std::isfinite(d)) return PyError::unsupported(kBeyond64Bits);
  // 9.2e18 lies just below 2^63 (about 9.223e18), so the cast cannot overflow; it truncates toward
  // zero, e.g. 2.7 gives 2, while 1e19 takes the mpz path.
  if (std::fabs(d) < 9.2e18) return PyValue::integer(static_cast<std::int64_t>(d));
  mpz_class z(d);  // exact for an integral double
  return py_int_from_bigint(z);
}

PyStatus begin_write(const PyValue& v) {
  ContainerGuard* g = container_guard(v);
  // A kind without a guard needs no exclusion, so the write begins with nothing to undo.
  if (!g) return {};
  // An open reader or an open write refuses the change, so a second begin_write on the same
  // container fails until end_write.
  if (g->readers > 0 || g->writing) return PyError::other("container changed while it is being read");
  g->writing = true;
  return {};
}

void end_write(const PyValue& v) {
  // The flag is cleared without a check: each successful begin_write must be paired with exactly
  // one end_write.
  if (ContainerGuard* g = container_guard(v)) g->writing = false;
}

PyError recursion_error() { return PyError::other("maximum recursion depth exceeded"); }

}  // namespace qv
