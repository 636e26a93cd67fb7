#pragma once
// The error value and the result type that every module returns.
// Failures are values: nothing in the runtime throws.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace qv {

enum class ErrorKind : std::uint8_t { Value, ZeroDivision, Overflow, Type, Key, Index, Unsupported, Other };

struct PyError {
  ErrorKind kind = ErrorKind::Other;
  std::string text;  // empty for ZeroDivision, Overflow and Index

  static PyError value(std::string t) { return {ErrorKind::Value, std::move(t)}; }
  static PyError zero_division() { return {ErrorKind::ZeroDivision, {}}; }
  static PyError overflow() { return {ErrorKind::Overflow, {}}; }
  static PyError type(std::string t) { return {ErrorKind::Type, std::move(t)}; }
  static PyError key(std::string t) { return {ErrorKind::Key, std::move(t)}; }
  static PyError index() { return {ErrorKind::Index, {}}; }
  static PyError unsupported(std::string t) { return {ErrorKind::Unsupported, std::move(t)}; }
  static PyError other(std::string t) { return {ErrorKind::Other, std::move(t)}; }

  // Type "unsupported operand for {op}"
  static PyError operand(std::string_view op) { return type("unsupported operand for " + std::string(op)); }

  bool carries_text() const {
    return kind != ErrorKind::ZeroDivision && kind != ErrorKind::Overflow && kind != ErrorKind::Index;
  }
  friend bool operator==(const PyError&, const PyError&) = default;
};

// A value or a PyError. `Result<void>` is the success-or-error status.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T v) : v_(std::in_place_index<0>, std::move(v)) {}
  Result(PyError e) : v_(std::in_place_index<1>, std::move(e)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(v_); }
  const T& value() const& { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  const PyError& error() const& { return std::get<1>(v_); }
  PyError&& error() && { return std::get<1>(std::move(v_)); }

 private:
  std::variant<T, PyError> v_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(PyError e) : err_(std::move(e)), failed_(true) {}
  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const PyError& error() const& { return err_; }
  PyError&& error() && { return std::move(err_); }

 private:
  PyError err_;
  bool failed_ = false;
};

using PyStatus = Result<void>;

}  // namespace qv

#define QV_CONCAT_INNER(a, b) a##b
#define QV_CONCAT(a, b) QV_CONCAT_INNER(a, b)

// QV_TRY(decl, expr): evaluates a Result; on error returns the error from the
// enclosing function, else declares `decl` holding the value.
//   QV_TRY(PyValue sum, py_add(a, b));
#define QV_TRY(decl, expr)                                                        \
  auto QV_CONCAT(qv_try_, __LINE__) = (expr);                                     \
  if (!QV_CONCAT(qv_try_, __LINE__).ok()) return std::move(QV_CONCAT(qv_try_, __LINE__)).error(); \
  decl = std::move(QV_CONCAT(qv_try_, __LINE__)).value()

// QV_CHECK(expr): propagates the error of a Result<void> (or any Result).
#define QV_CHECK(expr)                                                            \
  do {                                                                            \
    auto qv_check_r = (expr);                                                     \
    if (!qv_check_r.ok()) return std::move(qv_check_r).error();                   \
  } while (0)
