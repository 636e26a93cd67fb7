/*
 * Tests py_call_method, which dispatches a call by method name on the receiver's kind (str, list,
 * tuple, dict, set, pattern and match) and refuses other names and other kinds with an Unsupported
 * error. Each case gives a receiver, a name and arguments, and the outcome is compared as the
 * result's repr or the error's kind and text. ChangeCase also takes the receiver's repr after the
 * call, so a failing call is seen to leave it as it was. Further tests cover changes seen through
 * copies, containers passed to their own methods or holding themselves, and changes refused while
 * a ReadScope is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support/describe.hpp"
#include "test_support/value_builders.hpp"
#include "py/compare.hpp"
#include "py/methods.hpp"
#include "py/repr.hpp"
#include "pyre/regex.hpp"

namespace qv {
namespace {

using namespace qv::test_support;

// The repr of a result, or "Kind: text" for an error.
std::string outcome(const PyResult& r) { return r.ok() ? py_repr(r.value()) : describe(r.error()); }

// One call and its expected outcome; a copied receiver still names the same container, as
// ChangesAreSeenThroughEveryCopy shows.
struct Case {
  const char* what;
  PyValue receiver;
  const char* name;
  PyVec args;
  const char* result;
};

// A method that may change its receiver: `after` is the receiver's repr
// afterwards, also when the call fails (nothing is half changed).
struct ChangeCase {
  const char* what;
  PyValue receiver;
  const char* name;
  PyVec args;
  const char* result;
  const char* after;
};

// The receiver is not checked afterwards, so calls that change it belong in check_changes.
void check_calls(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(outcome(py_call_method(c.receiver, c.name, c.args)), c.result) << c.what;
}

void check_changes(const std::vector<ChangeCase>& cases) {
  for (const ChangeCase& c : cases) {
    // The call runs before the repr is taken, so `after` is the receiver as this one call left it.
    EXPECT_EQ(outcome(py_call_method(c.receiver, c.name, c.args)), c.result) << c.what;
    EXPECT_EQ(py_repr(c.receiver), c.after) << c.what;
  }
}

// Compiles a regex source with flags 0; on failure it reports the source and returns None, so the
// calling test goes on and fails on its own checks.
PyValue pattern(const char* source) {
  PyResult r = re_translate(source, 0);
  EXPECT_TRUE(r.ok()) << source;
  return r.ok() ? r.value() : PyValue::none();
}

TEST(StrMethods, CaseMapping) {
  // upper and title use the full mapping, so ß becomes SS and the text grows. title upper-cases a
  // letter only at the start or after a space: hyphens, apostrophes and tabs start no word, and
  // runs of spaces stay as they are.
  check_calls({
      {"upper by the full mapping", S("straße"), "upper", {}, "'STRASSE'"},
      {"lower", S("ÀB Ç"), "lower", {}, "'àb ç'"},
      {"extra arguments are ignored", S("ab"), "upper", {I(1), I(2)}, "'AB'"},
      {"title keeps runs of spaces", S("  hello   wORLD  "), "title", {}, "'  Hello   World  '"},
      {"title: a hyphen starts no word", S("jean-luc o'neil"), "title", {}, "\"Jean-luc O'neil\""},
      {"title: tab is not a separator", S("a\tb"), "title", {}, "'A\\tb'"},
      {"title by the full upper mapping", S("ßa"), "title", {}, "'SSa'"},
      {"title of an empty text", S(""), "title", {}, "''"},
  });
}

TEST(StrMethods, Strip) {
  // Without chars, strip removes Unicode White_Space, no-break space included, but not U+001C.
  // With chars, the argument is a set of code points, so ab removes any mix of a and b at either
  // end and an empty chars removes nothing; a non-text argument is a type error.
  check_calls({
      {"White_Space at both ends", S("\u2003 hi there\t\n"), "strip", {}, "'hi there'"},
      {"U+001C is not White_Space", S("\x1chi\x1c"), "strip", {}, "'\\x1chi\\x1c'"},
      {"all blank", S(" \u00a0 "), "strip", {}, "''"},
      {"lstrip", S("  hi  "), "lstrip", {}, "'hi  '"},
      {"rstrip", S("  hi  "), "rstrip", {}, "'  hi'"},
      {"chars", S("xxhixx"), "strip", {S("x")}, "'hi'"},
      {"chars as a set", S("abcba"), "strip", {S("ab")}, "'c'"},
      {"chars by code point", S("éaé"), "strip", {S("é")}, "'a'"},
      {"lstrip chars", S("xxhixx"), "lstrip", {S("x")}, "'hixx'"},
      {"rstrip chars", S("xxhixx"), "rstrip", {S("x")}, "'xxhi'"},
      {"empty chars strip nothing", S(" a "), "strip", {S("")}, "' a '"},
      {"None is not a text", S("a"), "strip", {None()}, "Type: a str is required"},
      {"int is not a text", S("a"), "rstrip", {I(1)}, "Type: a str is required"},
  });
}

TEST(StrMethods, Split) {
  // With no separator, split cuts at runs of blanks and drops empty pieces, so an empty or blank
  // text gives []. With a separator every piece is kept and an empty text gives ['']; matches are
  // taken left to right without overlap, so aaa by aa gives '' and 'a'. An empty separator cuts
  // between every code point, with an empty piece at each end.
  check_calls({
      {"runs of blanks", S("  a  b "), "split", {}, "['a', 'b']"},
      {"no-break space is blank", S("a\u00a0b\u2028c"), "split", {}, "['a', 'b', 'c']"},
      {"empty text", S(""), "split", {}, "[]"},
      {"all blank", S(" \t "), "split", {}, "[]"},
      {"empty pieces kept", S("a,,b,"), "split", {S(",")}, "['a', '', 'b', '']"},
      {"empty text at a separator", S(""), "split", {S(",")}, "['']"},
      {"longer separator", S("a::b::c"), "split", {S("::")}, "['a', 'b', 'c']"},
      {"non-overlapping, left to right", S("aaa"), "split", {S("aa")}, "['', 'a']"},
      {"multi-byte separator", S("1é2é"), "split", {S("é")}, "['1', '2', '']"},
      {"empty separator", S("ab"), "split", {S("")}, "['', 'a', 'b', '']"},
      {"empty separator, multi-byte", S("é"), "split", {S("")}, "['', 'é', '']"},
      {"None separator", S("a b"), "split", {None()}, "Type: a str is required"},
  });
}

TEST(StrMethods, IndexAndCount) {
  // Positions count code points, not bytes: in héllo the first l is at 2. The empty text is found
  // at 0 and counted in every gap, length plus one, so héllo with 5 code points gives 6; count
  // does not overlap, so aaaa holds aa twice.
  check_calls({
      {"index in code points", S("héllo"), "index", {S("l")}, "2"},
      {"index of the empty text", S("abc"), "index", {S("")}, "0"},
      {"index of a longer text", S("abcabc"), "index", {S("ca")}, "2"},
      {"index not found", S("abc"), "index", {S("z")}, "Value: substring not found"},
      {"index without argument", S("abc"), "index", {}, "Type: missing argument"},
      {"index of an int", S("a1"), "index", {I(1)}, "Type: a str is required"},
      {"count non-overlapping", S("aaaa"), "count", {S("aa")}, "2"},
      {"count of the empty text", S("abc"), "count", {S("")}, "4"},
      {"count of the empty text, code points", S("héllo"), "count", {S("")}, "6"},
      {"count absent", S("abc"), "count", {S("d")}, "0"},
      {"count without argument", S("abc"), "count", {}, "Type: missing argument"},
      {"count of None", S("abc"), "count", {None()}, "Type: a str is required"},
  });
}

TEST(StrMethods, Padding) {
  // Widths count code points and True counts as 1. zfill puts its zeros after a leading sign, and
  // a width not above the length, negative ones included, leaves the text as it is. center puts
  // the extra space of an odd pad left for an odd width and right for an even one: ab to 5 pads 2
  // left and 1 right, abc to 6 pads 1 left and 2 right.
  check_calls({
      {"zfill after the sign", S("-42"), "zfill", {I(5)}, "'-0042'"},
      {"zfill after a plus", S("+7"), "zfill", {I(4)}, "'+007'"},
      {"zfill unsigned", S("42"), "zfill", {I(5)}, "'00042'"},
      {"zfill of a sign alone", S("-"), "zfill", {I(3)}, "'-00'"},
      {"zfill narrower", S("abc"), "zfill", {I(2)}, "'abc'"},
      {"zfill by True", S(""), "zfill", {B(true)}, "'0'"},
      {"zfill counts code points", S("é"), "zfill", {I(2)}, "'0é'"},
      {"ljust", S("ab"), "ljust", {I(4)}, "'ab  '"},
      {"ljust negative width", S("ab"), "ljust", {I(-3)}, "'ab'"},
      {"rjust counts code points", S("é"), "rjust", {I(3)}, "'  é'"},
      {"center: odd pad, odd width", S("ab"), "center", {I(5)}, "'  ab '"},
      {"center: odd pad, even width", S("abc"), "center", {I(6)}, "' abc  '"},
      {"center: even pad", S("ab"), "center", {I(6)}, "'  ab  '"},
      {"center narrower", S("abc"), "center", {I(1)}, "'abc'"},
  });
}

TEST(StrMethods, PaddingErrors) {
  // A missing width gives a type error whose text is only zfill or width; a float or text width is
  // a type error, a big int is Unsupported, and 16777217 is already past the width limit.
  check_calls({
      {"zfill without width", S("1"), "zfill", {}, "Type: zfill"},
      {"ljust without width", S("1"), "ljust", {}, "Type: width"},
      {"rjust without width", S("1"), "rjust", {}, "Type: width"},
      {"center without width", S("1"), "center", {}, "Type: width"},
      {"float width", S("1"), "zfill", {F(5.0)}, "Type: an integer is required"},
      {"text width", S("1"), "center", {S("5")}, "Type: an integer is required"},
      {"big int width", S("1"), "ljust", {P2(70)}, "Unsupported: an integer beyond 64 bits"},
      // Refused instead of allocating a text of that size.
      {"huge width", S("1"), "rjust", {I(1000000000000)}, "Unsupported: a width beyond 16777216"},
      {"huge zfill", S("1"), "zfill", {I(16777217)}, "Unsupported: a width beyond 16777216"},
  });
}

TEST(StrMethods, UnknownNames) {
  // The error names str. and the name as given; only the exact name is known, so a different case
  // or a longer name is refused.
  check_calls({
      {"find", S("abc"), "find", {S("a")}, "Unsupported: str.find"},
      {"replace", S("abc"), "replace", {S("a"), S("b")}, "Unsupported: str.replace"},
      {"join", S(","), "join", {L({})}, "Unsupported: str.join"},
      {"format", S("{}"), "format", {I(1)}, "Unsupported: str.format"},
      {"names are case-sensitive", S("abc"), "Upper", {}, "Unsupported: str.Upper"},
      {"no prefix match", S("abc"), "strip2", {}, "Unsupported: str.strip2"},
  });
}

TEST(SequenceMethods, IndexAndCount) {
  // index and count use equality across numeric kinds, so True finds 1.0 at 1, but a tuple never
  // equals a list, so (1.0,) is found at 1, not at [1]. A missing value is quoted by its repr and
  // the message says list even for a tuple.
  check_calls({
      {"list index missing", L({I(1), I(2)}), "index", {I(3)}, "Value: 3 is not in list"},
      {"tuple index", T({I(1), I(2)}), "index", {I(2)}, "1"},
      {"tuple index missing says list", T({I(1)}), "index", {S("b")}, "Value: 'b' is not in list"},
      {"index of the first equal", L({I(0), F(1.0), I(1)}), "index", {B(true)}, "1"},
      {"index by equality of containers", L({L({I(1)}), T({I(1)})}), "index", {T({F(1.0)})}, "1"},
      {"count by equality", L({F(1.0), I(1), B(true)}), "count", {I(1)}, "3"},
      {"count in a tuple", T({S("a"), S("b"), S("a")}), "count", {S("a")}, "2"},
      {"count in an empty list", L({}), "count", {None()}, "0"},
      {"index without argument", L({I(1)}), "index", {}, "Type: index() missing an argument"},
      {"count without argument", T({}), "count", {}, "Type: count() missing an argument"},
      {"tuples have nothing else", T({I(1)}), "append", {I(2)}, "Unsupported: method .append"},
  });
}

TEST(ListMethods, AppendExtendInsert) {
  // extend takes any iterable: a text gives its characters, a dict its keys, a set its members.
  // insert clamps its index: a negative one counts from the end and anything past either end lands
  // at that end, so -100 puts the value first and 100 last. A float index is a type error and a
  // big int is Unsupported.
  check_changes({
      {"append", L({I(1)}), "append", {I(2)}, "None", "[1, 2]"},
      {"append without argument", L({I(1)}), "append", {}, "Type: append() missing an argument", "[1]"},
      {"extend with a text", L({I(1), I(2)}), "extend", {S("ab")}, "None", "[1, 2, 'a', 'b']"},
      {"extend with a dict takes its keys", L({}), "extend", {D({{S("k"), I(1)}})}, "None", "['k']"},
      {"extend with a set", L({I(1)}), "extend", {Set({I(1), I(2)})}, "None", "[1, 1, 2]"},
      {"extend with a non-iterable", L({I(1)}), "extend", {I(5)}, "Type: object is not iterable", "[1]"},
      {"extend without argument", L({}), "extend", {}, "Type: extend() missing an argument", "[]"},
      {"insert from the end", L({I(1), I(2), I(3)}), "insert", {I(-1), I(9)}, "None", "[1, 2, 9, 3]"},
      {"insert past the end", L({I(1), I(2), I(3)}), "insert", {I(100), I(9)}, "None", "[1, 2, 3, 9]"},
      {"insert before the start", L({I(1), I(2), I(3)}), "insert", {I(-100), I(9)}, "None", "[9, 1, 2, 3]"},
      {"insert at the length", L({I(1)}), "insert", {I(1), I(9)}, "None", "[1, 9]"},
      {"insert by True", L({I(1), I(2)}), "insert", {B(true), I(9)}, "None", "[1, 9, 2]"},
      {"insert into an empty list", L({}), "insert", {I(-1), I(9)}, "None", "[9]"},
      {"insert without value", L({I(1)}), "insert", {I(0)}, "Type: insert() missing an argument", "[1]"},
      {"insert by a float", L({I(1)}), "insert", {F(0.0), I(9)}, "Type: an integer is required", "[1]"},
      {"insert by a big int", L({I(1)}), "insert", {P2(64), I(9)}, "Unsupported: an integer beyond 64 bits", "[1]"},
  });
}

TEST(ListMethods, RemoveUpdateClear) {
  // remove drops only the first equal item, so 1.0 removes the first 1. This list update appends
  // each item of the iterable that equals nothing already in the list, items added earlier in the
  // same call included: 3 is added once, 1.0 and True match 1, and 2.0 is added.
  check_changes({
      {"remove the first equal", L({I(1), I(2), I(1)}), "remove", {F(1.0)}, "None", "[2, 1]"},
      {"remove absent", L({I(1)}), "remove", {I(3)}, "Value: list.remove(x): x not in list", "[1]"},
      {"remove without argument", L({I(1)}), "remove", {}, "Type: remove() missing an argument", "[1]"},
      {"update adds absent values once", L({I(1), I(2), I(2)}), "update", {L({I(2), I(3), I(3)})}, "None",
       "[1, 2, 2, 3]"},
      {"update by equality", L({I(1)}), "update", {T({F(1.0), B(true), F(2.0)})}, "None", "[1, 2.0]"},
      {"update with a text", L({}), "update", {S("abba")}, "None", "['a', 'b']"},
      {"update with a non-iterable", L({I(1)}), "update", {None()}, "Type: object is not iterable", "[1]"},
      {"clear", L({I(1), I(2)}), "clear", {}, "None", "[]"},
  });
}

TEST(ListMethods, UnknownNames) {
  // List names are refused as method . with no kind before the dot, unlike str. and method set. in
  // the str and set tests.
  check_calls({
      {"pop", L({I(1)}), "pop", {}, "Unsupported: method .pop"},
      {"sort", L({I(2), I(1)}), "sort", {}, "Unsupported: method .sort"},
      {"reverse", L({}), "reverse", {}, "Unsupported: method .reverse"},
      {"copy", L({}), "copy", {}, "Unsupported: method .copy"},
      {"case-sensitive", L({}), "Append", {I(1)}, "Unsupported: method .Append"},
  });
}

TEST(ListMethods, ChangesAreSeenThroughEveryCopy) {
  const PyValue list = L({I(1)});
  // Copying a PyValue copies the handle, so the append through copy changes the one list both
  // name.
  const PyValue copy = list;
  EXPECT_EQ(outcome(py_call_method(copy, "append", {S("x")})), "None");
  EXPECT_EQ(py_repr(list), "[1, 'x']");
}

TEST(ListMethods, WithItselfAsArgument) {
  // extend with itself adds the two items it held at the call, so it grows once instead of without
  // end; update with itself adds nothing since every item is already present.
  const PyValue list = L({I(1), I(2)});
  EXPECT_EQ(outcome(py_call_method(list, "extend", {list})), "None");
  EXPECT_EQ(py_repr(list), "[1, 2, 1, 2]");
  EXPECT_EQ(outcome(py_call_method(list, "update", {list})), "None");
  EXPECT_EQ(py_repr(list), "[1, 2, 1, 2]");
}

// The bound append is the method by name: a list grows in place, itself
// included, and every other receiver answers as its kind does by name.
TEST(ListMethods, BoundAppendIsTheMethodByName) {
  struct Case {
    const char* what;
    // A factory gives the bound call and the by-name call separate but equal receivers.
    PyValue (*receiver)();
  };
  const Case cases[] = {
      {"list", [] { return L({I(1)}); }},
      {"empty list", [] { return L({}); }},
      {"tuple", [] { return T({I(1)}); }},
      {"str", [] { return S("ab"); }},
      {"dict", [] { return D({}); }},
      {"int", [] { return I(3); }},
      {"pattern", [] { return pattern("a"); }},
  };
  for (const Case& c : cases) {
    const PyValue bound = c.receiver(), by_name = c.receiver();
    // Outcome and receiver afterwards must agree for every kind, refused calls included.
    EXPECT_EQ(outcome(py_list_append(bound, F(2.5))), outcome(py_call_method(by_name, "append", {F(2.5)}))) << c.what;
    EXPECT_EQ(py_repr(bound), py_repr(by_name)) << c.what;
  }
  const PyValue list = L({I(1)});
  // Appended to itself, the list's repr shows the inner reference as [...] instead of recursing.
  ASSERT_EQ(outcome(py_list_append(list, list)), "None");
  EXPECT_EQ(py_repr(list), "[1, [...]]");
  ASSERT_EQ(outcome(py_call_method(list, "clear", {})), "None");  // the list no longer holds itself
}

// A list that holds itself: every method ends, and nothing recurses without end.
TEST(ListMethods, ListHoldingItself) {
  const PyValue list = L({I(1)});
  ASSERT_EQ(outcome(py_call_method(list, "append", {list})), "None");
  EXPECT_EQ(py_repr(list), "[1, [...]]");
  EXPECT_EQ(outcome(py_call_method(list, "index", {I(1)})), "0");
  // count only has to end; its number is not checked.
  EXPECT_TRUE(py_call_method(list, "count", {list}).ok());
  EXPECT_TRUE(py_call_method(list, "update", {list}).ok());
  EXPECT_EQ(outcome(py_call_method(list, "remove", {I(7)})), "Value: list.remove(x): x not in list");
  // The self-reference is among the items extend copies, so the list now begins with 1, itself and
  // then its copied items.
  EXPECT_EQ(outcome(py_call_method(list, "extend", {list})), "None");
  EXPECT_EQ(py_repr(list).rfind("[1, [...], ", 0), 0u);
  EXPECT_EQ(outcome(py_call_method(list, "clear", {})), "None");
  EXPECT_EQ(py_repr(list), "[]");
}

TEST(DictMethods, Table) {
  // items and values build new lists in insertion order. update with a dict replaces the value of
  // an equal key in place, so 1.0 matches 1 and the key stays 1, and appends new keys at the end;
  // any non-dict argument, a list of pairs included, is Unsupported.
  check_changes({
      {"items in insertion order", D({{S("b"), I(2)}, {S("a"), I(1)}}), "items", {}, "[('b', 2), ('a', 1)]",
       "{'b': 2, 'a': 1}"},
      {"items of an empty dict", D({}), "items", {}, "[]", "{}"},
      {"values", D({{S("b"), I(2)}, {S("a"), L({})}}), "values", {}, "[2, []]", "{'b': 2, 'a': []}"},
      {"update replaces in place and appends", D({{I(1), S("a")}, {S("k"), I(2)}}), "update",
       {D({{F(1.0), S("b")}, {S("z"), I(3)}})}, "None", "{1: 'b', 'k': 2, 'z': 3}"},
      {"update with an empty dict", D({{I(1), I(2)}}), "update", {D({})}, "None", "{1: 2}"},
      {"update with an int", D({}), "update", {I(5)}, "Unsupported: dict.update with a non-dict", "{}"},
      {"update with a list of pairs", D({}), "update", {L({T({I(1), I(2)})})},
       "Unsupported: dict.update with a non-dict", "{}"},
      {"update without argument", D({}), "update", {}, "Type: update() missing an argument", "{}"},
      {"clear", D({{I(1), I(2)}}), "clear", {}, "None", "{}"},
      {"get", D({{I(1), I(2)}}), "get", {I(1)}, "Unsupported: method .get", "{1: 2}"},
      {"keys", D({}), "keys", {}, "Unsupported: method .keys", "{}"},
      {"pop", D({{I(1), I(2)}}), "pop", {I(1)}, "Unsupported: method .pop", "{1: 2}"},
      {"copy", D({}), "copy", {}, "Unsupported: method .copy", "{}"},
  });
}

TEST(DictMethods, ItemsShareKeysAndValues) {
  const PyValue value = L({I(1)});
  const PyValue dict = D({{S("k"), value}});
  PyResult items = py_call_method(dict, "items", {});
  ASSERT_TRUE(items.ok());
  // py_is checks identity: the tuple holds the dict's own list, not a copy.
  EXPECT_TRUE(py_is(items.value().list().items[0].tuple().items[1], value));
  // A new list each time: changing it leaves the dict alone.
  ASSERT_TRUE(py_call_method(items.value(), "append", {I(0)}).ok());
  EXPECT_EQ(py_repr(dict), "{'k': [1]}");
}

TEST(DictMethods, UpdateWithItselfAndHoldingItself) {
  const PyValue dict = D({{I(1), S("a")}, {S("b"), I(2)}});
  // Updating with itself keeps every key, value and their order.
  EXPECT_EQ(outcome(py_call_method(dict, "update", {dict})), "None");
  EXPECT_EQ(py_repr(dict), "{1: 'a', 'b': 2}");

  const PyValue self = D({});
  // self now holds a dict whose value is self, so repr marks the inner one {...}; the calls after
  // must end despite the cycle.
  ASSERT_TRUE(py_call_method(self, "update", {D({{S("me"), self}})}).ok());
  EXPECT_EQ(py_repr(self), "{'me': {...}}");
  EXPECT_EQ(outcome(py_call_method(self, "update", {self})), "None");
  EXPECT_EQ(outcome(py_call_method(self, "items", {})), "[('me', {'me': {...}})]");
  EXPECT_EQ(outcome(py_call_method(self, "clear", {})), "None");
  EXPECT_EQ(py_repr(self), "{}");
}

TEST(SetMethods, Members) {
  // Members keep insertion order and compare by equality, so 1.0 is not added beside 1 and True
  // discards 1. remove of an absent member is a key error quoting its repr, while discard is
  // silent; pop takes the first member, and from an empty set gives a key error with its message
  // quoted.
  check_changes({
      {"add", Set({I(1), I(2)}), "add", {I(3)}, "None", "{1, 2, 3}"},
      {"add an equal value", Set({I(1), I(2)}), "add", {F(1.0)}, "None", "{1, 2}"},
      {"add a non-iterable is fine", Set({}), "add", {I(5)}, "None", "{5}"},
      {"add without argument", Set({I(1)}), "add", {}, "Type: add() missing an argument", "{1}"},
      {"remove", Set({I(1), I(2)}), "remove", {F(2.0)}, "None", "{1}"},
      {"remove absent", Set({I(1), I(2)}), "remove", {I(3)}, "Key: 3", "{1, 2}"},
      {"remove absent text", Set({I(1)}), "remove", {S("a")}, "Key: 'a'", "{1}"},
      {"remove without argument", Set({I(1)}), "remove", {}, "Type: remove() missing an argument", "{1}"},
      {"discard", Set({I(1), I(2)}), "discard", {B(true)}, "None", "{2}"},
      {"discard absent", Set({I(1)}), "discard", {I(3)}, "None", "{1}"},
      {"discard without argument", Set({I(1)}), "discard", {}, "Type: discard() missing an argument", "{1}"},
      {"pop the first", Set({I(1), I(2)}), "pop", {}, "1", "{2}"},
      {"pop from empty", Set({}), "pop", {}, "Key: 'pop from an empty set'", "set()"},
      {"clear", Set({I(1), I(2)}), "clear", {}, "None", "set()"},
      {"copy", Set({I(1), I(2)}), "copy", {}, "{1, 2}", "{1, 2}"},
  });
}

TEST(SetMethods, Algebra) {
  // Methods without _update return a new set and leave the receiver alone, while the _update ones
  // change it and return None. Results keep the receiver's members first, in its order, then new
  // ones in the order met, as in {1, 'a', 'b', 2}. With no argument union and intersection return
  // a copy, but symmetric_difference and the is- tests need one.
  check_changes({
      {"union", Set({I(1), I(2)}), "union", {L({I(2), I(3)}), T({I(4)})}, "{1, 2, 3, 4}", "{1, 2}"},
      {"union drops repeats of an argument", Set({}), "union", {L({I(3), F(3.0), I(4)})}, "{3, 4}", "set()"},
      {"union without argument", Set({I(1)}), "union", {}, "{1}", "{1}"},
      {"update", Set({I(1)}), "update", {S("ab"), L({I(1), I(2)})}, "None", "{1, 'a', 'b', 2}"},
      {"intersection", Set({I(1), I(2), I(3)}), "intersection", {L({I(1), I(2)}), L({I(2), I(3)})}, "{2}",
       "{1, 2, 3}"},
      {"intersection without argument", Set({I(1), I(2)}), "intersection", {}, "{1, 2}", "{1, 2}"},
      {"intersection keeps the set's order and members", Set({I(3), I(1)}), "intersection",
       {L({F(1.0), I(3)})}, "{3, 1}", "{3, 1}"},
      {"intersection_update", Set({I(1), I(2), I(3)}), "intersection_update", {L({I(3), I(2)})}, "None",
       "{2, 3}"},
      {"difference", Set({I(1), I(2), I(3)}), "difference", {L({I(1)}), T({I(3)})}, "{2}", "{1, 2, 3}"},
      {"difference_update", Set({I(1), I(2)}), "difference_update", {Set({I(2)})}, "None", "{1}"},
      {"symmetric_difference", Set({I(1), I(2)}), "symmetric_difference", {L({I(2), I(3), I(3)})}, "{1, 3}",
       "{1, 2}"},
      {"symmetric_difference without argument", Set({I(1)}), "symmetric_difference", {},
       "Type: symmetric_difference() missing an argument", "{1}"},
      {"issubset", Set({I(1), I(2)}), "issubset", {L({I(2), I(1), I(5)})}, "True", "{1, 2}"},
      {"issubset false", Set({I(1), I(2)}), "issubset", {L({I(1)})}, "False", "{1, 2}"},
      {"empty set is a subset", Set({}), "issubset", {L({})}, "True", "set()"},
      {"issuperset", Set({I(1), I(2)}), "issuperset", {L({I(1), F(1.0)})}, "True", "{1, 2}"},
      {"issuperset false", Set({I(1)}), "issuperset", {L({I(3)})}, "False", "{1}"},
      {"isdisjoint", Set({I(1), I(2)}), "isdisjoint", {L({I(3)})}, "True", "{1, 2}"},
      {"isdisjoint false", Set({I(1), I(2)}), "isdisjoint", {L({F(2.0)})}, "False", "{1, 2}"},
      {"issubset without argument", Set({}), "issubset", {}, "Type: issubset() missing an argument", "set()"},
      {"issuperset without argument", Set({}), "issuperset", {}, "Type: issuperset() missing an argument",
       "set()"},
      {"isdisjoint without argument", Set({}), "isdisjoint", {}, "Type: isdisjoint() missing an argument",
       "set()"},
  });
}

// Arguments are collected before anything else, the name included.
TEST(SetMethods, ArgumentsCollectedFirst) {
  // Every argument is read as an iterable before the name is looked at, so a non-iterable fails
  // even for an unknown name or for pop and clear, and a later bad argument leaves the earlier
  // ones unapplied.
  check_changes({
      {"unknown name, bad argument", Set({I(1)}), "frobnicate", {I(5)}, "Type: object is not iterable", "{1}"},
      {"unknown name", Set({I(1)}), "sort", {}, "Unsupported: method set.sort", "{1}"},
      {"case-sensitive", Set({}), "Add", {L({I(1)})}, "Unsupported: method set.Add", "set()"},
      {"update fails on its second argument", Set({I(1)}), "update", {L({I(2)}), I(5)},
       "Type: object is not iterable", "{1}"},
      {"difference_update fails", Set({I(1)}), "difference_update", {L({I(1)}), None()},
       "Type: object is not iterable", "{1}"},
      {"pop collects its argument too", Set({I(1)}), "pop", {I(5)}, "Type: object is not iterable", "{1}"},
      {"clear collects its argument too", Set({I(1)}), "clear", {F(1.0)}, "Type: object is not iterable", "{1}"},
  });
}

TEST(SetMethods, WithItselfAsArgument) {
  const PyValue set = Set({I(1), I(2)});
  EXPECT_EQ(outcome(py_call_method(set, "update", {set})), "None");
  EXPECT_EQ(outcome(py_call_method(set, "issubset", {set})), "True");
  EXPECT_EQ(outcome(py_call_method(set, "symmetric_difference", {set})), "set()");
  // difference_update with itself removes every member, leaving an empty set.
  EXPECT_EQ(outcome(py_call_method(set, "difference_update", {set})), "None");
  EXPECT_EQ(py_repr(set), "set()");

  const PyValue holder = Set({I(1)});
  // A set can hold itself; repr marks the inner reference as set(...).
  ASSERT_TRUE(py_call_method(holder, "add", {holder}).ok());
  EXPECT_EQ(py_repr(holder), "{1, set(...)}");
  EXPECT_TRUE(py_call_method(holder, "union", {holder}).ok());
  EXPECT_TRUE(py_call_method(holder, "intersection_update", {holder}).ok());
  // Once 1 is discarded only the self-reference is left for clear to drop.
  EXPECT_EQ(outcome(py_call_method(holder, "discard", {I(1)})), "None");
  EXPECT_EQ(outcome(py_call_method(holder, "clear", {})), "None");  // frees the cycle
}

// A change refused by the container's guard leaves the container unchanged.
TEST(ContainerMethods, RefusedWhileBeingRead) {
  // result is the repr expected once the scope has closed, the same as before the call.
  const std::vector<Case> changes = {
      {"list append", L({I(1)}), "append", {I(2)}, "[1]"},
      {"list clear", L({I(1)}), "clear", {}, "[1]"},
      {"list insert", L({I(1)}), "insert", {I(0), I(2)}, "[1]"},
      {"dict update", D({{I(1), I(2)}}), "update", {D({{I(3), I(4)}})}, "{1: 2}"},
      {"set add", Set({I(1)}), "add", {I(2)}, "{1}"},
      {"set pop", Set({I(1)}), "pop", {}, "{1}"},
      {"set update", Set({I(1)}), "update", {L({I(2)})}, "{1}"},
  };
  for (const Case& c : changes) {
    {
      // The scope lasts to the end of this block, so the call runs while it is open and the repr
      // below after it closes.
      ReadScope read(c.receiver);
      const PyResult r = py_call_method(c.receiver, c.name, c.args);
      ASSERT_FALSE(r.ok()) << c.what;
      EXPECT_EQ(r.error().kind, ErrorKind::Other) << c.what;
    }
    EXPECT_EQ(py_repr(c.receiver), c.result) << c.what;
  }
}

TEST(PatternMethods, Table) {
  // Spans count characters, so in éa the a spans (1, 2); match is anchored at the start. split
  // puts each group's text between the pieces, None where the optional group took no part: 1ab2a3
  // splits at ab with group b and at a with none.
  const PyValue p = pattern("a(b)?");
  check_calls({
      {"search", p, "search", {S("xab")}, "<re.Match object; span=(1, 3), match='ab'>"},
      {"search, character offsets", p, "search", {S("éa")}, "<re.Match object; span=(1, 2), match='a'>"},
      {"search without a match", p, "search", {S("xyz")}, "None"},
      {"match is anchored", p, "match", {S("xab")}, "None"},
      {"match", p, "match", {S("ab")}, "<re.Match object; span=(0, 2), match='ab'>"},
      {"split with a group", p, "split", {S("1ab2a3")}, "['1', 'b', '2', None, '3']"},
      {"search without argument", p, "search", {}, "Type: search()"},
      {"split without argument", p, "split", {}, "Type: split()"},
      {"match of an int", p, "match", {I(1)}, "Type: a str is required"},
      {"split of None", p, "split", {None()}, "Type: a str is required"},
      {"fullmatch", p, "fullmatch", {S("ab")}, "Unsupported: re.fullmatch"},
      {"findall", p, "findall", {S("ab")}, "Unsupported: re.findall"},
  });
}

TEST(PatternMethods, MatchMethodsRouteToTheMatch) {
  // The match takes its own methods: group by number or name, groups with None for the group that
  // did not match, and start in characters.
  const PyResult m = py_call_method(pattern("(?P<x>a)(b)?"), "search", {S("za")});
  ASSERT_TRUE(m.ok() && m.value().is(Kind::Match));
  check_calls({
      {"group by number", m.value(), "group", {I(1)}, "'a'"},
      {"group by name", m.value(), "group", {S("x")}, "'a'"},
      {"groups", m.value(), "groups", {}, "('a', None)"},
      {"start in characters", m.value(), "start", {}, "1"},
      {"the match's own text", m.value(), "end", {}, "Unsupported: Match.end"},
  });
}

TEST(OtherKindMethods, EveryNameIsRefused) {
  // These kinds take no methods: each name is refused as method . and the name, whatever the
  // arguments.
  check_calls({
      {"int", I(5), "bit_length", {}, "Unsupported: method .bit_length"},
      {"big int", P2(70), "bit_length", {}, "Unsupported: method .bit_length"},
      {"bool", B(true), "index", {I(1)}, "Unsupported: method .index"},
      {"float", F(1.5), "is_integer", {}, "Unsupported: method .is_integer"},
      {"complex", C(1, 2), "conjugate", {}, "Unsupported: method .conjugate"},
      {"Fraction", Q(1, 2), "limit_denominator", {}, "Unsupported: method .limit_denominator"},
      {"None", None(), "append", {I(1)}, "Unsupported: method .append"},
      {"function", py_function_new([](const PyVec&) -> PyResult { return PyValue::none(); }), "count", {I(1)},
       "Unsupported: method .count"},
  });
}

}  // namespace
}  // namespace qv
