#include "loss_models/panjer_recursion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "procedure_bodies.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

constexpr const char* kTooFew = "Value: give the severity probabilities for amounts 0, 1, 2, ...";
constexpr const char* kBetween = "Value: every severity probability must lie between 0 and 1";
constexpr const char* kSum = "Value: the severity probabilities must add up to 1";

TEST(SeverityProbabilitiesTest, ChecksInOrder) {
  struct Case {
    V f;
    std::string want;
  };
  const Case cases[] = {
      {L({F(1)}), kTooFew},
      {L({}), kTooFew},
      {L({F(0.6), F(0.6)}), kSum},
      {L({F(-0.1), F(1.1)}), kBetween},
      // A bad entry is met before the sum is looked at.
      {L({F(kNaN), F(1)}), kBetween},
      {L({F(0.5), F(kInf)}), kBetween},
      {L({B(true), F(0)}), kBetween},
      {L({F(0.5), F(0.5 + 5e-10)}), "None"},
      {L({F(0.5), F(0.5 + 2e-9)}), kSum},
      {L({F(0), F(0.5), F(0.3), F(0.2)}), "None"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(check_severity_probabilities(c.f)), c.want) << show(c.f.get());
}

TEST(PanjerRecursionTest, AnSmaxBelowOneGivesG0Alone) {
  const V f = L({F(0), F(0.5), F(0.3), F(0.2)});
  EXPECT_EQ(show(panjer_recursion(F(0.0), F(2), F(0.25), f, I(0))), "[0.25]");
  EXPECT_EQ(show(panjer_recursion(F(0.0), F(2), F(0.25), f, I(-1))), "[0.25]");
}

TEST(PanjerRecursionTest, AllMassAtZeroLeavesZeros) {
  EXPECT_EQ(show(panjer_recursion(F(0.0), F(2), F(1.0), L({F(1), F(0)}), I(3))), "[1.0, 0.0, 0.0, 0.0]");
}

TEST(PanjerRecursionTest, AZeroG0GivesZerosThroughout) {
  // The routine itself has no guard: the callers decide what g0 they start from.
  EXPECT_EQ(show(panjer_recursion(F(0.4), F(0.6), F(0.0), L({F(0.2), F(0.4), F(0.4)}), I(2))), "[0.0, 0.0, 0.0]");
}

TEST(PanjerRecursionTest, PoissonStepsByHand) {
  const double g0 = std::exp(-2.0);
  const PyResult g = panjer_recursion(F(0.0), F(2), F(g0), L({F(0), F(0.5), F(0.3), F(0.2)}), I(2));
  ASSERT_TRUE(g.ok());
  const V list(g.value());
  EXPECT_EQ(as_double(list[I(0)].get()), g0);
  // g1 = lam f1 g0; g2 = (lam/2)(f1 g1 + 2 f2 g0), each as the recursion forms it.
  EXPECT_EQ(as_double(list[I(1)].get()), ((0.0 + (2.0 * 1) / 1) * 0.5) * g0);
  const double g1 = as_double(list[I(1)].get());
  const double g2 = 0.0 + ((0.0 + (2.0 * 1) / 2) * 0.5) * g1 + ((0.0 + (2.0 * 2) / 2) * 0.3) * g0;
  EXPECT_EQ(as_double(list[I(2)].get()), g2);
}

TEST(PanjerRecursionTest, TwoSeverityEntriesGiveOneTermEach) {
  // f = [0.5, 0.5], Poisson lam = 1: g_s = (1/s) 0.5 g_(s-1).
  const PyResult g = panjer_recursion(F(0.0), F(1), F(1.0), L({F(0.5), F(0.5)}), I(3));
  EXPECT_EQ(show(g), "[1.0, 0.5, 0.125, 0.020833333333333332]");
}

// P(S = s) of the procedures against the sum over k of P(N = k) times the
// k-fold convolution of f, figures to 12 significant digits.
struct Distribution {
  const char* key;
  std::vector<V> inputs;  // every input but smax... in order, smax last
  std::vector<const char*> figures;
};

std::vector<double> g_of(const PyResult& r) {
  std::vector<double> out;
  if (!r.ok()) return out;
  const V g = V(r.value())[S("g")];
  for (V x : body::iterate(g)) out.push_back(as_double(x.get()));
  return out;
}

TEST(PanjerProceduresTest, AgreeWithTheConvolutionSums) {
  // independent computation: P(S = s) as the sum over k <= 200 of P(N = k)
  // times the k-fold convolution of f, in 50-digit arithmetic (mpmath),
  // rounded to 12 significant digits.
  const V f1 = L({F(0), F(0.5), F(0.3), F(0.2)});
  const V f2 = L({F(0.2), F(0.4), F(0.4)});
  const V f3 = L({F(0.05), F(0.1), F(0.15), F(0.2), F(0.2), F(0.15), F(0.1), F(0.05)});
  const Distribution cases[] = {
      {"act_panjer_poisson",
       {F(2), f1, I(5)},
       {"0.135335283237", "0.135335283237", "0.148868811560", "0.157891163776", "0.124734019383",
        "0.0985691979573"}},
      {"act_panjer_poisson",
       {F(1), f2, I(4)},
       {"0.449328964117", "0.179731585647", "0.215677902776", "0.0766854765427", "0.0508041282095"}},
      {"act_panjer_negative_binomial",
       {F(2), F(1.5), f2, I(5)},
       {"0.206611570248", "0.112697220135", "0.158800628372", "0.108971692197", "0.102113333947",
        "0.0750262826759"}},
      {"act_panjer_negative_binomial",
       {F(0.5), F(2), f2, I(4)},
       {"0.620173672946", "0.0954113342994", "0.117429334522", "0.0496816415287", "0.0404749037629"}},
      {"act_panjer_poisson",
       {F(3), f3, I(12)},
       {"0.0578443208748", "0.0173532962625", "0.0286329388330", "0.0427758752869", "0.0521661777270",
        "0.0554970127948", "0.0587464977790", "0.0600755805731", "0.0577492427649", "0.0594182648035",
        "0.0582609505379", "0.0550848621349", "0.0511414157611"}},
  };
  for (const Distribution& c : cases) {
    PyVec args;
    for (const V& v : c.inputs) args.push_back(v.get());
    const std::vector<double> g = g_of(body_of(c.key)(args));
    ASSERT_EQ(g.size(), c.figures.size()) << c.key;
    for (std::size_t s = 0; s < g.size(); ++s) EXPECT_EQ(g[s], std::strtod(c.figures[s], nullptr)) << c.key << " s=" << s;
  }
}

TEST(PanjerProceduresTest, ChecksThatTheEngineLeavesToTheBody) {
  const V f = L({F(0.2), F(0.4), F(0.4)});
  auto poisson = [&](V lam, V fv, V smax) { return show(body_of("act_panjer_poisson")({lam.get(), fv.get(), smax.get()})); };
  EXPECT_EQ(poisson(F(2), L({F(1)}), I(3)), kTooFew);
  EXPECT_EQ(poisson(F(2), f, I(-1)), "Value: the largest amount smax must be a whole number of at least 0");
  EXPECT_EQ(poisson(F(2), f, F(3.0)), "Value: the largest amount smax must be a whole number of at least 0");
  EXPECT_EQ(poisson(F(2), f, I(301)), "Value: smax must be at most 300");
  EXPECT_EQ(poisson(F(kNaN), f, I(3)), "Value: lambda must lie between 0 and 200");
  EXPECT_EQ(poisson(F(kInf), f, I(3)), "Value: lambda must lie between 0 and 200");
  auto nb = [&](V r, V beta) {
    return show(body_of("act_panjer_negative_binomial")({r.get(), beta.get(), f.get(), I(3).get()}));
  };
  EXPECT_EQ(nb(F(kNaN), F(1)), "Value: r must lie between 0 and 200");
  EXPECT_EQ(nb(F(1), F(kInf)), "Value: beta must lie between 0 and 50");
}

TEST(PanjerProceduresTest, AG0BelowTheDoubleRangeStillGivesTheLaterProbabilities) {
  // r = 200, beta = 50, f = [0, 1]: S is the claim count itself, and
  // g0 = 51^-200 is below the double range. Once every g_s came out 0.0.
  // independent computation: the negative binomial probabilities
  // Gamma(r + s)/(Gamma(r) s!) (1/(1 + beta))^r (beta/(1 + beta))^s in
  // 120-digit arithmetic (mpmath).
  const PyResult r = body_of("act_panjer_negative_binomial")(
      {PyValue::flt(200), PyValue::flt(50), L({F(0), F(1)}).get(), PyValue::integer(300)});
  const std::vector<double> g = g_of(r);
  ASSERT_EQ(g.size(), 301u) << show(r);
  EXPECT_EQ(g[0], 0.0);  // 3.06e-342: below even the subnormal doubles
  EXPECT_EQ(g[1], 0.0);  // 6.00e-340
  EXPECT_NEAR(g[150] / 2.46089527666167e-241, 1.0, 1e-11);
  EXPECT_NEAR(g[300] / 1.62813380808066e-200, 1.0, 1e-11);
  EXPECT_NEAR(as_double(V(r.value())[S("F_smax")].get()) / 4.19554277067053e-200, 1.0, 1e-11);
  // Just inside the normal range the recursion starts from g0 itself: 2^-1000.
  const PyResult inside = body_of("act_panjer_negative_binomial")(
      {PyValue::flt(1000.0 / std::log2(51.0)), PyValue::flt(50), L({F(0), F(1)}).get(), PyValue::integer(3)});
  ASSERT_TRUE(inside.ok()) << show(inside);
  EXPECT_NEAR(g_of(inside)[0] / std::ldexp(1.0, -1000), 1.0, 1e-11);
}

TEST(StopLossPremiumTest, ChecksThatTheEngineLeavesToTheBody) {
  const V f = L({F(0), F(0.5), F(0.3), F(0.2)});
  auto stop = [&](V fv, V d) { return show(body_of("act_stop_loss_premium")({F(2).get(), fv.get(), d.get()})); };
  EXPECT_EQ(stop(L({F(1)}), I(3)), kTooFew);
  EXPECT_EQ(stop(f, I(-1)), "Value: the retention d must be a whole number of at least 0");
  EXPECT_EQ(stop(f, F(2.5)), "Value: the retention d must be a whole number of at least 0");
  EXPECT_EQ(stop(f, F(3.0)), "Value: the retention d must be a whole number of at least 0");
  EXPECT_EQ(stop(f, I(301)), "Value: the retention must be at most 300 units");
  // The severity list is checked before the retention.
  EXPECT_EQ(stop(L({F(0.6), F(0.6)}), I(301)), kSum);
}

TEST(StopLossPremiumTest, ARetentionBeyondTheMassLeavesARoundingRemainder) {
  const PyResult r = body_of("act_stop_loss_premium")(
      {PyValue::flt(2), L({F(0), F(0.5), F(0.3), F(0.2)}).get(), PyValue::integer(300)});
  ASSERT_TRUE(r.ok()) << show(r);
  const V out(r.value());
  const double premium = as_double(out[S("premium")].get());
  EXPECT_LT(std::fabs(premium), 1e-9);
  EXPECT_NEAR(as_double(out[S("limited")].get()), 3.4, 1e-9);
  // lam = 200 and d = 300 are inside the bounds.
  EXPECT_TRUE(body_of("act_stop_loss_premium")(
                  {PyValue::flt(200), L({F(0), F(0.5), F(0.3), F(0.2)}).get(), PyValue::integer(300)})
                  .ok());
}

}  // namespace
}  // namespace qv::act
