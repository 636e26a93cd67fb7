#pragma once
// What the self-test gathers for one registered model.
#include <cstdint>
#include <string>
#include <vector>

namespace qv::desk {

struct ModelReport {
  std::uint64_t index = 0;  // position in the list of registered models
  std::vector<std::string> not_answered;
  std::vector<std::string> crashed;
  std::vector<std::string> figures_not_drawn;
  double slowest_ms = 0.0;
  std::string slowest;
  std::uint64_t caps = 0;
  std::uint64_t solved = 0;
  std::uint64_t figures = 0;
  std::uint64_t caps_with_figures = 0;
  std::uint64_t explained = 0;
  double model_ms = 0.0;
};

}  // namespace qv::desk
