#pragma once
// SymExpr: an immutable symbolic expression tree. A `Sym` is a handle on a
// shared node; copies share the node, and nothing changes a node once built,
// so sharing is the same as copying. Reference counts are plain integers:
// expressions belong to one computation and never cross threads.
#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// The variants, in their canonical order: sym_cmp orders two expressions of
// different kinds by this index alone.
enum class SymKind : std::uint8_t { Rational, Pi, E, Symbol, Add, Mul, Pow, Function, Zoo, Nan };

// The named functions, in the order in which Function nodes compare.
enum class SymFunc : std::uint8_t {
  sin, cos, tan, sec, csc, cot, asin, acos, atan, sinh, cosh, tanh, exp, log, Abs
};
const char* sym_func_name(SymFunc f);

struct SymNode;

class Sym {
 public:
  Sym() noexcept = default;  // empty handle; only a placeholder for containers
  Sym(const Sym& o) noexcept : n_(o.n_) { retain(); }
  Sym(Sym&& o) noexcept : n_(o.n_) { o.n_ = nullptr; }
  Sym& operator=(const Sym& o) noexcept { Sym t(o); std::swap(n_, t.n_); return *this; }
  Sym& operator=(Sym&& o) noexcept { Sym t(std::move(o)); std::swap(n_, t.n_); return *this; }
  ~Sym() { release(); }

  SymKind kind() const;
  bool is(SymKind k) const { return kind() == k; }
  bool same_node(const Sym& o) const { return n_ == o.n_; }

  // Unchecked accessors: each assumes its kind.
  const mpq_class& rational() const;          // Rational
  const std::string& name() const;            // Symbol
  const std::vector<Sym>& terms() const;      // Add terms, Mul factors
  const std::vector<Sym>& children() const;   // any kind; empty for leaves
  const Sym& base() const;                    // Pow
  const Sym& exponent() const;                // Pow
  SymFunc func() const;                       // Function
  const Sym& arg() const;                     // Function

  explicit Sym(SymNode* fresh) noexcept : n_(fresh) {}

 private:
  void retain() noexcept;
  void release() noexcept;
  SymNode* n_ = nullptr;
};

struct SymNode {
  std::uint32_t refs = 1;
  SymKind kind = SymKind::Rational;
  SymFunc func = SymFunc::sin;
  mpq_class q;            // Rational
  std::string name;       // Symbol
  std::vector<Sym> kids;  // Add, Mul: terms; Pow: base, exponent; Function: argument
};

inline SymKind Sym::kind() const { return n_->kind; }
inline const mpq_class& Sym::rational() const { return n_->q; }
inline const std::string& Sym::name() const { return n_->name; }
inline const std::vector<Sym>& Sym::terms() const { return n_->kids; }
inline const std::vector<Sym>& Sym::children() const { return n_->kids; }
inline const Sym& Sym::base() const { return n_->kids[0]; }
inline const Sym& Sym::exponent() const { return n_->kids[1]; }
inline SymFunc Sym::func() const { return n_->func; }
inline const Sym& Sym::arg() const { return n_->kids[0]; }
inline void Sym::retain() noexcept { if (n_) ++n_->refs; }
inline void Sym::release() noexcept {
  if (n_ && --n_->refs == 0) delete n_;
}

// ---- leaves ----
// The Rational n/d reduced; d must not be zero.
Sym sym_rational(std::int64_t n, std::uint64_t d);
Sym sym_rat(mpq_class q);  // q must be canonical
Sym sym_int(long n);
Sym sym_pi();
Sym sym_e();
Sym sym_zoo();
Sym sym_nan();
Sym sym_symbol(std::string_view name);

// ---- nodes assembled as given, without any canonical step ----
Sym make_add(std::vector<Sym> terms);
Sym make_mul(std::vector<Sym> factors);
Sym make_pow(Sym base, Sym exponent);
Sym make_function(SymFunc f, Sym arg);

// A copy that shares every child.
inline Sym sym_clone(const Sym& e) { return e; }

// ---- predicates of Rationals (false for every other kind) ----
inline bool sym_is_rational(const Sym& e) { return e.is(SymKind::Rational); }
bool sym_is_zero(const Sym& e);
bool sym_is_one(const Sym& e);
bool sym_is_negative(const Sym& e);
bool sym_is_integer(const Sym& e);
bool sym_is_positive_integer(const Sym& e);
bool sym_is_even_integer(const Sym& e);
bool sym_is_rational_value(const Sym& e, long n, unsigned long d);  // equal to n/d

// The names of the symbols in e, each once, in order of first appearance.
std::vector<std::string> sym_free_symbols(const Sym& e);
bool sym_has_symbol(const Sym& e, std::string_view name);
bool sym_is_constant(const Sym& e);

}  // namespace qv
