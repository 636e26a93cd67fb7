#include "credibility/mack_standard_error.hpp"

#include <cstdint>

#include "credibility/development_factors.hpp"
#include "credibility/development_range.hpp"
#include "credibility/loss_triangle.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// Below, C(i, k) is T[i][k], f_k is ldf[k], and ages and origin years count
// from 0. n_k = (N - 1) - k origin years know both ages k and k + 1.

// sigma_k^2 = sum C(i, k) (C(i, k + 1) / C(i, k) - f_k)^2 / (n_k - 1); the
// last age, which only origin year 0 reaches, takes Mack's extrapolation
// min(a^2 / b, a, b) from the two ages before it.
V variance_parameters(const V& T, const V& ldf, std::int64_t n) {
  V sigma2 = list({});
  for (std::int64_t age = 0; age < n - 1; ++age) {
    const V k(age);
    const V n_k = (V(n) - 1) - k;
    if (2 <= n_k) {
      V s = 0.0;
      const std::int64_t rows = to_i64(n_k);
      for (std::int64_t row = 0; row < rows; ++row) {
        const V i(row);
        s += T[i][k] * development_square(T[i][k + 1] / T[i][k] - ldf[k]);
      }
      append(sigma2, development_quotient(development_sum(s), n_k - 1));
    } else {
      V a = sigma2[-1];
      V b = sigma2[-2];
      // A zero b would divide by zero; the minimum is then 0 in the limit.
      append(sigma2, 0 < b ? min({development_quotient(development_product(a, a), b), a, b}) : V(0.0));
    }
  }
  return sigma2;
}

// S_k: the sum of C(i, k) over the origin years that enter f_k.
V column_sums(const V& T, std::int64_t n) {
  V sums = list({});
  for (std::int64_t age = 0; age < n - 1; ++age) append(sums, development_sum(column_sum(T, V(age), n - 1 - age)));
  return sums;
}

// Each origin year's known cells, continued age by age with the factors;
// the last cell of row i is its projected ultimate. A row is gathered before
// it becomes a list: 900 cells are too many for an append each.
V projected_square(const V& T, const V& ldf, std::int64_t n) {
  PyVec rows;
  rows.reserve(std::size_t(n));
  for (std::int64_t row = 0; row < n; ++row) {
    const V i(row);
    PyVec cells;
    cells.reserve(std::size_t(n));
    for (std::int64_t age = 0; age <= n - 1 - row; ++age) cells.push_back(T[i][V(age)].get());
    for (std::int64_t age = n - row; age <= n - 1; ++age) {
      // The row's last cell, the left operand, times f_(age - 1).
      cells.push_back(development_amount(V(cells.back()) * ldf[V(age - 1)]).get());
    }
    rows.push_back(py_list_new(std::move(cells)));
  }
  return V(py_list_new(std::move(rows)));
}

// sigma_k^2 / f_k^2.
V scaled_variance(const V& sigma2_k, const V& f) { return development_quotient(sigma2_k, development_amount(f * f)); }

// mse_i = Q[i][N - 1]^2 sum over the unknown ages of sigma_k^2 / f_k^2 (1 / Q[i][k] + 1 / S_k).
V reserve_mse(const V& Q, const V& sigma2, const V& ldf, const V& S, std::int64_t n, std::int64_t row) {
  const V i(row);
  V t = 0.0;
  for (std::int64_t age = n - 1 - row; age <= n - 2; ++age) {
    const V k(age);
    V inverses = 1.0 / Q[i][k] + 1.0 / S[k];
    t += development_product(scaled_variance(sigma2[k], ldf[k]), inverses);
  }
  return development_product(development_square(Q[i][V(n - 1)]), development_sum(t));
}

// The covariance term of origin year i with all later ones:
// Q[i][N - 1] (sum of their ultimates) sum over its unknown ages of 2 sigma_k^2 / f_k^2 / S_k.
V covariance_term(const V& Q, const V& sigma2, const V& ldf, const V& S, std::int64_t n, std::int64_t row) {
  const V i(row);
  const V last(n - 1);
  V later_ultimates = 0.0;
  for (std::int64_t later = row + 1; later <= n - 1; ++later) later_ultimates += Q[V(later)][last];
  V t = 0.0;
  for (std::int64_t age = n - 1 - row; age <= n - 2; ++age) {
    const V k(age);
    V f = ldf[k];
    t += development_quotient(development_quotient(development_product(2.0, sigma2[k]), development_amount(f * f)), S[k]);
  }
  V ultimates = development_product(Q[i][last], development_sum(later_ultimates));
  return development_product(ultimates, development_sum(t));
}

}  // namespace

V act_mack_standard_error(const V& T) {
  V N = check_triangle(T);
  require(4 <= N, "Mack's method needs at least 4 origin years");
  auto [ldf, cdf] = unpack<2>(development_factors(T, V::boolean(false)));
  const std::int64_t n = to_i64(N);

  V sigma2 = variance_parameters(T, ldf, n);
  V S = column_sums(T, n);
  V Q = projected_square(T, ldf, n);

  V mse = list({});
  for (std::int64_t row = 0; row < n; ++row) append(mse, reserve_mse(Q, sigma2, ldf, S, n, row));
  V total = 0.0;
  for (std::int64_t row = 0; row < n; ++row) {
    total += mse[V(row)] + covariance_term(Q, sigma2, ldf, S, n, row);
  }
  development_sum(total);

  V se = list({});
  for (V m : iterate(mse)) append(se, sqrt(m));
  V total_se = sqrt(total);
  return finished({{"se", se}, {"total_se", total_se}, {"sigma2", sigma2}});
}

}  // namespace qv::act
