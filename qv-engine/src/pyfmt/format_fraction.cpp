// Fixed-point text of an exact fraction, rounded half to even on the exact
// value rather than on its nearest double.
#include "pyfmt/decimal_run.hpp"
#include "pyfmt/format.hpp"

namespace qv {
namespace {

// The precision of ".Nf" or ".+Nf" with one or two digits N.
std::optional<unsigned> fraction_precision(std::string_view spec) {
  if (spec.size() < 3 || spec.front() != '.' || spec.back() != 'f') return std::nullopt;
  std::string_view digits = spec.substr(1, spec.size() - 2);
  if (digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 2 || pyfmt_detail::digit_run(digits, 0) != digits.size())
    return std::nullopt;
  return unsigned(*pyfmt_detail::parse_u64(digits));
}

}  // namespace

std::optional<std::string> format_fraction(const mpq_class& fraction, std::string_view spec) {
  const auto p = fraction_precision(spec);
  if (!p) return std::nullopt;

  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, *p);
  const mpz_class scaled = fraction.get_num() * scale;
  mpz_class q, r;
  mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), scaled.get_mpz_t(), fraction.get_den().get_mpz_t());
  // r / den is the part below q, in [0, 1): compare it with one half.
  const int half = cmp(mpz_class(2 * r), fraction.get_den());
  if (half > 0 || (half == 0 && mpz_odd_p(q.get_mpz_t()))) ++q;

  const bool negative = sgn(q) < 0 || (sgn(q) == 0 && sgn(fraction) < 0);
  std::string digits = mpz_class(abs(q)).get_str();
  if (digits.size() <= *p) digits.insert(0, *p + 1 - digits.size(), '0');

  std::string out = negative ? "-" : "";
  if (*p == 0) return out + digits;
  out.append(digits, 0, digits.size() - *p).append(".").append(digits, digits.size() - *p);
  return out;
}

}  // namespace qv
