#pragma once
// Procedure bodies are written as C++ over the runtime: `V` is a value handle
// whose operators call the runtime's operators, so that a body reads close to
// the formula it computes:
//
//   PyResult accumulated_value(const V& P, const V& i, const V& t) {
//     return run_body([&] { return P * pow(1 + i, t); });
//   }
//
// A runtime error inside a body unwinds to `run_body`, which hands it back as
// the PyError of the body's result. Nothing is thrown past `run_body`.
#include <array>
#include <cmath>
#include <concepts>
#include <cstring>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "py/arith.hpp"
#include "py/builtins.hpp"
#include "py/compare.hpp"
#include "py/containers.hpp"
#include "py/convert.hpp"
#include "py/methods.hpp"
#include "py/plain_numbers.hpp"
#include "py/power.hpp"
#include "py/value.hpp"
#include "py/work.hpp"
#include "pymath/math_module.hpp"
#include "pyfmt/format.hpp"

namespace qv::body {

// Carries a runtime error from inside a body to its boundary.
struct Raise {
  PyError error;
};

[[noreturn]] inline void raise(PyError e) { throw Raise{std::move(e)}; }
[[noreturn]] inline void raise_value(std::string text) { raise(PyError::value(std::move(text))); }

// Whether `s` spells `text` up to its final NUL. `text` holds no NUL of its
// own (it was made from such a C string), so the walk stops at the first
// byte that differs and never reads past the end of `s`.
inline bool holds_text(const std::string& text, const char* s) {
  const char* t = text.c_str();
  for (;; ++t, ++s) {
    if (*t != *s) return false;
    if (*t == '\0') return true;
  }
}

// The slot of constant_str for the text at `s`. The texts of one body lie
// next to each other, a few bytes apart: the slot comes from all the bits of
// the address, so that they do not share one.
struct ConstantStrSlot {
  const char* text = nullptr;
  PyValue str;
};
inline ConstantStrSlot& constant_str_slot(const char* s) {
  static constexpr std::size_t kSlots = 256;
  thread_local std::array<ConstantStrSlot, kSlots> slots;
  return slots[(reinterpret_cast<std::uintptr_t>(s) * 0x9E3779B97F4A7C15ULL) >> 56];
}

// The str of a constant text written in a body ("AV", a message): the same
// text passed again, from the same place, gives the same shared str instead
// of a new one. The text is compared too, so a buffer reused for another text
// gets a str of its own. Strs are never changed in place, so sharing one is
// not seen; values never cross threads, so each thread keeps its own.
inline PyValue constant_str(const char* s) {
  ConstantStrSlot& slot = constant_str_slot(s);
  if (slot.text == s && holds_text(slot.str.str(), s)) return slot.str;
  PyValue fresh = py_str_new(s);
  slot.text = s;
  slot.str = fresh;
  return fresh;
}

// constant_str of a text in a char array, as a string literal is: when the
// slot holds this address and a str of the array's N - 1 chars, they are
// compared as one block of a size known here, without the walk to the NUL.
// Anything else (a buffer whose text is shorter than the array, a slot
// taken by another text) is left to the general form, which may still find
// the slot's str.
template <std::size_t N>
inline PyValue literal_str(const char (&s)[N]) {
  static_assert(N >= 1, "a C string holds at least its NUL");
  const ConstantStrSlot& slot = constant_str_slot(s);
  if (slot.text == s) {
    const std::string& kept = slot.str.str();
    // The kept text's own NUL is compared as well: a buffer whose last char
    // is no NUL never matches here.
    if (kept.size() == N - 1 && std::memcmp(kept.c_str(), s, N) == 0) return slot.str;
  }
  return constant_str(static_cast<const char*>(s));
}

class V {
 public:
  V() = default;
  V(PyValue v) : v_(std::move(v)) {}
  V(double d) : v_(PyValue::flt(d)) {}
  V(int i) : v_(PyValue::integer(i)) {}
  V(long i) : v_(PyValue::integer(i)) {}
  V(long long i) : v_(PyValue::integer(i)) {}
  // A string literal as its shared str (literal_str, constant_str). A pointer is
  // constrained to be exactly one, so that an array prefers the form that
  // knows its length.
  template <std::size_t N>
  V(const char (&s)[N]) : v_(literal_str(s)) {}
  template <class P>
    requires std::same_as<P, const char*> || std::same_as<P, char*>
  V(P s) : v_(constant_str(static_cast<const char*>(s))) {}
  V(std::string_view s) : v_(py_str_new(s)) {}
  // bool is not implicit: an int literal must never turn into a bool.
  static V boolean(bool b) { return V(PyValue::boolean(b)); }

  const PyValue& get() const { return v_; }
  PyValue take() && { return std::move(v_); }
  Kind kind() const { return v_.kind(); }

  V operator[](const V& key) const;
  explicit operator bool() const { return py_truthy(v_); }

