#pragma once
// Small model data documents for the loader tests.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "pack/load_pack.hpp"

namespace qv::pack_test {

// The Pack of a document that must load; an empty Pack (and a test failure)
// otherwise.
inline Pack load_ok(std::string_view document) {
  PackLoad r = load_pack(document);
  if (auto* e = std::get_if<std::string>(&r)) {
    ADD_FAILURE() << "refused: " << *e << "\n" << document;
    return Pack{};
  }
  return std::move(std::get<Pack>(r));
}

// The refusal text of a document, or "<loaded>" when it loads.
inline std::string load_error(std::string_view document) {
  PackLoad r = load_pack(document);
  if (auto* e = std::get_if<std::string>(&r)) return *e;
  return "<loaded>";
}

// The model data may hold numbers beyond the double range; a JSON reader that
// refuses them cannot load such a document at all.
inline bool json_reader_refuses_huge_numbers() {
  return std::holds_alternative<JsonParseError>(json_parse("1e400"));
}

// Documents around the given relations, procedures or kinds (the body of the
// array or object), with the other required members empty.
inline std::string with_relations(std::string_view relations) {
  return R"({"kinds": {}, "relations": [)" + std::string(relations) + "]}";
}

inline std::string with_procedures(std::string_view procedures) {
  return R"({"kinds": {}, "relations": [], "procedures": [)" + std::string(procedures) + "]}";
}

inline std::string with_kinds(std::string_view kinds) {
  return R"({"relations": [], "kinds": {)" + std::string(kinds) + "}}";
}

// A relation that loads; `members` come after its own and replace those of
// the same name (the reader keeps the later of two equal keys).
inline std::string relation(std::string_view members) {
  return R"({"key": "r1", "symbols": {"v": {}}, "order": ["v"], "forms": {},
             "residual_terms": [], "residual_bounded": [])" +
         std::string(members.empty() ? "" : ", ") + std::string(members) + "}";
}

}  // namespace qv::pack_test
