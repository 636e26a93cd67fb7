#pragma once
// Building the reading index of a loaded model.
#include <span>
#include <string>
#include <vector>

#include "ask/reader_index.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// Field weights of a procedure's document, in field order.
inline constexpr float kNameWeight = 4.0f;
inline constexpr float kKeyWeight = 3.5f;
inline constexpr float kKeywordsWeight = 3.0f;
inline constexpr float kTopicWeight = 2.0f;
inline constexpr float kMeaningsWeight = 1.5f;
inline constexpr float kExamplesWeight = 1.0f;
inline constexpr float kMethodWeight = 0.7f;

// Never fails: texts without words give empty fields.
ReaderIndex build_reader_index(const Pack& model);

// Appends a field whose words are the index words of all `texts`.
void add_doc_field(std::vector<DocField>& fields, float weight, std::span<const std::string> texts);

// One (type, kind) pair per input (only the required ones when
// `required_only`), sorted by type, then kind.
InputSignature input_signature(std::span<const InputSpec> inputs, bool required_only);

}  // namespace qv::ask