 private:
  PyValue v_;
};

// The value of a runtime result, or the raise of its error.
inline V unwrap(PyResult r) {
  if (!r.ok()) raise(std::move(r).error());
  return V(std::move(r).value());
}
template <class T>
T unwrap(Result<T> r) {
  if (!r.ok()) raise(std::move(r).error());
  return std::move(r).value();
}
inline void unwrap(PyStatus s) {
  if (!s.ok()) raise(std::move(s).error());
}

// The operators. A pair of plain numbers (py/plain_numbers.hpp) is computed
// here, as the runtime computes it: the work step counted first, then the
// double step or the comparison. Every other pair, and a division by zero,
// goes through the runtime's operator, which counts the step itself. This
// spares each step of a formula the general dispatch and a PyResult.
namespace detail {
// The raise of a step past the work limit, kept out of the operators'
// inline fast paths.
[[noreturn, gnu::cold, gnu::noinline]] inline void stop_at_work_limit() { raise(work_limit_error()); }
inline void count_step() {
  if (!work_tick_ok()) stop_at_work_limit();
}

using BinaryOp = PyResult (*)(const PyValue&, const PyValue&);

// The runtime's operator on any other pair: out of line, so that the fast
// path of each operator stays small enough to sit in the body.
[[gnu::noinline]] inline V general(BinaryOp op, const V& a, const V& b) { return unwrap(op(a.get(), b.get())); }
[[gnu::noinline]] inline bool general_compare(BinaryOp op, const V& a, const V& b) {
  return unwrap(op(a.get(), b.get())).get().as_bool();
}
}  // namespace detail

inline V operator+(const V& a, const V& b) {
  double x, y;
  if (!plain_float_pair(a.get(), b.get(), x, y)) return detail::general(py_add, a, b);
  detail::count_step();
  return V(x + y);
}
inline V operator-(const V& a, const V& b) {
  double x, y;
  if (!plain_float_pair(a.get(), b.get(), x, y)) return detail::general(py_sub, a, b);
  detail::count_step();
  return V(x - y);
}
inline V operator*(const V& a, const V& b) {
  double x, y;
  if (!plain_float_pair(a.get(), b.get(), x, y)) return detail::general(py_mul, a, b);
  detail::count_step();
  return V(x * y);
}
inline V operator/(const V& a, const V& b) {
  double x, y;
  if (!plain_float_pair(a.get(), b.get(), x, y) || y == 0.0) return detail::general(py_truediv, a, b);
  detail::count_step();
  return V(x / y);
}
inline V operator-(const V& a) {
  if (a.kind() == Kind::Float) return V(-a.get().as_float());
  return unwrap(py_neg(a.get()));
}
// A power counts no step; a plain pair with a float takes the double power.
// A positive finite base to a finite power is the library's power as it
// is, which py_float_pow gives it too, unless the result overflows: every
// other pair of doubles (zero, negative or not finite, an overflow) takes
// py_float_pow's own way.
inline V pow(const V& a, const V& b) {
  double x, y;
  if (!plain_float_pair(a.get(), b.get(), x, y)) return detail::general(py_pow, a, b);
  constexpr double kInf = std::numeric_limits<double>::infinity();
  if (x > 0.0 && x < kInf && std::fabs(y) < kInf) {
    const double r = std::pow(x, y);
    if (r < kInf) return V(r);
  }
  return unwrap(py_float_pow(x, y));
}
inline V abs(const V& a) {
  if (a.kind() == Kind::Float) return V(std::fabs(a.get().as_float()));
  return unwrap(py_abs(a.get()));
}

// Comparisons as the language spells them: a > b is b < a, a != b is not ==.
inline bool operator<(const V& a, const V& b) {
  if (!is_plain_number(a.get()) || !is_plain_number(b.get())) return detail::general_compare(py_less, a, b);
  detail::count_step();
  return plain_less(a.get(), b.get());
}
inline bool operator<=(const V& a, const V& b) {
  if (!is_plain_number(a.get()) || !is_plain_number(b.get())) return detail::general_compare(py_less_equal, a, b);
  detail::count_step();
  return plain_less_equal(a.get(), b.get());
}
inline bool operator>(const V& a, const V& b) { return b < a; }
inline bool operator>=(const V& a, const V& b) { return b <= a; }
inline bool operator==(const V& a, const V& b) { return py_eq(a.get(), b.get()); }
inline bool operator!=(const V& a, const V& b) { return !py_eq(a.get(), b.get()); }

inline V& operator+=(V& a, const V& b) {
  if (is_plain_number(a.get())) return a = a + b;  // a list extends in place instead
  return a = unwrap(py_iadd(a.get(), b.get()));
}
inline V& operator-=(V& a, const V& b) { return a = a - b; }
inline V& operator*=(V& a, const V& b) { return a = a * b; }
inline V& operator/=(V& a, const V& b) { return a = a / b; }

inline V V::operator[](const V& key) const { return unwrap(py_getitem(v_, key.get())); }

// Builtins.
inline V float_(const V& a) { return unwrap(py_float(a.get())); }
inline V int_(const V& a) { return unwrap(py_int(a.get())); }
inline V len(const V& a) { return unwrap(py_len(a.get())); }
inline V sum(const V& a) { return unwrap(py_sum(a.get())); }
inline V sum(const V& a, const V& start) { return unwrap(py_sum(a.get(), start.get())); }
inline V min(std::initializer_list<V> args) {
  PyVec v;
  for (const V& a : args) v.push_back(a.get());
  return unwrap(py_min_max(v, false));
}
inline V max(std::initializer_list<V> args) {
  PyVec v;
  for (const V& a : args) v.push_back(a.get());
  return unwrap(py_min_max(v, true));
}
inline bool contains(const V& container, const V& x) {
  return unwrap(py_contains(container.get(), x.get())).get().as_bool();
}
inline bool is_none(const V& a) { return py_is(a.get(), PyValue::none()); }
// A one-argument function value called with x.
inline V call(const V& f, const V& x) { return unwrap(py_call(f.get(), x.get())); }

// The math module's functions that bodies call, each bound to its own entry,
// with its domain errors and overflows.
inline V sqrt(const V& x) { return unwrap(py_math_sqrt(x.get())); }
inline V exp(const V& x) { return unwrap(py_math_exp(x.get())); }
inline V expm1(const V& x) { return unwrap(py_math_expm1(x.get())); }
inline V log(const V& x) { return unwrap(py_math_log(x.get())); }
inline V log1p(const V& x) { return unwrap(py_math_log1p(x.get())); }
inline V lgamma(const V& x) { return unwrap(py_math_lgamma(x.get())); }
inline V erf(const V& x) { return unwrap(py_math_erf(x.get())); }
inline V erfc(const V& x) { return unwrap(py_math_erfc(x.get())); }
// A bool value: whether x is neither infinite nor NaN.
inline V isfinite(const V& x) { return unwrap(py_math_isfinite(x.get())); }

// receiver.name(args...), e.g. method(outputs, "items").
inline V method(const V& receiver, std::string_view name, std::initializer_list<V> args = {}) {
  PyVec v;
  for (const V& a : args) v.push_back(a.get());
  return unwrap(py_call_method(receiver.get(), name, v));
}
// format(x, spec) as text: the empty spec gives a str's own text, an int's digits.
inline std::string format(const V& x, std::string_view spec) { return unwrap(py_format(x.get(), spec)); }
inline std::int64_t to_i64(const V& a) { return unwrap(py_to_i64(a.get())); }
inline double to_double(const V& a) { return unwrap(py_to_float(a.get())); }

inline V list(std::initializer_list<V> items) {
  PyVec v;
  v.reserve(items.size());
  for (const V& a : items) v.push_back(a.get());
  return V(py_list_new(std::move(v)));
}
inline V tuple(std::initializer_list<V> items) {
  PyValue t = py_tuple_with_room(items.size());
  for (const V& a : items) t.tuple().items.push_back(a.get());
  return V(std::move(t));
}
// A dict of (key, value) pairs, kept in the order given.
inline V dict(std::initializer_list<std::pair<V, V>> items) {
  PyValue d = py_dict_with_room(items.size());
  for (const auto& [k, v] : items) d.dict().items.emplace_back(k.get(), v.get());
  return V(std::move(d));
}
// zip(a, b): a new list of 2-tuples, as long as the shorter operand.
inline V zip(const V& a, const V& b) { return unwrap(py_zip(a.get(), b.get())); }
// a, b = xs: the elements of an iterable as exactly N values, else Value "unpack".
template <std::size_t N>
std::array<V, N> unpack(const V& xs) {
  PyVec items = unwrap(py_collect(xs.get()));
  if (items.size() != N) raise_value("unpack");
  std::array<V, N> out;
  for (std::size_t k = 0; k < N; ++k) out[k] = V(std::move(items[k]));
  return out;
}
// list.append(x): the list grows in place, every copy of it sees x.
inline void append(const V& list, const V& x) { unwrap(py_list_append(list.get(), x.get())); }
inline void setitem(const V& c, const V& k, const V& v) { unwrap(py_setitem(c.get(), k.get(), v.get())); }

// Loops: for (V x : iterate(xs)) ... walks a list live, anything else by snapshot.
class Iteration {
 public:
  explicit Iteration(const V& v) : it_(unwrap(py_iter(v.get()))) { advance(); }
  Iteration& begin() { return *this; }
  std::nullptr_t end() const { return nullptr; }
  bool operator!=(std::nullptr_t) const { return has_; }
  void operator++() { advance(); }
  V operator*() const { return cur_; }

 private:
  void advance() {
    auto n = it_.next();
    has_ = n.has_value();
    if (has_) cur_ = V(std::move(*n));
  }
  PyIter it_;
  V cur_;
  bool has_ = false;
};
inline Iteration iterate(const V& v) { return Iteration(v); }

// The boundary of a body: its value, or the error it raised.
template <class F>
PyResult run_body(F&& f) noexcept {
  try {
    return std::forward<F>(f)().get();
  } catch (Raise& r) {
    return std::move(r.error);
  } catch (const std::bad_alloc&) {
    return PyError::other("out of memory");
  }
}

// A function value from a C++ callable over handles; the callable never
// throws past its own boundary.
template <class F>
V function(F f) {
  return V(py_function_new([f = std::move(f)](const PyVec& args) -> PyResult {
    return run_body([&] { return f(args); });
  }));
}

}  // namespace qv::body
