#pragma once
// Expression trees of the model data: numbers, symbols, sums, products,
// powers and calls of a fixed set of functions. Trees are built once while
// the model data is read and are immutable afterwards.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

enum class ExprKind : std::uint8_t { Number, Rational, Complex, Symbol, Sum, Product, Power, Call };

enum class ExprFunc : std::uint8_t {
  Sin, Cos, Tan, Asin, Acos, Atan, Exp, Expm1, Log, Log1p, Abs, Sinh, Cosh, Tanh,
  LambertW,       // principal branch
  LambertWLower,  // branch -1
};

// The function's name in the JSON form ("LambertW" for both branches).
std::string_view expr_func_name(ExprFunc f);

class Expr {
 public:
  struct Number {
    double value;
  };
  struct Rational {  // value num / den
    double num;
    double den;
  };
  struct Complex {
    double re;
    double im;
  };
  struct Symbol {
    std::string name;
  };
  struct Sum {
    std::vector<Expr> terms;
  };
  struct Product {
    std::vector<Expr> factors;
  };
  struct Power {
    std::unique_ptr<Expr> base;
    std::unique_ptr<Expr> exponent;
    Power(Expr b, Expr e);
    Power(const Power& o);
    Power(Power&&) noexcept = default;
    Power& operator=(const Power& o);
    Power& operator=(Power&&) noexcept = default;
    ~Power();
  };
  struct Call {
    ExprFunc func;
    std::vector<Expr> args;  // a Lambert W call with a branch keeps it as a second argument
  };
  using Node = std::variant<Number, Rational, Complex, Symbol, Sum, Product, Power, Call>;

  static Expr number(double v) { return Expr(Number{v}); }
  static Expr rational(double num, double den) { return Expr(Rational{num, den}); }
  static Expr complex(double re, double im) { return Expr(Complex{re, im}); }
  static Expr symbol(std::string name) { return Expr(Symbol{std::move(name)}); }
  static Expr sum(std::vector<Expr> terms) { return Expr(Sum{std::move(terms)}); }
  static Expr product(std::vector<Expr> factors) { return Expr(Product{std::move(factors)}); }
  static Expr power(Expr base, Expr exponent) { return Expr(Power(std::move(base), std::move(exponent))); }
  static Expr call(ExprFunc f, std::vector<Expr> args) { return Expr(Call{f, std::move(args)}); }

  ExprKind kind() const { return static_cast<ExprKind>(node_.index()); }
  const Node& node() const { return node_; }
  template <class T>
  const T& as() const { return std::get<T>(node_); }

  // Structural equality (doubles compared with ==).
  friend bool operator==(const Expr& a, const Expr& b);

 private:
  explicit Expr(Node n) : node_(std::move(n)) {}
  Node node_;
};

}  // namespace qv
