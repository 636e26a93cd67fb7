#pragma once
// The operators that the runtime hands to its library layers, named once by
// the operator that calls them; the symbol text is only for messages.
#include <cstdint>
#include <string_view>

namespace qv {

enum class BinaryOperator : std::uint8_t { Add, Sub, Mul, Div, Pow };
enum class UnaryOperator : std::uint8_t { Neg, Abs };

// "+", "-", "*", "/", "**": the operator as its type errors name it.
constexpr std::string_view operator_symbol(BinaryOperator op) {
  switch (op) {
    case BinaryOperator::Add: return "+";
    case BinaryOperator::Sub: return "-";
    case BinaryOperator::Mul: return "*";
    case BinaryOperator::Div: return "/";
    case BinaryOperator::Pow: break;
  }
  return "**";
}

}  // namespace qv
