/*
 * Turns a loaded model into its reading index. It makes one document per relation and then one per
 * procedure, each a list of weighted word fields plus snippet texts. From those fields come
 * document frequencies, idf weights, a sorted vocabulary and postings; documented forms, lowered
 * input symbols, name terms and input signatures are added after. Document indices follow this
 * order, so procedure k is document relations.size() + k. Name terms read the idf table, so they
 * must be built after the word pass.
 */
#include "ask/build_reader_index.hpp"

#include <algorithm>
#include <cmath>

#include "ask/build_doc_form.hpp"
#include "ask/index_words.hpp"
#include "ask/question_chars.hpp"

namespace qv::ask {

namespace {

// Underscores become blanks so that keys and symbol kinds are indexed as blank-separated text.
std::string with_blanks(std::string text) {
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

void add_field(std::vector<DocField>& fields, float weight, std::initializer_list<std::string> texts) {
  add_doc_field(fields, weight, std::vector<std::string>(texts));
}

// The "formulas" fallback applies only to the document's topic; the topic field still indexes the
// raw family, so an empty family gives an empty field. The equation is the only snippet.
CapDoc formula_doc(const Relation& r) {
  CapDoc doc{r.key, r.name, r.family.empty() ? "formulas" : r.family, {}, r.examples, {}, r.equation,
             CapabilityKind::Formula};
  doc.snippets.push_back(r.equation);
  add_field(doc.fields, kNameWeight, {r.name});
  add_field(doc.fields, kKeyWeight, {with_blanks(r.key)});
  add_field(doc.fields, kTopicWeight, {with_blanks(r.family)});
  std::vector<std::string> quantities;
  // Each symbol gives one meaning text: its description followed by its kind with blanks.
  for (const RelationSymbol& s : r.symbols) quantities.push_back(s.desc + " " + with_blanks(s.kind));
  add_doc_field(doc.fields, kMeaningsWeight, quantities);
  add_doc_field(doc.fields, kExamplesWeight, r.examples);
  add_doc_field(doc.fields, kMethodWeight, r.assumptions);
  return doc;
}

// Snippets hold the example questions first and the method last, so a snippet search prefers a
// question sharing a query word over the method text.
CapDoc procedure_doc(const Procedure& p) {
  CapDoc doc{p.key, p.name, p.topic.empty() ? "other" : p.topic, {}, p.templates, {}, p.method,
             CapabilityKind::Procedure};
  doc.snippets.insert(doc.snippets.end(), p.questions.begin(), p.questions.end());
  doc.snippets.push_back(p.method);
  add_field(doc.fields, kNameWeight, {p.name});
  add_field(doc.fields, kKeyWeight, {with_blanks(p.key)});
  add_doc_field(doc.fields, kKeywordsWeight, p.keywords);
  add_field(doc.fields, kTopicWeight, {with_blanks(p.topic)});
  std::vector<std::string> meanings;
  for (const InputSpec& in : p.inputs) meanings.push_back(in.meaning);
  for (const OutputSpec& out : p.outputs) meanings.push_back(out.meaning);
  add_doc_field(doc.fields, kMeaningsWeight, meanings);
  std::vector<std::string> examples = p.templates;
  examples.insert(examples.end(), p.questions.begin(), p.questions.end());
  add_doc_field(doc.fields, kExamplesWeight, examples);
  add_field(doc.fields, kMethodWeight, {p.method});
  return doc;
}

// ln(N / df + 1): quotient and sum in single precision, the logarithm in
// double precision, rounded to single.
float idf_weight(float documents, float frequency) {
  // Example: 10 documents with the word in 2 of them give 10 / 2 + 1 = 6, so ln 6 ≈ 1.792; a word
  // found in every document gives ln 2 ≈ 0.693.
  const float x = documents / frequency + 1.0f;
  return static_cast<float>(std::log(static_cast<double>(x)));
}

// Document frequencies, idf weights, vocabulary and postings.
void index_words_of_docs(ReaderIndex& index) {
  std::unordered_map<std::string, std::size_t> frequency;
  for (std::size_t d = 0; d < index.docs.size(); ++d) {
    // A field's words form a set, so each word gets one weight per field that holds it. The word's
    // posting for this document carries all of those weights.
    std::unordered_map<std::string, std::vector<float>> in_doc;
    for (const DocField& f : index.docs[d].fields)
      for (const std::string& w : f.words) in_doc[w].push_back(f.weight);
    for (auto& [word, weights] : in_doc) {
      ++frequency[word];
      index.postings[word].push_back(Posting{d, std::move(weights)});
    }
  }
  // With no documents the frequency map is empty and the loop never runs; the 1 only keeps the
  // divisor nonzero.
  const float documents = index.docs.empty() ? 1.0f : static_cast<float>(index.docs.size());
  for (const auto& [word, df] : frequency) {
    index.idf.emplace(word, idf_weight(documents, static_cast<float>(df)));
    index.vocab.push_back(word);
  }
  // The map's iteration order is unspecified, so the vocabulary is sorted to make it
  // deterministic.
  std::sort(index.vocab.begin(), index.vocab.end());
}

// Gives the distinct, sorted index words of a name and the sum of their idf weights; a word
// missing from the idf table adds 0.
NameTerms name_terms(const ReaderIndex& index, const std::string& name) {
  NameTerms terms;
  terms.words = index_words(name);
  std::sort(terms.words.begin(), terms.words.end());
  terms.words.erase(std::unique(terms.words.begin(), terms.words.end()), terms.words.end());
  for (const std::string& w : terms.words) {
    auto it = index.idf.find(w);
    terms.idf_sum += it == index.idf.end() ? 0.0f : it->second;
  }
  return terms;
}

// Each procedure is filed twice, under its required inputs only and under all its inputs. The
// differing all flag keeps these two keys distinct even when every input is required.
void add_signatures(ReaderIndex& index, const Procedure& p) {
  index.signatures[input_signature(p.inputs, true)].push_back(p.key);
  index.signatures[input_signature(p.inputs, false)].push_back(p.key);
}

}  // namespace

// The words of all the texts merge into one set, so a repeated word counts once; the field is
// appended even when it is empty.
void add_doc_field(std::vector<DocField>& fields, float weight, std::span<const std::string> texts) {
  DocField field{weight, {}};
  for (const std::string& text : texts)
    for (std::string& w : index_words(text)) field.words.insert(std::move(w));
  fields.push_back(std::move(field));
}

InputSignature input_signature(std::span<const InputSpec> inputs, bool required_only) {
  InputSignature out;
  out.all = !required_only;
  for (const InputSpec& in : inputs) {
    if (!in.required && required_only) continue;
    // The type text is kept only for unknown types, so two unknown types with different texts do
    // not compare equal.
    out.inputs.push_back({in.type, in.kind, in.type == InputType::Unknown ? in.type_text : std::string()});
  }
  std::stable_sort(out.inputs.begin(), out.inputs.end());
  return out;
}

ReaderIndex build_reader_index(const Pack& model) {
  ReaderIndex index;
  for (const Relation& r : model.relations) index.docs.push_back(formula_doc(r));
  for (const Procedure& p : model.procedures) index.docs.push_back(procedure_doc(p));
  for (CapDoc& doc : index.docs)
    for (const std::string& s : doc.snippets) doc.snippet_words.push_back(index_words(s));
  index_words_of_docs(index);
  for (const JsonValue& question : model.forms)
    if (std::optional<DocForm> form = build_doc_form(model, question)) index.forms.push_back(std::move(*form));
  for (const Procedure& p : model.procedures)
    for (const InputSpec& in : p.inputs) index.input_symbols.insert(lower_case(in.symbol));
  for (const Relation& r : model.relations)
    for (const RelationSymbol& s : r.symbols) index.input_symbols.insert(lower_case(s.name));
  for (const CapDoc& doc : index.docs) index.name_terms.push_back(name_terms(index, doc.name));
  for (const Procedure& p : model.procedures) add_signatures(index, p);
  return index;
}

}  // namespace qv::ask
