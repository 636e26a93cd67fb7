#pragma once
// The reading index: the digest of a loaded model that capability search,
// ranking and the reader of typed questions work on. Built once per model
// content, then read-only and shared by every thread.
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ask/capability_kind.hpp"
#include "ask/doc_form.hpp"
#include "coerce/input_type.hpp"

namespace qv::ask {

// One weighted word field of a capability's document.
struct DocField {
  float weight = 0.0f;
  std::unordered_set<std::string> words;  // its distinct index words
};

// One capability's document. Its position in ReaderIndex::docs identifies
// the capability throughout the reader.
struct CapDoc {
  std::string key;
  std::string name;
  std::string topic;  // "other" (procedure) or "formulas" (formula) when empty
  std::vector<DocField> fields;
  std::vector<std::string> snippets;  // sentences a search result may show
  // The index words of each snippet sentence, in the same order: a search
  // looks them up instead of cutting the sentences again.
  std::vector<std::vector<std::string>> snippet_words;
  std::string method;                 // the snippet when none matches
  CapabilityKind kind = CapabilityKind::Procedure;
};

// The index words of a capability's name, sorted and distinct, and the sum
// of their idf weights in that order (0 when there are none).
struct NameTerms {
  std::vector<std::string> words;
  float idf_sum = 0.0f;
};

struct SignaturePair {
  InputType type;
  std::string kind;
  // The name of an unknown type (empty for the others): inputs of two
  // different unknown names do not take the same values.
  std::string unknown_type;
  friend auto operator<=>(const SignaturePair&, const SignaturePair&) = default;
};

// The types and kinds of a procedure's inputs, sorted, so that procedures
// that take the same values share one. The signature of every input,
// optional ones included, is filed apart from that of the required inputs
// alone, even where the two lists are the same.
struct InputSignature {
  std::vector<SignaturePair> inputs;
  bool all = false;  // optional inputs included
  friend auto operator<=>(const InputSignature&, const InputSignature&) = default;
};

// Where a word stands: a document and the weights of its fields that hold
// the word, in field order. The ranking looks each term up once here instead
// of testing every field of every document.
struct Posting {
  std::size_t doc = 0;
  std::vector<float> field_weights;
};

struct ReaderIndex {
  std::vector<CapDoc> docs;                      // formulas first, then procedures, in model order
  std::vector<std::string> vocab;                // distinct index words, ascending by bytes
  std::vector<DocForm> forms;                    // the documented forms, in model-data order
  std::vector<NameTerms> name_terms;             // one per document
  std::unordered_map<std::string, float> idf;    // idf weight of every vocabulary word
  std::unordered_set<std::string> input_symbols; // lower-cased
  std::map<InputSignature, std::vector<std::string>> signatures;  // procedure keys, in model order
  std::unordered_map<std::string, std::vector<Posting>> postings;  // ascending by document
};

}  // namespace qv::ask
