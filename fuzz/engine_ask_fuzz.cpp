// A question typed in words: any text to engine_ask.
//
// Each question is answered twice, with another question between, and must
// get the same answer both times; every answer, written as text, must be
// JSON whose numbers round-trip (answer_oracle.hpp), all but the inputs that
// the answer echoes as the question stated them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "answer_oracle.hpp"
#include "fuzz_model.hpp"
#include "lib/engine_ask.hpp"

namespace {

// A question read whole and solved, of other numbers than most inputs hold.
constexpr std::string_view kBetween = "Accumulated value: P = 2500.5, i = 0.0375, t = 12";

std::string answer(std::string_view question) {
  std::string text = qv::json_write(qv::engine_ask(qv::fuzz::model(), question));
  qv::fuzz::require_json_answer(text, {"inputs", "request"});
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qv::act::init_model();
  // The reading index is built by the first question; build it here.
  (void)qv::engine_ask(qv::fuzz::model(), "present value");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view question(reinterpret_cast<const char*>(data), size);
  const std::string first = answer(question);
  (void)answer(kBetween);
  qv::fuzz::require_same(first, answer(question));
  return 0;
}
