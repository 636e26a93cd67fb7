// busy_exit: starts four detached workers that keep solving and returns from
// main while they run. The desktop detaches its compute threads, so closing
// its window mid-computation ends the process this way. The exit must be
// clean: the engine's shared state outlives every worker.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "lib/engine_compute.hpp"
#include "model/model.hpp"

namespace {

// Requests that reach the model, the regex layer and the procedure bodies.
constexpr const char* kRequests[] = {
    R"({"key": "act_accumulated_value", "inputs": {"P": 1000, "i": 0.05, "t": 10}, "target": null})",
    R"({"key": "act_accumulated_value", "inputs": {"P": "1,000", "i": "5%", "t": 10}, "target": null})",
    R"({"key": "act_accumulated_value", "inputs": {"P": "x", "i": 0.05, "t": 10}, "target": null})",
};

std::atomic<int> g_started{0};

void keep_solving() {
  g_started.fetch_add(1);
  for (unsigned n = 0;; ++n) {
    const std::string answer = qv::engine_compute(qv::act::model_accessor().pack, kRequests[n % 3]);
    if (answer.empty()) return;
  }
}

}  // namespace

int main() {
  qv::act::init_model();
  for (int w = 0; w < 4; ++w) std::thread(keep_solving).detach();
  while (g_started.load() < 4) std::this_thread::yield();
  // Let the workers get well into their solves before the process ends.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return 0;
}
