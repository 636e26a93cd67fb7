#pragma once
// A JSON value written as the runtime prints the equivalent value, for
// messages that quote a request value: None, True, 5, 0.5, 'text', [1, 'a'].
#include <string>

#include "json/json.hpp"

namespace qv {

std::string json_display_text(const JsonValue& v);

}  // namespace qv
