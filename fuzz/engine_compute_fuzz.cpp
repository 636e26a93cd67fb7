// A compute request from the outside: any text to engine_compute.
//
// Each input is answered twice, with another request between, and must get
// the same answer text both times: what a thread keeps from one request to
// the next (the last solved answer, reused storage, texts of recent
// numbers) must never show in an answer. Every answer must be JSON whose
// numbers round-trip (answer_oracle.hpp).
//
// A solved answer stays in the thread's last-solved slot; it is emptied after
// each input, so that every input runs the same way whatever came before it,
// and so that libFuzzer does not run each solved input a second time to look
// for a leak (it does so whenever an input allocates more than it frees).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "answer_oracle.hpp"
#include "fuzz_model.hpp"
#include "lib/engine_compute.hpp"

namespace {

// A usual request, solved, of other numbers than most inputs hold.
constexpr std::string_view kBetween =
    R"({"key":"act_accumulated_value","inputs":{"P":2500.5,"i":0.0375,"t":12},"target":null})";

std::string answer(std::string_view request) {
  std::string text = qv::engine_compute(qv::fuzz::model(), request);
  qv::fuzz::require_json_answer(text);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qv::act::init_model();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view request(reinterpret_cast<const char*>(data), size);
  const std::string first = answer(request);
  (void)answer(kBetween);
  qv::fuzz::require_same(first, answer(request));
  (void)qv::engine_compute(qv::fuzz::model(), "{}");  // not solved: empties the slot
  return 0;
}
