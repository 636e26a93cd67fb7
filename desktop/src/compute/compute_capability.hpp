#pragma once
// The compute hand-off: a filled form becomes one engine request, and the
// engine's answer becomes a ComputeResult. Runs on worker threads.
#include "compute/compute_result.hpp"
#include "data/input_form.hpp"
#include "json/json.hpp"
#include "model/model_entry.hpp"

namespace qv::desk {

// Never fails: every problem ends in a result with an outcome and a message.
ComputeResult compute_capability(const act::ModelEntry& entry, const CapabilityForm& form);

// The two halves around the engine call.
struct ComputeRequest {
  std::string text;         // the compact request JSON
  JsonValue explain_inputs; // input name to {"value": typed value, "unit": text}
};
ComputeRequest build_request(const CapabilityForm& form);
ComputeResult shape_result(std::string_view answer_text, const act::ModelEntry& entry, const CapabilityForm& form,
                           const ComputeRequest& request);

// The value an explanation sees for a typed text (a boolean only for a field
// of kind boolean, a number for an integer or decimal text, else the text).
JsonValue typed_value(InputType kind, std::string_view text);

}  // namespace qv::desk
