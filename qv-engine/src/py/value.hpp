#pragma once
// PyValue: the dynamic value that procedure bodies compute with. Scalars are
// held inline; every other kind points at a reference-counted payload that
// copies of the value share. Reference counts are plain integers: values never
// cross threads.
#include <gmpxx.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.hpp"

namespace qv {

// Value kinds, in the order that kind-range tests rely on.
enum class Kind : std::uint8_t {
  None, Bool, Int, BigInt, Float, Complex, Fraction, Str, List, Tuple, Dict, Set,
  Function, Pattern, Match, Sym, Poly, Mpf
};

class PyValue;
using PyResult = Result<PyValue>;
using PyVec = std::vector<PyValue>;

// Base of every shared payload.
struct Object {
  std::uint32_t refs = 0;
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
  // The library layers' own kinds (pattern, match, symbolic expression,
  // polynomial, multiprecision float) give their repr and truth value here.
  virtual std::string repr() const { return "<object>"; }
  virtual bool truthy() const { return true; }
  // The methods and the subscript of the pattern and match kinds: the runtime
  // routes them here so that it needs nothing of the regular-expression layer.
  // `self` is the value that holds this payload.
  virtual PyResult call_method(const PyValue& self, std::string_view name, const PyVec& args) const;
  virtual PyResult getitem(const PyValue& self, const PyValue& key) const;
  // Ends the payload when its last reference goes. Tuples and dicts keep
  // theirs for reuse (py_tuple_with_room, py_dict_with_room).
  virtual void dispose() noexcept { delete this; }
};

// Readers-writer guard of a mutable container. Operations take it for the
// span of their own access; a write while a read is open is refused.
struct ContainerGuard {
  std::uint32_t readers = 0;
  bool writing = false;
};

using PyPairs = std::vector<std::pair<PyValue, PyValue>>;
using PyFunction = std::function<PyResult(const PyVec& args)>;

struct BigIntObj;
struct FractionObj;
struct StrObj;
struct ListObj;
struct TupleObj;
struct DictObj;
struct SetObj;
struct FunctionObj;

class PyValue {
 public:
  PyValue() noexcept : kind_(Kind::None) { u_.obj = nullptr; }
  PyValue(const PyValue& o) noexcept : kind_(o.kind_), u_(o.u_) { retain(); }
  PyValue(PyValue&& o) noexcept : kind_(o.kind_), u_(o.u_) { o.kind_ = Kind::None; o.u_.obj = nullptr; }
  PyValue& operator=(const PyValue& o) noexcept {
    if (this != &o) { PyValue t(o); swap(t); }
    return *this;
  }
  PyValue& operator=(PyValue&& o) noexcept {
    if (this != &o) { PyValue t(std::move(o)); swap(t); }
    return *this;
  }
  ~PyValue() { release(); }
  void swap(PyValue& o) noexcept { std::swap(kind_, o.kind_); std::swap(u_, o.u_); }

  // Scalars.
  static PyValue none() { return PyValue(); }
  static PyValue boolean(bool b) { PyValue v(Kind::Bool); v.u_.b = b; return v; }
  static PyValue integer(std::int64_t i) { PyValue v(Kind::Int); v.u_.i = i; return v; }
  static PyValue flt(double d) { PyValue v(Kind::Float); v.u_.f = d; return v; }
  static PyValue complex(double re, double im) { PyValue v(Kind::Complex); v.u_.c = {re, im}; return v; }
  // Takes over a freshly made payload of the given shared kind.
  static PyValue adopt(Kind k, Object* obj) { PyValue v(k); v.u_.obj = obj; obj->refs = 1; return v; }

  Kind kind() const { return kind_; }
  bool is(Kind k) const { return kind_ == k; }
  bool is_none() const { return kind_ == Kind::None; }
  // Every kind from BigInt up except Float and Complex, as one bit test:
  // copies and drops of values run it at every step of a body.
  bool is_shared() const { return (kSharedKinds >> static_cast<unsigned>(kind_)) & 1u; }

