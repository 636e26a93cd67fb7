// The small text routines whose outputs reach the user in titles, labels and
// captions, and whose refusals decide which figures are drawn.
#include <gtest/gtest.h>

#include "figures/answer_value_figures.hpp"
#include "figures/escape_xml.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_text_readers.hpp"
#include "figures/figure_values.hpp"
#include "figures/sample_inputs.hpp"
#include "figure_test_support.hpp"

namespace qv::figures {
namespace {

using figure_test::J;

// The inputs show <, & and the double quote turned into entities while the apostrophe passes
// through unchanged. Text that is already escaped is escaped a second time, so callers must pass
// raw text.
TEST(EscapeXml, EscapesTheFiveCharactersOnceAndKeepsTheApostrophe) {
  EXPECT_EQ(escape_xml("a<b & \"c\" 'd'"), "a&lt;b &amp; &quot;c&quot; 'd'");
  EXPECT_EQ(escape_xml("&lt;"), "&amp;lt;");
}

// These are the same characters that xml_problem rejects. Control characters below 0x20 are
// dropped, except tab, newline and carriage return, and so are U+FFFE and U+FFFF. A byte that is
// not valid UTF-8 becomes U+FFFD rather than being dropped, and valid multi-byte characters such
// as é are kept.
TEST(EscapeXml, DropsCharactersThatXmlForbids) {
  EXPECT_EQ(escape_xml(std::string("a\x01\x1f\tb\nc\rd", 9)), "a\tb\nc\rd");
  EXPECT_EQ(escape_xml("x\xEF\xBF\xBEy\xEF\xBF\xBFz"), "xyz");          // U+FFFE, U+FFFF
  // The explicit length 7 keeps the embedded NUL, which the char-pointer constructor would stop
  // at; the NUL is then dropped like the other forbidden characters.
  EXPECT_EQ(escape_xml(std::string("nul\0end", 7)), "nulend");
  EXPECT_EQ(escape_xml("bad \xC3 byte"), "bad \xEF\xBF\xBD byte");        // invalid UTF-8 as U+FFFD
  EXPECT_EQ(escape_xml("caf\xC3\xA9"), "caf\xC3\xA9");
}

// Limits count characters, not bytes. Thirty characters cut at 28 keep 25 and add "...". Five é
// (ten bytes) cut at 4 keep one é. The plain cut keeps the blanks before "...", the trimmed cut
// drops them, and the left cut keeps the end behind a two-dot "..".
TEST(ShortenLabel, CutsByCharacters) {
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz1234";
  EXPECT_EQ(shorten_label(thirty, 28), "abcdefghijklmnopqrstuvwxy...");
  EXPECT_EQ(shorten_label(thirty, 30), thirty);
  EXPECT_EQ(shorten_label("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 4), "\xC3\xA9...");
  EXPECT_EQ(shorten_label("ab  cdefgh", 7), "ab  ...");
  EXPECT_EQ(shorten_label_trimmed("ab  cdefgh", 7), "ab...");
  EXPECT_EQ(shorten_label_left("abcdefgh", 6), "..efgh");
  EXPECT_EQ(shorten_label_left("abcdef", 6), "abcdef");
}

// capitalize_first changes a whole code point, so the two-byte ä becomes the two-byte Ä.
TEST(LabelCase, FirstWordRules) {
  EXPECT_EQ(capitalize_first("\xC3\xA4rger"), "\xC3\x84rger");
  EXPECT_EQ(capitalize_first(""), "");
  // Leading blanks are kept. The unchanged cases show that a first word is left as it is when it
  // is a single letter, contains a digit, or has a capital after its first letter.
  EXPECT_EQ(lowercase_first_word("Accumulated value"), "accumulated value");
  EXPECT_EQ(lowercase_first_word("  Accumulated value"), "  accumulated value");
  for (const char* unchanged : {"NPV of flows", "A rate", "VaR", "3 years", "TVaR", "Rate2 x"})
    EXPECT_EQ(lowercase_first_word(unchanged), unchanged) << unchanged;
  // lowercase_first_char takes the first character as a code point and prepends it, lowered, to
  // the rest. 0xC4 becomes the two-byte ä, and a digit stays as it is.
  EXPECT_EQ(lowercase_first_char(U'I', "nterest rate"), "interest rate");
  EXPECT_EQ(lowercase_first_char(0xC4, "rger"), "\xC3\xA4rger");
  EXPECT_EQ(lowercase_first_char(U'3', "x"), "3x");
  // Only a trailing parenthesised part set off by a blank is removed. A parenthesis in the middle,
  // or one joined to a word as in f(x), is kept.
  EXPECT_EQ(strip_paren_suffix("interest rate (i)"), "interest rate");
  EXPECT_EQ(strip_paren_suffix("rate (i) per year"), "rate (i) per year");
  EXPECT_EQ(strip_paren_suffix("f(x)"), "f(x)");
  // A text that already starts with "the" is capitalised and followed by ", as computed". Any
  // other text goes after "The computed " through lowercase_first_word, so NPV keeps its capitals.
  EXPECT_EQ(computed_title("the premium"), "The premium, as computed");
  EXPECT_EQ(computed_title("Net premium"), "The computed net premium");
  EXPECT_EQ(computed_title("NPV"), "The computed NPV");
}

// choice_text turns true into "yes" and keeps strings of up to 48 characters. It refuses longer or
// empty strings and numbers. input_text writes numbers in their shortest form and JSON scalars as
// their text, and refuses arrays.
TEST(ValueTexts, ChoiceAndInputTexts) {
  EXPECT_EQ(choice_text(J("true")), "yes");
  EXPECT_EQ(choice_text(JsonValue::string(std::string(48, 'a'))), std::string(48, 'a'));
  EXPECT_FALSE(choice_text(JsonValue::string(std::string(49, 'a'))));
  EXPECT_FALSE(choice_text(J("\"\"")));
  EXPECT_FALSE(choice_text(J("3")));
  EXPECT_EQ(input_text(InputValue::flt(0.1)), "0.1");
  EXPECT_EQ(input_text(InputValue::integer(-7)), "-7");
  EXPECT_EQ(input_text(InputValue::json(J("false"))), "false");
  EXPECT_FALSE(input_text(InputValue::json(J("[1,2]"))));
}

TEST(ValueTexts, FiniteNumbersAndStatements) {
  // A non-number entry, or a number outside double range, refuses the whole array. An empty array
  // gives an empty list, not a refusal.
  EXPECT_FALSE(json_finite_numbers(J("[1, \"a\"]").as_array()));
  EXPECT_FALSE(json_finite_numbers(J("[1, 1e400]").as_array()));
  EXPECT_EQ(json_finite_numbers(J("[]").as_array())->size(), 0u);
  const struct {
    const char* value;
    const char* unit;
    const char* statement;
  } cases[] = {
      {"1628.894627", "1", "x = 1629"},
      {"2.5", "yr", "x = 2.5 yr"},
      {"[1, 2, 3, 4]", "", "x = [1, 2, 3, 4]"},
      {"[1, 2, 3, 4, 5.123456]", "m", "x = [1, 2, 3, 4, ...] m"},
      {"{\"re\": 0.5, \"im\": -1.7320508}", "m", "x = 0.5 - 1.732i"},
      {"true", "", "x = yes"},
      {"\"big\"", "", "x = big"},
  };
  // Traced from the cases: unit "1" counts as no unit. 1628.894627 is written as 1629, and
  // -1.7320508 as 1.732 with the sign moved to " - ". Lists longer than four show their first four
  // entries, then "...", then the unit. The complex case shows no unit. true reads "yes", and a
  // string shows without quotes.
  for (const auto& c : cases)
    EXPECT_EQ(value_statement({"x", c.unit, "", J(c.value)}), c.statement) << c.value;
  // A list of 401 entries and a string of 60 characters are both refused, so no statement is made.
  JsonArray many(401, JsonValue::integer(1));
  EXPECT_FALSE(value_statement({"x", "", "", JsonValue::array(many)}));
  EXPECT_FALSE(value_statement({"x", "", "", JsonValue::string(std::string(60, 'a'))}));
}

TEST(ValueTexts, RefLabelsAndNumbers) {
  const std::vector<FigureOutput> outputs = {{"q", "1", "death probability", J("[0.1, 0.2]")},
                                             {"AV", "USD", "", J("12")},
                                             {"AV", "USD", "later", J("13")}};
  // An entry label uses the capitalised meaning and a 1-based position (index 1 is "entry 2"). A
  // whole output with no meaning shows its name and unit. With two outputs named AV, the first one
  // (12) answers.
  EXPECT_EQ(value_ref_label(outputs, OutputRef::entry("q", 1)), "Death probability, entry 2");
  EXPECT_EQ(value_ref_label(outputs, OutputRef::whole("AV")), "AV (USD)");
  EXPECT_EQ(value_ref_number(outputs, OutputRef::whole("AV")), 12.0);
  EXPECT_EQ(value_ref_number(outputs, OutputRef::entry("q", 1)), 0.2);
  // An index past the end, or a whole list read as one number, gives no number.
  EXPECT_FALSE(value_ref_number(outputs, OutputRef::entry("q", 2)));
  EXPECT_FALSE(value_ref_number(outputs, OutputRef::whole("q")));
  EXPECT_EQ(ref_display_name(OutputRef::entry("q", 2)), "q[3]");
  // A zero imaginary part is left out, but a zero real part is kept, as in "0 + 1i". A plain
  // number reads as that number plus 0i, and a non-numeric part refuses the whole value.
  EXPECT_EQ(complex_text(2, 0), "2");
  EXPECT_EQ(complex_text(0, 1), "0 + 1i");
  EXPECT_FALSE(complex_from_json(J(R"({"re": 1, "im": "2"})")));
  EXPECT_EQ(complex_from_json(J("3")), (std::pair{3.0, 0.0}));
  // A missing value is labelled "no answer".
  EXPECT_EQ(entry_value_labels({"a", "b"}, {0.5, std::nullopt}, 0, 2), (std::vector<std::string>{"a: 0.5", "b: no answer"}));
  EXPECT_FALSE(OutputRef::entry("q", 0) == OutputRef::whole("q"));
}

// The label of a value cut at 48: the figures of the answer's own values
// (computed lists, object bars, values side by side) drop the blank before
// "..."; the line plots, choice, genotype and prefix figures keep it.
TEST(ValueTexts, LongMeaningsCutPerFigureFamily) {
  const std::string meaning = std::string(44, 'a') + " " + std::string(10, 'b');
  FigureContext context;
  context.outputs = {{"t", "", meaning, J("[1, 2, 3, 4]")}, {"v", "", "", J("[0.5, 0.25, 0.125, 0.0625]")}};
  // The meaning is 44 a's, a blank and 10 b's (55 characters). A cut at 48 keeps the first 44
  // letters, capitalised, and the blank. value_ref_label keeps that blank before "..." and
  // value_axis_title drops it.
  const std::string kept = "A" + std::string(43, 'a');
  EXPECT_EQ(value_ref_label(context.outputs, OutputRef::whole("t")), kept + " ...");
  EXPECT_EQ(value_axis_title(context.outputs, OutputRef::whole("t")), kept + "...");
  const std::optional<FigureContent> lists = computed_values_figure(context);
  ASSERT_TRUE(lists);
  EXPECT_EQ(lists->title, "V against " + kept + "...");
  context.outputs = {{"o", "", meaning, J(R"({"a": 1, "b": 2})")}};
  const std::optional<FigureContent> bars = object_bar_figure(context, 2);
  ASSERT_TRUE(bars);
  EXPECT_EQ(bars->description, kept + "... for your inputs: a 1, b 2.");
  context.outputs = {{"n", "", meaning, J("5")}};
  const std::optional<FigureContent> single = values_side_by_side_figure(context, 1);
  ASSERT_TRUE(single);
  EXPECT_EQ(single->title, "The computed " + kept + "...");
}

TEST(TextReaders, SplitNumberUnit) {
  // A leading + is accepted. "e5" has no leading digit and is refused. In "2e" the e has no
  // exponent digits, so it becomes the unit, while "1.5e3" reads as 1500. Blanks around the number
  // and unit are trimmed.
  EXPECT_EQ(split_number_unit("+7")->number, 7);
  EXPECT_EQ(split_number_unit("+7")->unit, "");
  EXPECT_FALSE(split_number_unit("e5"));
  EXPECT_EQ(split_number_unit("2e")->unit, "e");
  EXPECT_EQ(split_number_unit("1.5e3 m")->number, 1500);
  EXPECT_EQ(split_number_unit(" 5 % ")->unit, "%");
  // The literal is split so that the 3 is not read as one more hex digit of \x88. U+2212 is
  // accepted as a minus sign.
  EXPECT_EQ(split_number_unit("\xE2\x88\x92" "3")->number, -3);
  // Overflow, a second decimal point, and an operator followed by more text are all refused.
  EXPECT_FALSE(split_number_unit("1e999"));
  EXPECT_FALSE(split_number_unit("1.2.3"));
  EXPECT_FALSE(split_number_unit("2*x"));
}

TEST(TextReaders, Assignments) {
  // Commas and colons both separate assignments. start is the byte offset of the value: in "a = 1,
  // b:0" the 0 is at offset 9.
  const auto two = parse_assignments("a = 1, b:0");
  ASSERT_TRUE(two);
  EXPECT_EQ((*two)[1].name, "b");
  EXPECT_EQ((*two)[1].start, 9u);
  // A repeated name, a value of 2, seven assignments, and text with no assignment at all are
  // refused.
  EXPECT_FALSE(parse_assignments("a=1 a=0"));
  EXPECT_FALSE(parse_assignments("a=2"));
  EXPECT_FALSE(parse_assignments("a=1 b=1 c=1 d=1 e=1 f=1 g=1"));
  EXPECT_FALSE(parse_assignments(""));
  EXPECT_FALSE(parse_assignments(" ,; "));
}

TEST(TextReaders, BoolFormulas) {
  // The variables are sorted by byte, so A comes before a. The occurrence offsets point into the
  // text: the q stands at offset 11.
  const auto f = parse_bool_formula("(p and not q) -> r");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->variables, (std::vector<std::string>{"p", "q", "r"}));
  EXPECT_EQ(f->occurrences[1].start, 11u);
  EXPECT_EQ(parse_bool_formula("a | A")->variables, (std::vector<std::string>{"A", "a"}));
  // A single variable, seven variables, a lone "-" and a decimal constant are refused; the
  // constant 1 is accepted.
  EXPECT_FALSE(parse_bool_formula("p"));
  EXPECT_FALSE(parse_bool_formula("a & b & c & d & e & f & g"));
  EXPECT_FALSE(parse_bool_formula("p - q"));
  EXPECT_FALSE(parse_bool_formula("p & 1.5"));
  EXPECT_TRUE(parse_bool_formula("p <-> 1"));
}

TEST(SampleInputs, WritesTheSampleInTheCandidatesPlace) {
  SweepCandidate m;
  m.kind = SweepCandidate::Kind::Entry;
  m.name = "A";
  m.index = 1;
  m.columns = 2;
  m.list_values = {1, 2, 3, 4};
  // Values are written back by their shortest round-trip text.
  EXPECT_EQ(sample_text(m, 5), "1.0 5.0; 3.0 4.0");
  m.columns.reset();
  EXPECT_EQ(sample_text(m, 5), "1.0, 5.0, 3.0, 4.0");

  SweepCandidate t;
  t.name = "s";
  t.integer = true;
  // The span [2, 4), "12", is replaced by the rounded sample: 12.6 becomes 13, and -0.5 rounds
  // away from zero to -1.
  t.text = TextSpot{"ab12cd", 2, 4};
  EXPECT_EQ(sample_text(t, 12.6), "ab13cd");
  EXPECT_EQ(sample_text(t, -0.5), "ab-1cd");

  SweepCandidate p;
  p.name = "i";
  p.written_unit = "%";
  const std::vector<NamedInput> inputs = {figure_test::text_input("i", "5 %"), figure_test::text_input("n", "3")};
  // Only the candidate's input is rewritten, and its written unit follows the number. The other
  // inputs are kept equal.
  const std::vector<NamedInput> sampled = inputs_with_sample(inputs, p, 6);
  EXPECT_EQ(sampled[0].value.as_text(), "6.0 %");
  EXPECT_EQ(sampled[1], inputs[1]);
  p.integer = true;
  // For integers, NaN is written as 0 and 1e300 is clamped to the largest 64-bit signed value.
  EXPECT_EQ(sample_text(p, NAN), "0");
  EXPECT_EQ(sample_text(p, 1e300), "9223372036854775807");
}

TEST(SampleInputs, KeepSweepCandidate) {
  std::vector<FigureInputSpec> specs(2);
  specs[0].symbol = "n";
  specs[0].type = InputType::Number;
  specs[1].symbol = "k";
  specs[1].type = InputType::Integer;
  SweepCandidate c;
  c.name = "n";
  c.value = 3;
  // A whole value on a Number input is dropped. The same value on an Integer input is kept, and so
  // is a value that is not whole on a Number input.
  EXPECT_FALSE(keep_sweep_candidate({"3"}, specs, c));
  c.name = "k";
  EXPECT_TRUE(keep_sweep_candidate({"3"}, specs, c));
  c.name = "n";
  c.value = 3.5;
  EXPECT_TRUE(keep_sweep_candidate({"3"}, specs, c));
}

}  // namespace
}  // namespace qv::figures
