#pragma once
// The body of one self-test thread: takes models from the shared counter
// and checks every capability of each, end to end.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "selftest/model_report.hpp"
#include "selftest/selftest_env.hpp"

namespace qv::desk {

struct SelftestShared {
  std::atomic<std::uint64_t> next_model{0};
  std::mutex lock;
  std::vector<ModelReport> reports;
};

void selftest_worker(SelftestShared& shared, const SelftestEnv& env);

}  // namespace qv::desk