  // The unchecked accessors: each assumes its kind, which the caller has
  // tested. Debug and sanitizer builds assert the kind; Release trusts it.
  bool as_bool() const { assert(kind_ == Kind::Bool); return u_.b; }
  std::int64_t as_int() const { assert(kind_ == Kind::Int); return u_.i; }
  double as_float() const { assert(kind_ == Kind::Float); return u_.f; }
  double re() const { assert(kind_ == Kind::Complex); return u_.c.re; }
  double im() const { assert(kind_ == Kind::Complex); return u_.c.im; }
  // bool and int as a 64-bit integer (only valid for those two kinds).
  std::int64_t small_int() const {
    assert(kind_ == Kind::Bool || kind_ == Kind::Int);
    return kind_ == Kind::Bool ? std::int64_t(u_.b) : u_.i;
  }

  const mpz_class& bigint() const;
  const mpq_class& fraction() const;
  const std::string& str() const;
  ListObj& list() const;
  TupleObj& tuple() const;
  DictObj& dict() const;
  SetObj& set() const;
  FunctionObj& function() const;
  // The payload of a shared kind, for the library layers' own kinds.
  template <class T> T& payload() const {
    assert(is_shared() && u_.obj && dynamic_cast<T*>(u_.obj));
    return static_cast<T&>(*u_.obj);
  }
  const Object* object() const { return is_shared() ? u_.obj : nullptr; }

 private:
  explicit PyValue(Kind k) noexcept : kind_(k) { u_.obj = nullptr; }
  void retain() noexcept { if (is_shared() && u_.obj) ++u_.obj->refs; }
  void release() noexcept {
    if (is_shared() && u_.obj && --u_.obj->refs == 0) destroy(u_.obj);
  }
  static void destroy(Object* obj) noexcept;

  static constexpr std::uint32_t kSharedKinds = [] {
    std::uint32_t mask = 0;
    for (unsigned k = static_cast<unsigned>(Kind::BigInt); k <= static_cast<unsigned>(Kind::Mpf); ++k)
      if (k != static_cast<unsigned>(Kind::Float) && k != static_cast<unsigned>(Kind::Complex)) mask |= 1u << k;
    return mask;
  }();

