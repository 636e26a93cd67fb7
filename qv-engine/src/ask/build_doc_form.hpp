#pragma once
// A documented question of the model data turned into a DocForm.
#include <optional>

#include "ask/doc_form.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// Nothing when the question is left out: "q" is not a string, or an answered
// question has no key or no "inputs" object, or a formula input without a
// slot has no "si" number. A value becomes a slot only when it stands at
// exactly one token and the documented variants ("checks") confirm that
// place; every other input keeps its documented value.
std::optional<DocForm> build_doc_form(const Pack& model, const JsonValue& question);

}  // namespace qv::ask
