/*
 * Tests read_formulas against the fixture relation model. It turns a question into candidates with
 * inputs, a target, needs and doubts, along with reader notes. Also tested is ask_question, which
 * chooses between formula readings and procedure readings. The read helper ranks every indexed
 * capability with score 2, so the reader alone decides which candidates come out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/ask_question.hpp"
#include "ask/read_formulas.hpp"
#include "relation_fixtures.hpp"

namespace qv::ask {
namespace {

// find returns a pointer into reading.candidates, which is valid only as long as this Read lives.
struct Read {
  FormulaReading reading;
  const Candidate* find(const std::string& key) const {
    for (const Candidate& c : reading.candidates)
      if (c.key == key) return &c;
    return nullptr;
  }
};

// Every capability of the pack ranked with score 2, in document order.
Read read(const Pack& model, const std::string& question) {
  const ReaderIndex index = build_reader_index(model);
  std::vector<RankedCapability> ranked;
  // Each document is listed in order with score 2.0, so the later score check shows the reader
  // keeps the rank score unchanged.
  for (std::size_t d = 0; d < index.docs.size(); ++d) ranked.push_back({d, 2.0f});
  return {read_formulas(index, model, tokenize_question(question), ranked)};
}

TEST(ReadFormulas, PlacesStatedQuantitiesOnTheOtherSymbols) {
  const Pack model = ask_test::relation_model();
  const Read r = read(model, "What is the final speed after 3 s with acceleration 2 m/s^2 and initial speed 1 km/h?");
  const Candidate* c = r.find("kin_final_speed");
  ASSERT_NE(c, nullptr);
  // Inputs come in the relation's symbol order, not the question's. Each keeps its stated text
  // with the unit: km/h is not converted.
  EXPECT_EQ(ask_test::inputs_text(*c), R"(u="1 km/h" a="2 m/s^2" t="3 s")");
  EXPECT_EQ(c->target, "v");
  EXPECT_EQ(c->score, 2.0f);
  EXPECT_TRUE(c->complete()) << ::testing::PrintToString(c->doubts);
  EXPECT_TRUE(r.reading.notes.empty());
  EXPECT_EQ(r.reading.candidates.size(), 1u);  // fall_time has no speed symbol and act_other is a procedure
}

TEST(ReadFormulas, ImpliedValuesNotesAndSituations) {
  const Pack model = ask_test::relation_model();
  const Read r = read(model, "What is the final speed from rest after 3 s with acceleration 2 m/s^2?");
  const Candidate* c = r.find("kin_final_speed");
  ASSERT_NE(c, nullptr);
  // "from rest" supplies u as a zero speed. Each wording note shows up again as one doubt on the
  // candidate.
  EXPECT_EQ(ask_test::inputs_text(*c), R"(u="0.0 m/s" a="2 m/s^2" t="3 s")");
  const std::string note = "the wording sets which state a stated quantity belongs to";
  const ReaderNote wording{ReaderNote::Kind::Wording, note};
  EXPECT_EQ(r.reading.notes, (std::vector<ReaderNote>{wording, wording}));
  EXPECT_EQ(c->doubts, (std::vector<std::string>{note, note}));

  const Read lists = read(model, "What is the final speed with [1, 2] and [3]?");
  const ReaderNote list{ReaderNote::Kind::StatedList, "a list of values"};
  // Each stated list adds its own StatedList note.
  EXPECT_EQ(lists.reading.notes, (std::vector<ReaderNote>{list, list}));

  const Read fall = read(model, "What is the fall time for a drop height of 20 m?");
  const Candidate* f = fall.find("fall_time");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(ask_test::inputs_text(*f), R"(h="20 m")");
  // "near earth" is not stated, which adds a doubt. On the moon there is no candidate at all. When
  // no height is stated, h is needed and g is shown with its default.
  EXPECT_TRUE(f->needs.empty());  // g has its default
  EXPECT_EQ(f->doubts, (std::vector<std::string>{"the situation 'near earth' is not stated"}));

  EXPECT_EQ(read(model, "What is the fall time for a drop height of 20 m on the moon?").find("fall_time"), nullptr);
  const Read dropped = read(model, "What is the fall time when dropped?");
  EXPECT_EQ(ask_test::inputs_text(*dropped.find("fall_time")), R"(g="9.80665 m/s^2")");
  EXPECT_EQ(dropped.find("fall_time")->needs, (std::vector<std::string>{"h"}));
}

TEST(ReadFormulas, CandidatesItCannotRead) {
  const Pack model = ask_test::relation_model();
  const Read unnamed = read(model, "What is the thing after 3 s?");
  // With no target named there are no candidates, and the last note says so.
  EXPECT_TRUE(unnamed.reading.candidates.empty());
  EXPECT_EQ(unnamed.reading.notes.back(),
            (ReaderNote{ReaderNote::Kind::UnnamedTarget, "the asked quantity is not named"}));
  // "speed" names both the initial and the final speed equally.
  EXPECT_EQ(read(model, "What is the speed after 3 s?").find("kin_final_speed"), nullptr);
  // A pure number has no symbol of its dimension; two times fit one symbol.
  EXPECT_EQ(read(model, "What is the final speed after 3 s, 4?").find("kin_final_speed"), nullptr);
  EXPECT_EQ(read(model, "What is the final speed after 3 s and 4 s?").find("kin_final_speed"), nullptr);
  // The exponent of 2^3 is not a stated value; 2 is, and finds no symbol.
  EXPECT_EQ(read(model, "What is the final speed after 2^3").find("kin_final_speed"), nullptr);

  // The extra word "truck" adds a doubt. Only t is stated, so u and a are needed. A trailing
  // "sample" adds no doubt.
  const Read truck = read(model, "What is the final truck speed after 3 s?");
  const Candidate* c = truck.find("kin_final_speed");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->target, "v");
  EXPECT_EQ(c->doubts, (std::vector<std::string>{"the asked 'truck' is not part of final speed"}));
  EXPECT_EQ(c->needs, (std::vector<std::string>{"u", "a"}));
  EXPECT_TRUE(read(model, "What is the final speed sample after 3 s?").find("kin_final_speed")->doubts.empty());
}

TEST(ReadFormulas, TheAskEntryPrefersACompleteFormulaReading) {
  const Pack model = ask_test::relation_model();
  const ReaderIndex index = build_reader_index(model);
  // A complete formula reading wins, with kind "formula" and target v. A question that names no
  // result gives NEEDS_INPUT.
  const JsonValue a = ask_question(model, "What is the final speed after 3 s with acceleration 2 m/s^2 and initial speed 1 m/s?", &index);
  EXPECT_EQ(a.find("capability")->as_string(), "kin_final_speed") << json_write(a);
  EXPECT_EQ(a.find("kind")->as_string(), "formula");
  EXPECT_EQ(json_write(*a.find("request")->find("target")), "\"v\"");
  const JsonValue none = ask_question(model, "the thing table", &index);
  EXPECT_EQ(none.find("outcome")->as_string(), "NEEDS_INPUT") << json_write(none);
  EXPECT_NE(none.find("message")->as_string().find("the question does not name a result"), std::string::npos);
}

// A note on the wording doubts the procedure readings too; a stated list or
// a quantity left unnamed concerns the formula readings alone.
TEST(ReadFormulas, OnlyWordingNotesDoubtTheProcedureReadings) {
  Pack model = ask_test::relation_model();
  // The native stub always returns y = 1, so the procedure act_other can run and give the answer
  // whose message is checked.
  model.native = [](std::string_view, const NativeArgs&) {
    return NativeOutcome::done({{"y", JsonValue::number(1.0)}}, 0.0);
  };
  const ReaderIndex index = build_reader_index(model);
  const auto message = [&](const char* question) {
    const JsonValue a = ask_question(model, question, &index);
    EXPECT_EQ(a.find("capability")->as_string(), "act_other") << json_write(a);
    return a.find("message")->as_string();
  };
  const std::string listed = message("Table: x = 3, [1, 2]");
  EXPECT_EQ(listed.find("a list of values"), std::string::npos) << listed;
  EXPECT_EQ(listed.find("the asked quantity is not named"), std::string::npos) << listed;
  const std::string worded = message("Final speed table: x = 3 with air resistance");
  // The procedure's message includes the wording note in this exact form.
  EXPECT_NE(worded.find("; the wording 'air resistance' is not read by this reader)"), std::string::npos) << worded;
}

}  // namespace
}  // namespace qv::ask
