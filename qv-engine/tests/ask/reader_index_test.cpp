/*
 * Checks the index that matches questions to procedures. The index holds one document per
 * procedure with seven weighted word fields and snippets, a sorted vocabulary with idf values,
 * idf-summed name terms, lower-cased input symbols, and groups of procedures that share an input
 * signature. The file also pins fixed siphash13 outputs. Finally, it checks that
 * shared_reader_index builds once per model content, and that the fingerprint changes when a name
 * or a template changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ask/build_reader_index.hpp"
#include "ask/shared_reader_index.hpp"
#include "ask/siphash.hpp"
#include "ask_fixtures.hpp"

namespace qv::ask {
namespace {

using ask_test::interest_model;
using ask_test::number_input;
using ask_test::procedure;
using Words = std::vector<std::string>;

Words sorted(const std::unordered_set<std::string>& words) {
  // Copies the unordered set into a vector and sorts it, so word fields can be compared against a
  // fixed expected list.
  Words out(words.begin(), words.end());
  std::sort(out.begin(), out.end());
  return out;
}

// 91 procedures: "act" and "sample" in every document, one word of its own
// in each, and "pair" in the first two.
Pack ninety_one_procedures() {
  Pack pack;
  for (int k = 0; k < 91; ++k) {
    Procedure p = procedure(ask_test::numbered("act_p", k), ask_test::numbered("Sample w", k), "");
    // Only the first two procedures get the keyword pair, so its document frequency is 2, against
    // 91 for the words shared by all.
    if (k < 2) p.keywords = {"pair"};
    pack.procedures.push_back(p);
  }
  return pack;
}

TEST(ReaderIndex, OneDocumentOfSevenWeightedFieldsPerProcedure) {
  Pack pack = interest_model();
  // An empty topic shows up in the document as "other", as index.docs[1] shows.
  pack.procedures[1].topic = "";
  const ReaderIndex index = build_reader_index(pack);
  ASSERT_EQ(index.docs.size(), 4u);
  const CapDoc& av = index.docs[0];
  EXPECT_EQ(av.key, "act_accumulated_value");
  EXPECT_EQ(av.kind, CapabilityKind::Procedure);
  EXPECT_EQ(av.topic, "interest theory / compound interest");
  EXPECT_EQ(index.docs[1].topic, "other");
  std::vector<float> weights;
  for (const DocField& f : av.fields) weights.push_back(f.weight);
  // The fields fall in weight from 4.0 down to 0.7. Field 1 holds the key's words and field 2 the
  // keywords, present even when empty.
  EXPECT_EQ(weights, (std::vector<float>{4.0f, 3.5f, 3.0f, 2.0f, 1.5f, 1.0f, 0.7f}));
  EXPECT_EQ(sorted(av.fields[1].words), (Words{"accumulated", "act"}));  // "value" is a stop word
  EXPECT_TRUE(av.fields[2].words.empty());  // no keywords, the field is there all the same
  EXPECT_EQ(av.snippets, (Words{"Accumulated value: P = 1000, i = 0.05, t = 10", "AV = P(1+i)^t; PV = P(1+i)^(-t)"}));
  EXPECT_EQ(av.method, "AV = P(1+i)^t; PV = P(1+i)^(-t)");
  // vocab must be sorted, and idf must have exactly one entry per vocabulary word.
  EXPECT_TRUE(std::is_sorted(index.vocab.begin(), index.vocab.end()));
  EXPECT_EQ(index.vocab.size(), index.idf.size());
}

TEST(ReaderIndex, NameTermsAreSortedDistinctIndexWordsWithTheirIdfSum) {
  const ReaderIndex index = build_reader_index(interest_model());
  const NameTerms& av = index.name_terms[0];
  // The words are the procedure name's words without stop words, sorted and distinct. A name made
  // only of stop words, or an empty name, gives no words and an idf_sum of 0.
  EXPECT_EQ(av.words, (Words{"accumulated", "amount", "present", "single"}));
  float sum = 0.0f;
  for (const std::string& w : av.words) sum += index.idf.at(w);
  EXPECT_EQ(av.idf_sum, sum);

  Pack stop_only;
  stop_only.procedures = {procedure("act_x", "The value of it"), procedure("act_y", "")};
  const ReaderIndex empty = build_reader_index(stop_only);
  for (const NameTerms& t : empty.name_terms) {
    EXPECT_TRUE(t.words.empty());
    EXPECT_EQ(t.idf_sum, 0.0f);
  }
}

TEST(ReaderIndex, IdfOfNinetyOneDocuments) {
  const ReaderIndex index = build_reader_index(ninety_one_procedures());
  ASSERT_EQ(index.docs.size(), 91u);
  // Each value matches ln(1 + N/df) with N = 91: act, in all 91 documents, gives ln 2 ≈ 0.6931472;
  // w7, in one, gives ln 92 ≈ 4.5217886; pair, in two, gives ln 46.5 ≈ 3.8394523.
  EXPECT_EQ(index.idf.at("act"), 0.6931472f);
  EXPECT_EQ(index.idf.at("sample"), 0.6931472f);  // in the name and the key of each: counted once
  EXPECT_EQ(index.idf.at("w7"), 4.5217886f);
  EXPECT_EQ(index.idf.at("pair"), 3.8394523f);
}

TEST(ReaderIndex, AnEmptyModelGivesAnEmptyIndex) {
  const ReaderIndex index = build_reader_index(Pack{});
  EXPECT_TRUE(index.docs.empty());
  EXPECT_TRUE(index.vocab.empty());
  EXPECT_TRUE(index.signatures.empty());
}

TEST(ReaderIndex, InputSymbolsAreLowerCased) {
  const ReaderIndex index = build_reader_index(interest_model());
  // Symbols are stored only in lower case, so a lookup with the written case ("PV") misses.
  EXPECT_TRUE(index.input_symbols.contains("pv"));
  EXPECT_TRUE(index.input_symbols.contains("p"));
  EXPECT_FALSE(index.input_symbols.contains("PV"));
}

TEST(ReaderIndex, SignatureGroupsForRequiredAndAllInputs) {
  Pack pack;
  Procedure a = procedure("act_a", "A");
  a.inputs = {number_input("x"), number_input("v", "", InputType::Vector), number_input("y")};
  Procedure b = procedure("act_b", "B");
  b.inputs = {number_input("v", "", InputType::Vector), number_input("x"), number_input("y")};
  Procedure c = procedure("act_c", "C");
  c.inputs = {number_input("x"), number_input("z")};
  c.inputs[1].required = false;
  pack.procedures = {a, b, c};
  const ReaderIndex index = build_reader_index(pack);

  // A signature is the sorted list of (type, kind, type text) pairs, taken once over required
  // inputs and once over all inputs. a and b differ only in input order and share both groups. c's
  // optional z makes its two signatures differ, which gives four keys in total.
  const SignaturePair number{InputType::Number, "number", ""};
  const SignaturePair vector{InputType::Vector, "number", ""};
  const InputSignature three = {{number, number, vector}, false};
  const InputSignature three_all = {{number, number, vector}, true};
  EXPECT_EQ(index.signatures.at(three), (Words{"act_a", "act_b"}));
  EXPECT_EQ(index.signatures.at(three_all), (Words{"act_a", "act_b"}));
  EXPECT_EQ(index.signatures.at(InputSignature{{number}, false}), Words{"act_c"});
  const InputSignature c_all = {{number, number}, true};
  EXPECT_EQ(index.signatures.at(c_all), Words{"act_c"});
  EXPECT_EQ(index.signatures.size(), 4u);
}

// Inputs of two different unknown type names take different values; the
// same name written twice is one type.
TEST(ReaderIndex, UnknownTypesGroupByTheirName) {
  // Builds an input of Unknown type whose raw type text becomes part of its signature pair, so one
  // spelling groups together and another spelling stands apart.
  const auto unknown = [](std::string type_text) {
    InputSpec in = number_input("x");
    in.type = InputType::Unknown;
    in.type_text = std::move(type_text);
    return in;
  };
  Pack pack;
  for (const char* key : {"act_a", "act_b", "act_c"}) pack.procedures.push_back(procedure(key, key));
  pack.procedures[0].inputs = {unknown("integr")};
  pack.procedures[1].inputs = {unknown("integr")};
  pack.procedures[2].inputs = {unknown("intgr")};
  const ReaderIndex index = build_reader_index(pack);
  const InputSignature a = {{{InputType::Unknown, "number", "integr"}}, false};
  const InputSignature c = {{{InputType::Unknown, "number", "intgr"}}, false};
  EXPECT_EQ(index.signatures.at(a), (Words{"act_a", "act_b"}));
  EXPECT_EQ(index.signatures.at(c), Words{"act_c"});
}

TEST(SipHash13, MatchesTheReferenceWithZeroKeys) {
  // Fixed 64-bit outputs for fixed inputs; any change to the hash or to how it consumes bytes
  // breaks these.
  EXPECT_EQ(siphash13("a"), 4644417185603328019ULL);
  EXPECT_EQ(siphash13("abcdefgh"), 4574395652268504554ULL);
  EXPECT_EQ(siphash13("actuarial_science\xff" "1\xff"), 2332768748594164377ULL);
}

TEST(SharedReaderIndex, BuildsOncePerModelContent) {
  static const Pack* pack = new Pack(interest_model());  // outlives the cache entry
  // Two calls on the same pack content return the same pointer. Renaming a procedure or adding a
  // template must change the fingerprint, so a different model content does not reuse the cached
  // index.
  const auto first = shared_reader_index(*pack);
  const auto second = shared_reader_index(*pack);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first->docs.size(), 4u);

  Pack renamed = interest_model();
  renamed.procedures[0].name = "Accumulated value";
  EXPECT_NE(reader_index_fingerprint(renamed), reader_index_fingerprint(*pack));
  Pack more_templates = interest_model();
  more_templates.procedures[1].templates.push_back("Perpetuity: i = 0.04");
  EXPECT_NE(reader_index_fingerprint(more_templates), reader_index_fingerprint(*pack));
}

}  // namespace
}  // namespace qv::ask
