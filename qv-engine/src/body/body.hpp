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
#include <cstddef>
#include <cstdint>
#include <initializer_list>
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

// The str of a constant text written in a body ("AV", a message): the same
// text passed again, from the same place, gives the same shared str instead
// of a new one. The text is compared too, so a buffer reused for another text
// gets a str of its own. Strs are never changed in place, so sharing one is
// not seen; values never cross threads, so each thread keeps its own.
inline PyValue constant_str(const char* s) {
  struct Slot {
    const char* text = nullptr;
    PyValue str;
  };
  // The texts of one body lie next to each other, a few bytes apart: the
  // slot comes from all the bits of the address, so that they do not share
  // one.
  static constexpr std::size_t kSlots = 256;
  thread_local std::array<Slot, kSlots> slots;
  Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(s) * 0x9E3779B97F4A7C15ULL) >> 56];
  if (slot.text == s && holds_text(slot.str.str(), s)) return slot.str;
  PyValue fresh = py_str_new(s);
  slot.text = s;
  slot.str = fresh;
  return fresh;
}

class V {
 public:
  V() = default;
  V(PyValue v) : v_(std::move(v)) {}
  V(double d) : v_(PyValue::flt(d)) {}
  V(int i) : v_(PyValue::integer(i)) {}
  V(long i) : v_(PyValue::integer(i)) {}
  V(long long i) : v_(PyValue::integer(i)) {}
  V(const char* s) : v_(constant_str(s)) {}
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
inline void count_step() {
  if (!work_tick_ok()) raise(work_limit_error());
}
}  // namespace detail

inline V operator+(const V& a, const V& b) {
  double x, y;
  if (!plain_float_pair(a.get(), b.get(), x, y)) return unwrap(py_add(a.get(), b.get()));
  detail::count_step();
  return V(x + y);
}
inline V operator-(const V& a, const V& b) {
  double x, y;
  if (!plain_float_pair(a.get(), b.get(), x, y)) return unwrap(py_sub(a.get(), b.get()));
  detail::count_step();
  return V(x - y);
}
inline V operator*(const V& a, const V& b) {
  double x, y;
  if (!plain_float_pair(a.get(), b.get(), x, y)) return unwrap(py_mul(a.get(), b.get()));
  detail::count_step();
  return V(x * y);
}
inline V operator/(const V& a, const V& b) {
  double x, y;
  if (!plain_float_pair(a.get(), b.get(), x, y) || y == 0.0) return unwrap(py_truediv(a.get(), b.get()));
  detail::count_step();
  return V(x / y);
}
inline V operator-(const V& a) {
  if (a.kind() == Kind::Float) return V(-a.get().as_float());
  return unwrap(py_neg(a.get()));
}
// A power counts no step; a plain pair with a float takes the double power.
inline V pow(const V& a, const V& b) {
  double x, y;
  if (plain_float_pair(a.get(), b.get(), x, y)) return unwrap(py_float_pow(x, y));
  return unwrap(py_pow(a.get(), b.get()));
}
inline V abs(const V& a) {
  if (a.kind() == Kind::Float) return V(std::fabs(a.get().as_float()));
  return unwrap(py_abs(a.get()));
}

// Comparisons as the language spells them: a > b is b < a, a != b is not ==.
inline bool operator<(const V& a, const V& b) {
  if (!is_plain_number(a.get()) || !is_plain_number(b.get()))
    return unwrap(py_less(a.get(), b.get())).get().as_bool();
  detail::count_step();
  return plain_less(a.get(), b.get());
}
inline bool operator<=(const V& a, const V& b) {
  if (!is_plain_number(a.get()) || !is_plain_number(b.get()))
    return unwrap(py_less_equal(a.get(), b.get())).get().as_bool();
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
// The math module's function `name` ("sqrt", "exp", "erfc", ...) of x.
inline V math(std::string_view name, const V& x) { return unwrap(py_math_call(name, x.get())); }
// receiver.name(args...), e.g. method(outputs, "items") or method(kp, "append", {x}).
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
inline void append(const V& list, const V& x) {
  unwrap(py_iadd(list.get(), py_list_new({x.get()})));
}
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
