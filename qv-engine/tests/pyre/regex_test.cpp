/*
 * Exercises the regular-expression layer that imitates Python's re module. Python patterns are
 * compiled into cached pattern objects and run as search, match or fullmatch. Results are then
 * read through group lookup, match methods and split. The helpers at the top compile a pattern,
 * run it and turn a match or a sequence into optional texts, with nullopt for None, so each test
 * reduces to a table of expected texts or errors. Other tests check the rewriting of Python-only
 * syntax, compile error texts, the per-thread compile cache, the backtracking and depth limits,
 * and the repr of patterns and matches with character offsets.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "py/repr.hpp"
#include "pyre/regex.hpp"
#include "pyre/translate_pattern.hpp"

namespace qv {
namespace {

using Texts = std::vector<std::optional<std::string>>;  // nullopt stands for None

// A pattern that must compile; a failure is reported and a never-matching
// pattern stands in so that the test goes on.
PyValue compiled(std::string_view pattern, std::int64_t flags = 0) {
  PyResult r = re_translate(pattern, flags);
  if (r.ok()) return r.value();
  ADD_FAILURE() << pattern << ": " << r.error().text;
  // The fallback keeps later expectations running, and they then fail as non-matches.
  return re_translate("(*FAIL)", 0).value();
}

// Gives direct access to a compiled value's pattern fields such as flags, source, group_count and
// group_names.
const RePattern& pat(const PyValue& v) { return v.payload<RePattern>(); }

// The whole matched text, or nullopt for no match.
std::optional<std::string> run(std::string_view pattern, std::string_view method, std::string_view subject,
                               std::int64_t flags = 0) {
  PyValue p = compiled(pattern, flags);
  PyResult r = re_search(pat(p), method, py_str_new(subject));
  EXPECT_TRUE(r.ok()) << pattern;
  // A failed call is reported through EXPECT and also yields nullopt, so it reads like no match in
  // the tables.
  if (!r.ok() || r.value().is_none()) return std::nullopt;
  // Group 0 is the whole matched text.
  return match_group(r.value(), PyValue::integer(0)).value().str();
}

PyValue match_of(std::string_view pattern, std::string_view subject) {
  PyResult r = re_search(pat(compiled(pattern)), "search", py_str_new(subject));
  // A non-match is a test failure here, and the value handed back may then be None rather than a
  // Match.
  EXPECT_TRUE(r.ok() && r.value().is(Kind::Match)) << pattern << " in " << subject;
  return r.value();
}

Texts texts(const PyValue& seq) {
  Texts out;
  // Accepts a list or a tuple. Items that are not strings are shown by their repr, so the default
  // 0 passed to groups reads as the text "0".
  const PyVec& items = seq.is(Kind::List) ? seq.list().items : seq.tuple().items;
  for (const PyValue& v : items) {
    if (v.is_none()) out.push_back(std::nullopt);
    else out.push_back(v.is(Kind::Str) ? v.str() : py_repr(v));
  }
  return out;
}

Texts split(std::string_view pattern, std::string_view subject) {
  PyResult r = re_split(pat(compiled(pattern)), subject);
  EXPECT_TRUE(r.ok()) << pattern;
  return r.ok() ? texts(r.value()) : Texts{};
}

// ---- translation of Python's syntax ----

TEST(RegexTranslate, PythonOnlySyntaxIsRewritten) {
  struct Case { const char* pattern; std::int64_t flags; const char* regex; };
  // Python-only forms are rewritten or escaped. {,n} becomes {0,n}, and braces that are not a
  // valid count ({x}, {}, {,}, {1,2,3}, { 1}) are escaped as literals, though an inner valid {2}
  // stays a quantifier. A ] or [ that cannot open or close a class is escaped. Outside a class \Z
  // becomes \z, and without the multi-line flag $ becomes end of text or before a final line feed.
  const Case cases[] = {
      {"a{2,}", 0, "a{2,}"},
      {"a{,3}", 0, "a{0,3}"},
      {"a{3,5}", 0, "a{3,5}"},
      {"a{x}", 0, "a\\{x\\}"},
      {"a{}", 0, "a\\{\\}"},
      {"a{2", 0, "a\\{2"},
      {"a{,}", 0, "a\\{,\\}"},
      {"a{1,2,3}", 0, "a\\{1,2,3\\}"},
      {"a{ 1}", 0, "a\\{ 1\\}"},
      {"a{x{2}}", 0, "a\\{x{2}\\}"},
      {"[]a]", 0, "[\\]a]"},
      {"[^]a]", 0, "[^\\]a]"},
      {"[[]", 0, "[\\[]"},
      {"[{$}]", 0, "[{$}]"},
      {"a\\Z", 0, "a\\z"},
      {"[\\Z]", 0, "[\\Z]"},
      {"\\\\Z", 0, "\\\\Z"},
      {"a$", 0, "a(?:\\z|(?=\\n\\z))"},
      {"a$", RE_FLAG_M, "a$"},
      {"\\$\\{", 0, "\\$\\{"},
      {"ä{2}", 0, "ä{2}"},
  };
  for (const Case& c : cases) {
    Result<std::string> r = translate_pattern(c.pattern, c.flags);
    ASSERT_TRUE(r.ok()) << c.pattern;
    EXPECT_EQ(r.value(), c.regex) << c.pattern;
  }
}

// ---- compile errors ----

TEST(RegexCompile, ErrorTexts) {
  struct Case { const char* pattern; std::int64_t flags; PyError error; };
  // Unsupported flags are refused with their number, a negative one included.
  const Case cases[] = {
      {"ab\\", 0, PyError::other("re.error: bad escape (end of pattern)")},
      {"[ab\\", 0, PyError::other("re.error: bad escape (end of pattern)")},
      {"a", 32, PyError::unsupported("re flags 32")},
      {"a", 256, PyError::unsupported("re flags 256")},
      {"a", -1, PyError::unsupported("re flags -1")},
      {"(a", 0, PyError::other("re.error: missing closing parenthesis")},
      {"a)", 0, PyError::other("re.error: unmatched closing parenthesis")},
      {"[z-a]", 0, PyError::other("re.error: range out of order in character class")},
      // A byte-wise escape could end a match inside a character.
      {"\\C", 0, PyError::other("re.error: using \\C is disabled by the application")},
  };
  for (const Case& c : cases) {
    PyResult r = re_translate(c.pattern, c.flags);
    ASSERT_FALSE(r.ok()) << c.pattern;
    EXPECT_EQ(r.error(), c.error) << c.pattern;
  }
}

TEST(RegexCompile, AllFourFlagsGiveTheirInlinePrefix) {
  // i: A for a; m: ^ after a line feed; s: . takes the line feed; x: blanks and comment ignored.
  EXPECT_EQ(run("^a . b  # comment", "search", "x\nA\nB", 90), "A\nB");
  EXPECT_EQ(run("^a . b  # comment", "search", "x\nA\nB", 0), std::nullopt);
  // The compiled pattern keeps the flags it was given.
  EXPECT_EQ(pat(compiled("a", 90)).flags, 90);
}

TEST(RegexCompile, VerboseCommentAtTheEndKeepsEveryFormWhole) {
  // Whether x comes from the argument or from an inline (?x), a comment running to the end of the
  // pattern must still leave every method matching "aa" whole.
  for (const char* method : {"search", "match", "fullmatch"}) {
    EXPECT_EQ(run("a+  # letters", method, "aa", RE_FLAG_X), "aa") << method;
    EXPECT_EQ(run("(?x) a+ # inline", method, "aa"), "aa") << method;
  }
}

// ---- the per-thread cache ----

TEST(RegexCache, SameTextAndFlagsShareOnePattern) {
  PyValue a = compiled("c(a)che");
  PyValue b = compiled("c(a)che");
  PyValue i = compiled("c(a)che", RE_FLAG_I);
  // Sharing is checked by comparing object pointers: the same text and flags give one object,
  // while an extra flag gives another.
  EXPECT_EQ(a.object(), b.object());
  EXPECT_NE(a.object(), i.object());
  EXPECT_EQ(pat(a).source, "c(a)che");
  EXPECT_EQ(pat(a).group_count, 1);
}

TEST(RegexCache, EachThreadCompilesItsOwn) {
  PyValue here = compiled("per-thread");
  const Object* here_obj = here.object();
  const Object* there_first = nullptr;
  const Object* there_second = nullptr;
  // The thread writes the captured pointers by reference, so join must come before they are read.
  std::thread t([&] {
    PyValue first = compiled("per-thread");
    PyValue second = compiled("per-thread");
    there_first = first.object();
    there_second = second.object();
  });
  t.join();
  // The other thread reuses its own object but never this thread's, and this thread still gets its
  // first one afterwards.
  EXPECT_NE(there_first, here_obj);
  EXPECT_EQ(there_first, there_second);
  EXPECT_EQ(compiled("per-thread").object(), here_obj);
}

TEST(RegexCache, FailedCompileIsRetried) {
  EXPECT_FALSE(re_translate("(unclosed", 0).ok());
  EXPECT_EQ(re_translate("(unclosed", 0).error(), PyError::other("re.error: missing closing parenthesis"));
}

// ---- search, match and full match ----

TEST(RegexSearch, AnchoringAndPythonSemantics) {
  struct Case { const char* pattern; const char* method; const char* subject; std::optional<std::string> found; std::int64_t flags = 0; };
  // Without m, $ matches at the very end or before a final line feed, and \Z only at the very end.
  // match anchors at the start and fullmatch at both ends. An unknown method name finds nothing
  // rather than failing.
  const Case cases[] = {
      {"b$", "search", "ab\n", "b"},
      {"b$", "search", "b\nc", std::nullopt},
      {"b$", "search", "b\nc", "b", RE_FLAG_M},
      {"a\\Z", "search", "a\n", std::nullopt},
      {"a\\Z", "search", "xa", "a"},
      {"a", "match", "ba", std::nullopt},
      {"a", "search", "ba", "a"},
      {"a", "fullmatch", "aa", std::nullopt},
      {"a", "anything-else", "aa", std::nullopt},
      {"a+", "match", "aab", "aa"},
      // Alternatives sit inside the anchoring, not beside it.
      {"a|ab", "fullmatch", "ab", "ab"},
      {"b|a", "match", "xa", std::nullopt},
      {"a{,2}", "fullmatch", "", ""},
      {"a{,2}", "fullmatch", "aaa", std::nullopt},
      {"x{y}", "fullmatch", "x{y}", "x{y}"},
      {"[[]", "fullmatch", "[", "["},
      {"[]a]+", "fullmatch", "]a]", "]a]"},
      {".", "search", "\n", std::nullopt},
      {".", "search", "\n", "\n", RE_FLAG_S},
      {"ABC", "search", "xabc", "abc", RE_FLAG_I},
      // \d, \s and \w are Unicode-aware, as in the imitated language.
      {"\\d+", "fullmatch", "\u0661\u0662", "\u0661\u0662"},
      {"\\s", "fullmatch", "\u00a0", "\u00a0"},
      {"\\w+", "fullmatch", "\u00e9t\u00e9", "\u00e9t\u00e9"},
      {"(?P<q>['\"]).*(?P=q)", "search", "say \"hi\" now", "\"hi\""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(run(c.pattern, c.method, c.subject, c.flags), c.found) << c.pattern << " " << c.method << " " << c.subject;
}

TEST(RegexSearch, EdgeTextFormsReadTheirGroups) {
  // Two names split by a hyphen or an en dash, then an optional number whose sign may also be a
  // minus sign. The third group is None when the number is absent, and a second dash or a lone
  // name does not match.
  const char* dash = "\\s*([^\\s\\-\u2013]+)\\s*[-\u2013]\\s*([^\\s\\-\u2013]+)(?:\\s+([-+\u2212]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";
  struct Case { const char* subject; std::optional<Texts> groups; };
  const Case cases[] = {
      {"A-B 4", Texts{"A", "B", "4"}},
      {" A \u2013 B ", Texts{"A", "B", std::nullopt}},
      {"A-B -3", Texts{"A", "B", "-3"}},
      {"A-B \u22122.5e-3", Texts{"A", "B", "\u22122.5e-3"}},
      {"A-B-C", std::nullopt},
      {"A", std::nullopt},
  };
  PyValue p = compiled(dash);
  for (const Case& c : cases) {
    PyResult r = re_search(pat(p), "fullmatch", py_str_new(c.subject));
    ASSERT_TRUE(r.ok());
    if (!c.groups) {
      EXPECT_TRUE(r.value().is_none()) << c.subject;
      continue;
    }
    ASSERT_TRUE(r.value().is(Kind::Match)) << c.subject;
    EXPECT_EQ(texts(match_method(r.value().payload<ReMatch>(), "groups", {}).value()), *c.groups) << c.subject;
  }
}

TEST(RegexSearch, SubjectMustBeAText) {
  // A non-string subject is a type error; it is not converted to text.
  EXPECT_EQ(re_search(pat(compiled("a")), "search", PyValue::integer(1)).error(), PyError::type("a str is required"));
}

// ---- the backtracking limits ----

TEST(RegexLimits, CatastrophicPatternEndsWithTheLimitError) {
  // Forty a's and a closing ! give the nested quantifiers exponentially many ways to fail. Search
  // and split must both stop with the match-limit error.
  const std::string subject = std::string(40, 'a') + "!";
  for (const char* pattern : {"(a+)+$", "(a|aa)+$", "^(\\w+\\s?)*$"}) {
    PyResult r = re_search(pat(compiled(pattern)), "search", py_str_new(subject));
    ASSERT_FALSE(r.ok()) << pattern;
    EXPECT_EQ(r.error(), PyError::other("re.error: match limit exceeded")) << pattern;
  }
  PyResult s = re_split(pat(compiled("(a+)+$")), subject);
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error(), PyError::other("re.error: match limit exceeded"));
}

TEST(RegexLimits, DeepRepetitionEndsWithAnErrorNotACrash) {
  // The group repeated a million and a half times must end with the depth-limit error rather than
  // a crash.
  const std::string subject = std::string(1'500'000, 'a') + "!";
  PyResult r = re_search(pat(compiled("(?:a|b)*$")), "fullmatch", py_str_new(subject));
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), PyError::other("re.error: matching depth limit exceeded"));
}

// ---- texts of patterns and matches ----

TEST(RegexRepr, PatternAndMatchTexts) {
  // The repr picks double quotes when the pattern holds a single quote, and doubles each
  // backslash, as Python's string repr does.
  EXPECT_EQ(py_repr(compiled("a+'b")), "re.compile(\"a+'b\")");
  EXPECT_EQ(py_repr(compiled("\\d")), "re.compile('\\\\d')");
  // Offsets count characters, not bytes.
  EXPECT_EQ(py_repr(match_of("b", "\u00e4b")), "<re.Match object; span=(1, 2), match='b'>");
  EXPECT_EQ(py_repr(match_of("x*", "\u00e4\u00e4")), "<re.Match object; span=(0, 0), match=''>");
  EXPECT_EQ(py_repr(match_of("\u00e9+", "a\u00e9\u00e9\n")), "<re.Match object; span=(1, 3), match='\u00e9\u00e9'>");
  EXPECT_EQ(py_str(match_of("b", "ab")), "<re.Match object; span=(1, 2), match='b'>");
  // A multi-line ^ matches after the line feed that ends the text.
  EXPECT_EQ(py_repr(match_of("(?m)^$", "\u00e4\n")), "<re.Match object; span=(2, 2), match=''>");
}

// ---- groups ----

TEST(RegexGroups, StartCountsCharactersAndMissingGroups) {
  // start counts characters, so b after ä starts at 1. The group that did not take part gives -1,
  // and a group number past the last is an index error.
  PyValue m = match_of("(b)|(c)", "\u00e4b");
  const ReMatch& rm = m.payload<ReMatch>();
  EXPECT_EQ(match_method(rm, "start", {}).value().as_int(), 1);
  EXPECT_EQ(match_method(rm, "start", {PyValue::integer(1)}).value().as_int(), 1);
  EXPECT_EQ(match_method(rm, "start", {PyValue::integer(2)}).value().as_int(), -1);
  EXPECT_EQ(match_method(rm, "start", {PyValue::integer(3)}).error(), PyError::index());
}

TEST(RegexGroups, GroupsWithAndWithoutDefault) {
  // An optional group that did not take part gives None, or the default when one is passed. A
  // pattern without groups gives an empty tuple.
  PyValue m = match_of("(a)(x)?(c)?", "ac");
  const ReMatch& rm = m.payload<ReMatch>();
  EXPECT_EQ(texts(match_method(rm, "groups", {}).value()), (Texts{"a", std::nullopt, "c"}));
  EXPECT_EQ(texts(match_method(rm, "groups", {PyValue::integer(0)}).value()), (Texts{"a", "0", "c"}));
  PyValue none = match_of("abc", "abc");
  EXPECT_EQ(py_repr(match_method(none.payload<ReMatch>(), "groups", {}).value()), "()");
}

TEST(RegexGroups, KeysByNumberAndName) {
  // Names map to their group numbers, and an optional named group that did not match reads as
  // None.
  PyValue m = match_of("(?P<z>a)(?P<a>b)?(c)", "ac");
  const RePattern& p = pat(compiled("(?P<z>a)(?P<a>b)?(c)"));
  EXPECT_EQ(p.group_names, (ReGroupNames{{"z", 1}, {"a", 2}}));
  struct Case { PyValue key; std::optional<std::string> text; };
  const Case found[] = {
      {PyValue::integer(0), "ac"},
      {PyValue::integer(1), "a"},
      {py_str_new("z"), "a"},
      {py_str_new("a"), std::nullopt},
      {PyValue::integer(3), "c"},
  };
  for (const Case& c : found) {
    PyResult r = match_group(m, c.key);
    ASSERT_TRUE(r.ok()) << py_repr(c.key);
    if (c.text) EXPECT_EQ(r.value().str(), *c.text) << py_repr(c.key);
    else EXPECT_TRUE(r.value().is_none()) << py_repr(c.key);
  }
  // Numbers out of range, unknown names, and keys that are neither int nor str (including True and
  // 1.0) are all index errors.
  for (const PyValue& key : {PyValue::integer(4), PyValue::integer(-1), py_str_new("missing"),
                             PyValue::boolean(true), PyValue::flt(1.0), PyValue::none()})
    EXPECT_EQ(match_group(m, key).error(), PyError::index()) << py_repr(key);
  // The group method reads the same keys, with group 0 by default.
  const ReMatch& rm = m.payload<ReMatch>();
  EXPECT_EQ(match_method(rm, "group", {}).value().str(), "ac");
  EXPECT_EQ(match_method(rm, "group", {py_str_new("z"), PyValue::integer(9)}).value().str(), "a");
  EXPECT_EQ(match_method(rm, "group", {PyValue::integer(5)}).error(), PyError::index());
}

TEST(RegexGroups, OtherMatchMethodsAreRefused) {
  PyValue m = match_of("(a)", "a");
  // span, end and lastindex are refused, as is Group in the wrong case, each named with a "Match."
  // prefix.
  for (const char* name : {"span", "end", "lastindex", "Group"})
    EXPECT_EQ(match_method(m.payload<ReMatch>(), name, {}).error(), PyError::unsupported(std::string("Match.") + name));
}

// ---- split ----

TEST(RegexSplit, PiecesGroupsAndEmptyMatches) {
  struct Case { const char* pattern; const char* subject; Texts pieces; };
  // Captured groups are placed between the pieces, with None for groups that did not take part. A
  // separator at either end leaves an empty piece, and an empty subject gives one empty piece.
  const Case cases[] = {
      {"-", "a-b-c", {"a", "b", "c"}},
      {"(-)", "a-b-c", {"a", "-", "b", "-", "c"}},
      {"(-)|(\\+)", "a-b+c", {"a", "-", std::nullopt, "b", std::nullopt, "+", "c"}},
      {"-", "abc", {"abc"}},
      {"-", "", {""}},
      {"-", "-a-", {"", "a", ""}},
      {"[;,]\\s*", "A-B 4; B-C 2,C-D", {"A-B 4", "B-C 2", "C-D"}},
      // Empty matches: never twice at one place, but allowed right after a non-empty one.
      {"x*", "axbc", {"", "a", "", "b", "c", ""}},
      {"\\b", "a b", {"", "a", " ", "b", ""}},
      {"", "\u00e4b", {"", "\u00e4", "b", ""}},
      {"x*", "\u00e4x\u00e9", {"", "\u00e4", "", "\u00e9", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(split(c.pattern, c.subject), c.pieces) << c.pattern << " / " << c.subject;
}

}  // namespace
}  // namespace qv
