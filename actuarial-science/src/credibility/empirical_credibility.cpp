/*
 * Estimates credibility from a claims matrix, one row per risk. Each procedure checks its tables,
 * forms each risk's mean, takes EPV from the spread of cells around their row mean and VHM from
 * the spread of row means less the part EPV explains. It then refuses a nonpositive VHM or EPV
 * before forming k, Z and the premiums. Squared deviations go through bounded_square, so one that
 * overflows is refused as a result too large to represent.
 */
#include "credibility/empirical_credibility.hpp"

#include <cstdint>

#include "credibility/bounded_square.hpp"
#include "credibility/claims_matrix.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// VHM before EPV: a table of equal values, where both are 0, gets the VHM message.
void require_credible_estimates(const V& EPV, const V& VHM) {
  // VHM can be negative, since EPV / n is subtracted from the spread of the means; such a table
  // has no credibility and stops here.
  require(0 < VHM, "the estimated variance of the hypothetical means is not positive: no credibility (Z = 0)");
  require(0 < EPV, "the expected process variance estimate is zero");
}

V total_of(const V& values) {
  V total = 0.0;
  for (V x : iterate(values)) total += x;
  return total;
}

// Z x + (1 - Z) mean of each pair (Z, x).
V credibility_premiums(const V& Zs, const V& means, const V& overall) {
  // Used by the Buhlmann-Straub body, where each risk has its own Z.
  V premiums = list({});
  for (V pair : iterate(zip(Zs, means))) {
    auto [Z, x] = unpack<2>(pair);
    append(premiums, Z * x + (1.0 - Z) * overall);
  }
  return premiums;
}

}  // namespace

V act_buhlmann_empirical(const V& X) {
  check_claims_matrix(X, "the data");
  V r = len(X);
  V n = len(X[0]);

  V means = list({});
  for (V row : iterate(X)) append(means, total_of(row) / n);
  V Xbar = total_of(means) / r;

  V q = 0.0;
  for (V pair : iterate(zip(X, means))) {
    auto [row, row_mean] = unpack<2>(pair);
    for (V x : iterate(row)) q += bounded_square(x - row_mean);
  }
  // r (n - 1) degrees of freedom: each row gives up one to its own mean.
  V EPV = q / (r * (n - 1));

  V s2 = 0.0;
  for (V row_mean : iterate(means)) s2 += bounded_square(row_mean - Xbar);
  // Example: rows [1, 3] and [2, 2] have means 2 and 2, so EPV = 2 / 2 = 1 and VHM = 0 - 1 / 2 =
  // -0.5, which is refused below.
  V VHM = s2 / (r - 1) - EPV / n;
  require_credible_estimates(EPV, VHM);

  V k = EPV / VHM;
  V Z = n / (n + k);
  V premiums = list({});
  for (V row_mean : iterate(means)) append(premiums, Z * row_mean + (1.0 - Z) * Xbar);
  return finished({{"EPV", EPV}, {"VHM", VHM}, {"k", k}, {"Z", Z}, {"premiums", premiums}, {"mean", Xbar}});
}

V act_buhlmann_straub(const V& X, const V& m) {
  check_claims_matrix(X, "the losses per exposure");
  check_claims_matrix(m, "the exposures");
  // Read after both tables pass their checks, so m[0] and X[0] exist.
  bool same_shape = len(m) == len(X) && len(m[0]) == len(X[0]);
  require(same_shape, "the exposures must have the same shape as the losses");
  V r = len(X);
  V n = len(X[0]);
  const std::int64_t risks = to_i64(r);
  const std::int64_t periods = to_i64(n);

  // Each risk's exposure m_i and exposure-weighted mean Xbar_i.
  V exposures = list({});
  V means = list({});
  for (std::int64_t risk = 0; risk < risks; ++risk) {
    const V i(risk);
    V w = 0.0, e = 0.0;
    for (std::int64_t period = 0; period < periods; ++period) {
      const V j(period);
      V m_ij = m[i][j];
      // Positive exposures keep each total e, and so w / e, defined.
      require(0 < m_ij, "every exposure must be positive");
      w += m_ij * X[i][j];
      e += m_ij;
    }
    append(exposures, e);
    append(means, w / e);
  }

  V M = 0.0, S = 0.0;
  for (std::int64_t risk = 0; risk < risks; ++risk) {
    const V i(risk);
    M += exposures[i];
    S += exposures[i] * means[i];
  }
  V Xbar = S / M;

  V q = 0.0;
  for (std::int64_t risk = 0; risk < risks; ++risk) {
    const V i(risk);
    for (std::int64_t period = 0; period < periods; ++period) {
      const V j(period);
      // Each squared deviation is weighted by its own cell's exposure.
      q += m[i][j] * bounded_square(X[i][j] - means[i]);
    }
  }
  V EPV = q / (r * (n - 1));

  V s1 = 0.0, s2 = 0.0;
  for (std::int64_t risk = 0; risk < risks; ++risk) {
    const V i(risk);
    s1 += exposures[i] * bounded_square(means[i] - Xbar);
    s2 += exposures[i] * exposures[i];
  }
  // A negative excess gives a negative VHM, which is refused below.
  V excess = s1 - EPV * (r - 1);
  V effective_exposure = M - s2 / M;
  // M - sum m_i^2 / M is positive for two or more risks, but rounds to 0
  // when one risk's exposure swamps the total in double precision.
  require(effective_exposure != 0, "the exposures are too unequal to estimate the variance of the hypothetical means");
  V VHM = excess / effective_exposure;
  require_credible_estimates(EPV, VHM);

  V k = EPV / VHM;
  V Z = list({});
  // Z varies by risk: the larger m_i, the nearer Z_i comes to 1.
  for (V m_i : iterate(exposures)) append(Z, m_i / (m_i + k));
  V premiums = credibility_premiums(Z, means, Xbar);
  return finished({{"EPV", EPV}, {"VHM", VHM}, {"k", k}, {"Z", Z}, {"premiums", premiums}, {"mean", Xbar}});
}

}  // namespace qv::act
