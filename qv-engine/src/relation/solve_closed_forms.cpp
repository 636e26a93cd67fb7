/*
 * Solves a relation for one quantity from its closed forms and classifies the result.
 * solve_closed_forms first reports any given input that breaks its own sign rule. A FormSolver
 * then examines each form of the target. It picks a finite, least-rounded expression, preferring
 * one whose magnitude is determined. Real values go through consider: Newton polish, sign check,
 * residual check and removal of duplicates. Overflow, underflow, forbidden-sign and unreliable
 * cases are recorded along the way. outcome() then returns the single candidate or the several
 * candidates; failing any candidate, it returns the recorded failure with the highest priority.
 */
#include "relation/solve_closed_forms.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "expr/contains_log1p.hpp"
#include "expr/eval_bounded.hpp"
#include "expr/eval_complex.hpp"
#include "expr/expr_magnitude.hpp"
#include "expr/expr_sign.hpp"
#include "relation/answer_parts.hpp"
#include "relation/newton_polish.hpp"
#include "relation/relative_residual.hpp"
#include "relation/sign_rule.hpp"
#include "num/float_constants.hpp"
#include "num/log10_parts.hpp"

namespace qv {

namespace {

// Orders of magnitude past these lie outside the normal doubles.
constexpr double kOverflowOrder = 307.0;
// Normal doubles reach down to about 1e-308, so a zero whose expression has an order below -307 is
// treated as an underflow rather than a true zero.
constexpr double kUnderflowOrder = -307.0;

// An expression chosen to give a form's value, with that value.
struct Chosen {
  const Expr* expr;
  ComplexValue value;
};

// A verified value and its absolute uncertainty: the smaller of the bounded evaluation's error and
// Newton's estimate.
struct Candidate {
  double value;
  double uncertainty;
};

std::optional<ComplexValue> finite_value(const Expr& e, const SymbolValues& values) {
  const auto v = eval_complex(e, values);
  if (!v || !v.value().is_finite()) return std::nullopt;
  return v.value();
}

// err / |value| of the bounded evaluation; +infinity when it cannot be had.
double relative_error(const Expr& e, const SymbolValues& values) {
  // A value of 2 with err 1e-15 gives 5e-16; a zero value gives infinity, so it is never
  // preferred.
  const auto b = eval_bounded(e, values);
  if (!b) return kInf;
  const double m = b.value().value.modulus();
  return m > 0.0 ? b.value().err / m : kInf;
}

// Gathers results across all forms of one target; examine must run on every form before outcome()
// reads the state. It keeps references to the relation and the values, which must outlive it.
class FormSolver {
 public:
  FormSolver(const Relation& relation, std::string_view target, const SymbolValues& values, SignRule sign)
      : relation_(relation), target_(target), values_(values), sign_(sign) {}

  void examine(const RelationForm& form);
  FormOutcome::Variant outcome() const;

 private:
  std::optional<Chosen> finite_choice(const RelationForm& form) const;
  const Expr* determined_expr(const RelationForm& form) const;
  void judge_by_magnitude(const RelationForm& form);
  void prefer_least_rounding(const RelationForm& form, Chosen& chosen) const;
  void prefer_determined(const RelationForm& form, Chosen& chosen) const;
  bool zero_goes_on(const RelationForm& form, const Expr& chosen);
  void consider(const Expr& chosen, double re);
  bool is_duplicate(double m) const;

  void out_of_range(double order) {
    out_of_range_ = true;
    out_of_range_order_ = order;
  }

  const Relation& relation_;
  std::string_view target_;
  const SymbolValues& values_;
  SignRule sign_;

