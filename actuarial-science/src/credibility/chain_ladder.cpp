/*
 * Each procedure checks the triangle, then takes ldf and cdf from development_factors,
 * volume-weighted or simple-average by its flag; the reserving ones project the latest diagonal to
 * ultimate and subtract it.
 */
#include "credibility/chain_ladder.hpp"

#include "credibility/development_factors.hpp"
#include "credibility/loss_triangle.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

V act_chain_ladder_factors(const V& T) {
  check_triangle(T);
  auto [ldf, cdf] = unpack<2>(development_factors(T, V::boolean(false)));
  return finished({{"ldf", ldf}, {"cdf", cdf}});
}

V act_chain_ladder_reserve(const V& T) {
  check_triangle(T);
  auto [ldf, cdf] = unpack<2>(development_factors(T, V::boolean(false)));
  auto [latest, ultimate] = unpack<2>(project_to_ultimate(T, cdf));
  V reserve = list({});
  // The oldest origin year is at cdf's last item, 1.0, so its ultimate equals its latest amount
  // and its reserve is 0.
  for (V pair : iterate(zip(ultimate, latest))) {
    auto [u, l] = unpack<2>(pair);
    append(reserve, u - l);
  }
  V total_reserve = 0.0;
  for (V r : iterate(reserve)) total_reserve += r;
  return finished({{"ultimate", ultimate}, {"reserve", reserve}, {"total_reserve", total_reserve}});
}

V act_chain_ladder_simple_average(const V& T) {
  check_triangle(T);
  // True asks for the mean of the link ratios in place of the column-sum ratio.
  auto [ldf, cdf] = unpack<2>(development_factors(T, V::boolean(true)));
  auto [latest, ultimate] = unpack<2>(project_to_ultimate(T, cdf));
  V total_reserve = 0.0;
  for (V pair : iterate(zip(ultimate, latest))) {
    auto [u, l] = unpack<2>(pair);
    total_reserve += u - l;
  }
  return finished({{"ldf", ldf}, {"ultimate", ultimate}, {"total_reserve", total_reserve}});
}

}  // namespace qv::act
