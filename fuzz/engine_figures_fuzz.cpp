// A figure request: any text to engine_figures. A request that is a JSON
// object has its "budget" capped and its "ms" removed, so that each input
// takes a few samples and runs the same way every time; other texts go in
// as they are. An input of odd length is computed first, so that the
// figures reuse the answer the thread just solved.
//
// The thread's last solved answer is emptied after each input: the next
// input runs the same way whatever came before it, and the answer kept from
// one input to the next does not make libFuzzer run each input a second
// time to look for a leak (it does so whenever an input allocates more than
// it frees).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_model.hpp"
#include "json/json.hpp"
#include "lib/engine_compute.hpp"
#include "lib/engine_figures.hpp"

namespace {

constexpr std::uint64_t kMaxBudget = 16;

std::string with_small_budget(std::string_view text) {
  auto parsed = qv::json_parse(text);
  auto* request = std::get_if<qv::JsonValue>(&parsed);
  if (!request || !request->is_object()) return std::string(text);
  qv::JsonObject members;
  std::uint64_t budget = kMaxBudget;
  for (const auto& [name, value] : request->as_object()) {
    if (name == "ms") continue;
    if (name == "budget") {
      const double asked = value.is_number() ? value.as_double().value_or(0) : 0;
      if (asked >= 0 && asked < static_cast<double>(kMaxBudget)) budget = static_cast<std::uint64_t>(asked);
      continue;
    }
    members.emplace_back(name, value);
  }
  members.emplace_back("budget", qv::JsonValue::number(static_cast<double>(budget)));
  return qv::json_write(qv::JsonValue::object(std::move(members)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qv::act::init_model();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string request = with_small_budget(std::string_view(reinterpret_cast<const char*>(data), size));
  if (size % 2 == 1) (void)qv::engine_compute(qv::fuzz::model(), request);
  (void)qv::engine_figures(qv::fuzz::model(), request);
  (void)qv::engine_compute(qv::fuzz::model(), "{}");  // not solved: empties the slot
  return 0;
}
