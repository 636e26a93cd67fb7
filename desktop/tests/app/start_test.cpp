// The command line, the texts of the console options and what the window
// starts with.
#include <gtest/gtest.h>

#include "app_create.hpp"
#include "app_fixture.hpp"
#include "app_texts.hpp"
#include "command_line.hpp"
#include "text_trim.hpp"

namespace qv::app {
namespace {

using Args = std::vector<std::string>;
using Opt = std::optional<std::string>;

// --help, --version, -V and --selftest set the action, and the last one wins. Unknown spellings
// are ignored. The first --open wins, takes the next argument even when it starts with dashes, and
// is unset when no argument follows. --ask takes a single word. The theme text is kept as given.
TEST(CommandLine, OptionsInTheirOrder) {
  struct Case {
    Args args;
    ConsoleAction action;
    Opt open, theme, ask;
  } cases[] = {
      {{}, ConsoleAction::None, {}, {}, {}},
      {{"--help", "--version"}, ConsoleAction::Version, {}, {}, {}},
      {{"-V"}, ConsoleAction::Version, {}, {}, {}},
      {{"--selftest", "-h"}, ConsoleAction::Help, {}, {}, {}},
      {{"--open", "x", "--selftest"}, ConsoleAction::SelfTest, {}, {}, {}},
      {{"-v", "/?", "--Version", "--theme=dark"}, ConsoleAction::None, {}, {}, {}},
      {{"--open", "a/b", "--open", "c/d"}, ConsoleAction::None, "a/b", {}, {}},
      {{"x", "--open"}, ConsoleAction::None, {}, {}, {}},
      {{"--open", "--theme", "dark"}, ConsoleAction::None, "--theme", "dark", {}},
      {{"--ask", "What", "is", "it"}, ConsoleAction::None, {}, {}, "What"},
      {{"--theme", "Dark"}, ConsoleAction::None, {}, "Dark", {}},
  };
  for (const auto& c : cases) {
    const auto line = read_command_line(c.args);
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    EXPECT_EQ(line.action, c.action) << joined;
    EXPECT_EQ(line.options.open, c.open) << joined;
    EXPECT_EQ(line.options.theme, c.theme) << joined;
    EXPECT_EQ(line.options.ask, c.ask) << joined;
  }
}

// app_title_from uses the display name only for an index holding the actuarial_science model. An
// empty index or another model gives the bare title.
TEST(ConsoleTexts, VersionUsageAndNames) {
  EXPECT_EQ(app_title(), "TELVOR Actuarial Science and Insurance");
  EXPECT_EQ(version_line(), app_title() + " 1.2.0 (model actuarial_science)");
  qv::desk::IndexModel own;
  own.id = "actuarial_science";
  own.display = "Actuarial Science and Insurance";
  EXPECT_EQ(app_title_from({own}), "TELVOR Actuarial Science and Insurance");
  EXPECT_EQ(usage_line(),
            "usage: telvor-actuarial-science [--open <model>/<capability>] [--theme dark|light] "
            "[--ask \"question\"] | --selftest | --version");
  EXPECT_EQ(program_name(), "telvor-actuarial-science");
  EXPECT_EQ(app_title_from({}), "TELVOR");
  qv::desk::IndexModel other;
  other.id = "physics";
  other.display = "Physics";
  EXPECT_EQ(app_title_from({other}), "TELVOR");
}

// Commas are placed every three digits from the right, up to the largest 64-bit value.
TEST(ConsoleTexts, GroupThousands) {
  struct Case {
    std::uint64_t n;
    const char* text;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1000, "1,000"},
               {1234, "1,234"},
               {123456, "123,456"},
               {1234567, "1,234,567"},
               {18446744073709551615ull, "18,446,744,073,709,551,615"}};
  for (const auto& c : cases) EXPECT_EQ(group_thousands(c.n), c.text);
}

TEST(TrimWhiteSpace, UnicodeWhiteSpaceAtBothEnds) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {" \t\n\r\v\f", ""},
      {"\xc2\xa0" "a b" "\xe2\x80\x83", "a b"},  // no-break space, em space
      {"\xe3\x80\x80x\xe2\x80\xa8", "x"},         // ideographic space, line separator
      {"\xe2\x80\x8bx", "\xe2\x80\x8bx"},         // zero width space is not white space
      {"x\xc3\xa9", "x\xc3\xa9"},                 // a letter at the end stays whole
      {"\xff x \xff", "\xff x \xff"},             // malformed bytes are kept
  };
  // Only white space at the ends is removed. The inner space of "a b" stays.
  for (const auto& c : cases) EXPECT_EQ(trim_white_space(c.in), c.out) << c.in;
}

// Only the exact texts "dark" and "light" override the system flag. Any other value, including
// "Dark" and the empty text, falls back to it.
TEST(Start, ThemeFromOptionElseSystem) {
  struct Case {
    Opt theme;
    bool system;
    bool dark;
  } cases[] = {{"dark", false, true}, {"light", true, false}, {"Dark", false, false}, {"Dark", true, true},
               {{}, true, true},      {"", false, false}};
  for (const auto& c : cases) EXPECT_EQ(pick_dark(c.theme, c.system), c.dark) << c.theme.value_or("(none)");
}

// A model id alone or with a trailing slash opens the model page, and model/capability opens the
// capability and computes it. An extra segment, another model or an empty model gives home. A
// question given with --ask wins over --open and opens the capability it reads.
TEST(Start, OpenValues) {
  struct Case {
    Opt open, ask;
    const char* page;  // "home", "model" or the capability id
    bool computing;
  } cases[] = {
      {"actuarial_science", {}, "model", false},
      {"actuarial_science/", {}, "model", false},
      {"actuarial_science/act_accumulated_value", {}, "act_accumulated_value", true},
      {"actuarial_science/act_accumulated_value/x", {}, "home", false},
      {"physics/act_accumulated_value", {}, "home", false},
      {"/act_accumulated_value", {}, "home", false},
      {"actuarial_science/act_force_of_interest", "Accumulated value: P = 1000, i = 0.05, t = 10",
       "act_accumulated_value", true},
  };
  for (const auto& c : cases) {
    test_support::HeldThreads threads;
    // The system flag is true and no theme is given, so every case starts dark.
    auto app = create_app(StartOptions{c.open, {}, c.ask}, true, [] {}, threads.starter());
    EXPECT_TRUE(app->dark);
    ASSERT_GE(threads.started.size(), 1u);  // the warm-up comes first
    const CapabilityPage* page = capability_page(*app);
    const std::string shown = page                                          ? page->capability_id
                              : std::holds_alternative<ModelPage>(app->page) ? "model"
                                                                             : "home";
    EXPECT_EQ(shown, c.page) << c.open.value_or("");
    if (page) {
      EXPECT_EQ(page->computing, c.computing);
    }
    // One thread is the warm-up. A second starts only when a capability was opened and computed.
    EXPECT_EQ(threads.started.size(), c.computing ? 2u : 1u) << c.open.value_or("");
  }
}

}  // namespace
}  // namespace qv::app