  struct Cx { double re, im; };
  Kind kind_;
  union U { bool b; std::int64_t i; double f; Cx c; Object* obj; } u_;
};

struct BigIntObj final : Object { mpz_class v; };
struct FractionObj final : Object { mpq_class v; };
struct StrObj final : Object { std::string text; };
struct ListObj final : Object { PyVec items; ContainerGuard guard; };
struct TupleObj final : Object {
  PyVec items;
  void dispose() noexcept override;
};
struct DictObj final : Object {
  PyPairs items;
  ContainerGuard guard;
  void dispose() noexcept override;
};
struct SetObj final : Object { PyVec items; ContainerGuard guard; };
struct FunctionObj final : Object { PyFunction fn; };

inline const mpz_class& PyValue::bigint() const {
  assert(kind_ == Kind::BigInt);
  return static_cast<BigIntObj*>(u_.obj)->v;
}
inline const mpq_class& PyValue::fraction() const {
  assert(kind_ == Kind::Fraction);
  return static_cast<FractionObj*>(u_.obj)->v;
}
inline const std::string& PyValue::str() const {
  assert(kind_ == Kind::Str);
  return static_cast<StrObj*>(u_.obj)->text;
}
inline ListObj& PyValue::list() const {
  assert(kind_ == Kind::List);
  return *static_cast<ListObj*>(u_.obj);
}
inline TupleObj& PyValue::tuple() const {
  assert(kind_ == Kind::Tuple);
  return *static_cast<TupleObj*>(u_.obj);
}
inline DictObj& PyValue::dict() const {
  assert(kind_ == Kind::Dict);
  return *static_cast<DictObj*>(u_.obj);
}
inline SetObj& PyValue::set() const {
  assert(kind_ == Kind::Set);
  return *static_cast<SetObj*>(u_.obj);
}
inline FunctionObj& PyValue::function() const {
  assert(kind_ == Kind::Function);
  return *static_cast<FunctionObj*>(u_.obj);
}

// ---- constructors (none can fail) ----
PyValue py_none();
PyValue py_bool(bool b);
PyValue py_int_value(std::int64_t i);
PyValue py_float_value(double d);
PyValue py_complex_value(double re, double im);
// A str holding a copy of the text. Invalid UTF-8 is replaced by U+FFFD so
// that every str is valid UTF-8.
PyValue py_str_new(std::string_view text);
PyValue py_list_new(PyVec items);
PyValue py_tuple_new(PyVec items);
PyValue py_dict_new(PyPairs pairs);
// An empty tuple or dict with room for `n` items, which its maker fills (a
// tuple before it is shared, a dict's keys pairwise unequal as for
// py_dict_new). Made from the payload of a dropped one where the thread has
// one, without an allocation.
PyValue py_tuple_with_room(std::size_t n);
PyValue py_dict_with_room(std::size_t n);
// Wraps a vector that already holds pairwise unequal members.
PyValue py_set_from_unique(PyVec items);
PyValue py_list_of_floats(const std::vector<double>& xs);
PyValue py_int_from_bigint(const mpz_class& v);
PyValue py_fraction_new(mpq_class q);  // q must be canonical
PyValue py_function_new(PyFunction fn);
// An int or big int; a NaN or infinity gives Unsupported "an integer beyond 64 bits".
PyResult py_int_from_float(double d);

// Kind groups of the operators.
inline bool is_small_int(const PyValue& v) { return v.kind() == Kind::Bool || v.kind() == Kind::Int; }
inline bool is_small_int_or_float(const PyValue& v) { return is_small_int(v) || v.kind() == Kind::Float; }
inline bool is_integer(const PyValue& v) { return v.kind() >= Kind::Bool && v.kind() <= Kind::BigInt; }
inline bool is_rational(const PyValue& v) { return is_integer(v) || v.kind() == Kind::Fraction; }
inline bool is_real(const PyValue& v) {
  return (v.kind() >= Kind::Bool && v.kind() <= Kind::Float) || v.kind() == Kind::Mpf;
}
// The layer kinds that the binary operators offer to their library layers.
inline bool is_layer_kind(const PyValue& v) { return v.kind() >= Kind::Sym; }

// Reader scope on a container's guard (list, dict or set; a no-op for others).
// The guard of a list, dict or set; none for other kinds.
inline ContainerGuard* container_guard(const PyValue& v) {
  switch (v.kind()) {
    case Kind::List: return &v.list().guard;
    case Kind::Dict: return &v.dict().guard;
    case Kind::Set: return &v.set().guard;
    default: return nullptr;
  }
}

// Inline: every walk of a container opens one.
class ReadScope {
 public:
  explicit ReadScope(const PyValue& v) : g_(container_guard(v)) {
    if (g_) ++g_->readers;
  }
  ~ReadScope() {
    if (g_) --g_->readers;
  }
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;

 private:
  ContainerGuard* g_;
};
// Sole access for a change; fails (Other) while the container is being read.
PyStatus begin_write(const PyValue& v);
void end_write(const PyValue& v);

// Depth guard for the recursive walks (repr, equality, ordering, JSON) so that
// a container holding itself cannot exhaust the stack.
inline constinit thread_local int t_walk_depth = 0;
class DepthScope {
 public:
  DepthScope() : too_deep_(++t_walk_depth > kMaxDepth) {}
  ~DepthScope() { --t_walk_depth; }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;
  bool too_deep() const { return too_deep_; }
  static constexpr int kMaxDepth = 400;

 private:
  bool too_deep_;
};
PyError recursion_error();  // Other "maximum recursion depth exceeded"

}  // namespace qv