  std::vector<Candidate> candidates_;
  // Real values that broke the target's sign rule; they are set aside before any residual check.
  std::vector<double> rejected_;
  bool out_of_range_ = false;
  double out_of_range_order_ = 0.0;  // the last order recorded
  // Set when an overflowing value has a forbidden sign; a later form overwrites it.
  std::optional<FormOutcome::ImpossibleMagnitude> impossible_;
  bool unreliable_ = false;
};

// A form whose main expression is not finite falls back on its alternative,
// then on its first finite variant.
std::optional<Chosen> FormSolver::finite_choice(const RelationForm& form) const {
  // The first finite variant is found first but returned only when the alternative is not finite,
  // so the alternative has priority.
  std::optional<Chosen> variant;
  for (const Expr& v : form.variants) {
    if (auto value = finite_value(v, values_)) {
      variant = Chosen{&v, *value};
      break;
    }
  }
  if (form.alt) {
    if (auto value = finite_value(*form.alt, values_)) return Chosen{&*form.alt, *value};
  }
  return variant;
}

// The form itself when its order of magnitude is known, else the first such
// variant.
const Expr* FormSolver::determined_expr(const RelationForm& form) const {
  if (magnitude_determined(form.form, values_)) return &form.form;
  for (const Expr& v : form.variants)
    if (magnitude_determined(v, values_)) return &v;
  return nullptr;
}

// No expression of the form is finite: an overflowing value can still be
// reported by its order of magnitude and sign.
void FormSolver::judge_by_magnitude(const RelationForm& form) {
  const Expr* judged = determined_expr(form);
  if (!judged) {
    // With no usable magnitude, a form containing log1p is marked unreliable, and any other form
    // is skipped with nothing recorded.
    if (contains_log1p(form.form)) unreliable_ = true;
    return;
  }
  const auto order = log_magnitude(*judged, values_);
  // Only overflow is reported here; a known order at or below 307 leaves nothing recorded for this
  // form.
  if (!order || !(*order > kOverflowOrder)) return;
  const auto sign = sign_of(*judged, values_);
  if (!sign) unreliable_ = true;
  else if (sign_allowed(sign_, *sign)) out_of_range(*order);
  else impossible_ = FormOutcome::ImpossibleMagnitude{*sign, *order};
}

void FormSolver::prefer_least_rounding(const RelationForm& form, Chosen& chosen) const {
  // The current expression's own error sets the bar, so a variant replaces it only when strictly
  // less rounded; zero-valued variants are skipped because their relative error is undefined.
  double best = relative_error(*chosen.expr, values_);
  for (const Expr& v : form.variants) {
    const auto b = eval_bounded(v, values_);
    if (!b || !b.value().value.is_finite()) continue;
    const double m = b.value().value.modulus();
    if (!(m > 0.0)) continue;
    const double rel = b.value().err / m;
    if (best > rel) {
      best = rel;
      const auto value = eval_complex(v, values_);
      // The complex evaluation's value is used when available, otherwise the bounded evaluation's
      // value.
      chosen = Chosen{&v, value ? value.value() : b.value().value};
    }
  }
}

void FormSolver::prefer_determined(const RelationForm& form, Chosen& chosen) const {
  // This runs after the rounding choice, so a variant with a determined magnitude overrides that
  // choice when the chosen expression's magnitude is unknown.
  if (magnitude_determined(*chosen.expr, values_)) return;
  for (const Expr& v : form.variants) {
    if (!magnitude_determined(v, values_)) continue;
    if (auto value = finite_value(v, values_)) {
      chosen = Chosen{&v, *value};
      return;
    }
  }
}

// A value of exactly zero may be an underflow (or a log1p that lost every
// digit) rather than a true zero.
bool FormSolver::zero_goes_on(const RelationForm& form, const Expr& chosen) {
  if (!magnitude_determined(chosen, values_) && contains_log1p(chosen)) {
    const Expr* judged = determined_expr(form);
    if (!judged) {
      unreliable_ = true;
      return false;
    }
    // For a positive target, a zero from a log1p that lost its digits is never accepted: it
    // becomes either an underflow of the determined expression or unreliable.
    if (sign_ == SignRule::Positive) {
      const auto order = log_magnitude(*judged, values_);
      if (order && *order < kUnderflowOrder) out_of_range(*order);
      else unreliable_ = true;
      return false;
    }
  }
  // For example, a positive quantity whose log magnitude is -400 becomes OutOfRange with that
  // order instead of the zero the rule forbids.
  if (sign_ == SignRule::Positive) {
    const auto order = log_magnitude(chosen, values_);
    if (order && *order < kUnderflowOrder) {
      out_of_range(*order);
      return false;
    }
  }
  // A zero that gets here goes on to consider, where a Positive rule rejects it by sign.
  return true;
}

bool FormSolver::is_duplicate(double m) const {
  return std::any_of(candidates_.begin(), candidates_.end(), [m](const Candidate& c) {
    // The tolerance is relative above magnitude 1 and absolute below it: 1000 and 1000.0005 count
    // as one value, and so do 0.5 and 0.5000009.
    return std::fabs(m - c.value) <= std::max(std::fabs(c.value), 1.0) * 1e-6;
  });
}

// A real value of the chosen expression: polished, signed, verified and
// added unless already found.
void FormSolver::consider(const Expr& chosen, double re) {
  double m = re + 0.0;  // -0 reads as 0
  const auto bounded = eval_bounded(chosen, values_);
  const double err = bounded ? bounded.value().err : kInf;
  double t = kNaN;
  // The error bound swamps the value, so it cannot be told from zero; it is taken as zero with
  // unknown uncertainty rather than polished.
  if (bounded && m != 0.0 && bounded.value().err >= std::fabs(m)) {
    m = 0.0;  // cannot be told from zero
    t = kInf;
  } else if (m != 0.0) {
    // Only non-zero values reach Newton, as its start must be non-zero.
    const Polished p = newton_polish(relation_, target_, values_, m);
    m = p.value;
    t = p.uncertainty;
  }
  if (violates_sign(sign_, m)) {
    rejected_.push_back(m);
    return;
  }
  SymbolValues at = values_;
  at.insert_or_assign(std::string(target_), m);
  const auto check = relative_residual(relation_, at);
  if (!check || !residual_holds(*check)) return;
  if (is_duplicate(m)) return;
  // t is still NaN only for a value that was exactly zero from the start; then the evaluation
  // error alone is the uncertainty.
  candidates_.push_back({m, std::isnan(t) ? err : std::min(err, t)});
}

void FormSolver::examine(const RelationForm& form) {
  // A form that cannot be evaluated at all is skipped with nothing recorded.
  const auto first = eval_complex(form.form, values_);
  if (!first) return;
  Chosen chosen{&form.form, first.value()};
  if (!chosen.value.is_finite()) {
    const auto finite = finite_choice(form);
    if (!finite) {
      judge_by_magnitude(form);
      return;
    }
    chosen = *finite;
  }
  prefer_least_rounding(form, chosen);
  prefer_determined(form, chosen);
  const double re = chosen.value.re, im = chosen.value.im;
  // 0x1p-1022 is the smallest normal double; a real value below it has lost precision and is
  // reported as an underflow by its decimal order.
  if (std::isfinite(re) && im == 0.0 && std::fabs(re) > 0.0 && std::fabs(re) < 0x1p-1022) {
    out_of_range(log10_parts(std::fabs(re)));  // subnormal
    return;
  }
  if (re == 0.0 && im == 0.0 && !zero_goes_on(form, *chosen.expr)) return;
  // An imaginary part counts as rounding noise only within 1e-9 of max(|re|, 1): re 5 with im 1e-9
  // is real, but with im 1e-8 it is not.
  if (std::fabs(im) > std::max(std::fabs(re), 1.0) * 1e-9) return;  // not real
  consider(*chosen.expr, re);
}

FormOutcome::Variant FormSolver::outcome() const {
  if (candidates_.size() == 1) {
    const Candidate& c = candidates_.front();
    // Accepted when the uncertainty is below |value| or infinite: 2 ± 0.5 is found, but 2 ± 3 has
    // no certain digit.
    if (c.uncertainty < std::fabs(c.value) || !std::isfinite(c.uncertainty))
      return FormOutcome::Found{c.value, c.uncertainty};
    // no digit of the value is certain
    if (sign_ == SignRule::Positive) return FormOutcome::SignImpossible{{0.0}};
    return FormOutcome::Found{0.0, c.uncertainty};
  }
  if (candidates_.size() > 1) {
    std::vector<double> values;
    for (const Candidate& c : candidates_) values.push_back(c.value);
    return FormOutcome::Several{std::move(values)};
  }
  // This order sets the priority when forms failed in different ways: out of range, then
  // forbidden-sign magnitude, then unreliable, then sign rejections.
  if (out_of_range_) return FormOutcome::OutOfRange{out_of_range_order_};
  if (impossible_) return *impossible_;
  if (unreliable_) return FormOutcome::Unreliable{};
  if (!rejected_.empty()) return FormOutcome::SignImpossible{rejected_};
  return FormOutcome::NoRealValue{};
}

}  // namespace

FormOutcome solve_closed_forms(const Relation& relation, std::string_view target, const SymbolValues& values) {
  for (const RelationSymbol& s : relation.symbols) {
    const auto given = values.find(s.name);
    // Inputs are checked first, so a wrongly signed input is reported under its own name even when
    // the target could be solved.
    if (given != values.end() && violates_sign(sign_rule(s.sign), given->second))
      return {s.name, FormOutcome::InputSign{given->second}};
  }
  const RelationSymbol* symbol = find_relation_symbol(relation.symbols, target);
  const SignRule sign = symbol ? sign_rule(symbol->sign) : SignRule::Any;
  const auto forms = relation.forms.find(std::string(target));
  // A target with no closed forms is reported as having no real value.
  if (forms == relation.forms.end() || forms->second.empty()) return {std::string(target), FormOutcome::NoRealValue{}};
  FormSolver solver(relation, target, values, sign);
  for (const RelationForm& form : forms->second) solver.examine(form);
  return {std::string(target), solver.outcome()};
}

}  // namespace qv
