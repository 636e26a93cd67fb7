/*
 * Searches an expression tree depth first for a Log1p call and stops at the first one found.
 * Leaves push nothing, while sums, products, powers and other calls push all their children.
 */
#include "expr/contains_log1p.hpp"

#include <vector>

namespace qv {

// Searched with an explicit stack: the search has no depth limit to keep.
bool contains_log1p(const Expr& tree) {
  std::vector<const Expr*> pending{&tree};
  while (!pending.empty()) {
    const Expr* e = pending.back();
    pending.pop_back();
    switch (e->kind()) {
      case ExprKind::Sum:
        for (const Expr& t : e->as<Expr::Sum>().terms) pending.push_back(&t);
        break;
      case ExprKind::Product:
        for (const Expr& f : e->as<Expr::Product>().factors) pending.push_back(&f);
        break;
      case ExprKind::Power:
        pending.push_back(e->as<Expr::Power>().base.get());
        pending.push_back(e->as<Expr::Power>().exponent.get());
        break;
      case ExprKind::Call:
        // The argument of a Log1p call is not searched, because the answer is already known.
        if (e->as<Expr::Call>().func == ExprFunc::Log1p) return true;
        for (const Expr& a : e->as<Expr::Call>().args) pending.push_back(&a);
        break;
      default: break;
    }
  }
  return false;
}

}  // namespace qv
