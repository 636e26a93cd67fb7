#pragma once
// The engine's entry for a question typed in words.
#include <string_view>

#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv {

// The ask answer of the question: a reading of one capability (solved when
// it is complete), or an outcome and a message saying why there is none.
// Never fails. The model's reading index is built by the first call that
// needs it and reused afterwards.
JsonValue engine_ask(const Pack& model, std::string_view question);

}  // namespace qv
