#pragma once
// Lenient field readers of the model data: a missing or mistyped value gives
// the field's default. A record that is not an object reads as one without
// keys.
#include <string>
#include <string_view>
#include <vector>

#include "json/json_index.hpp"

namespace qv {

// The text under `key`, or the empty text.
std::string text_field(JsonNode record, std::string_view key);

// The text elements of the array under `key`, in order, other elements
// skipped; the empty list when the key is missing or not an array.
std::vector<std::string> text_list(JsonNode record, std::string_view key);

// A JSON true or false under `key`; anything else gives `fallback`.
bool flag_field(JsonNode record, std::string_view key, bool fallback = false);

// The elements of the array under `key`; none when the key is missing or not
// an array.
JsonNode::Elements array_field(JsonNode record, std::string_view key);

// The value under `key`; a missing node, which reads as null, when the key
// is missing (or the record is not an object).
inline JsonNode field_or_null(JsonNode record, std::string_view key) { return record.find(key); }

}  // namespace qv
