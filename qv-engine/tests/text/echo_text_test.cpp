// Long texts echoed in messages keep their start and an ellipsis.
#include <gtest/gtest.h>

#include <string>

#include "text/echo_text.hpp"

namespace qv {
namespace {

TEST(EchoText, ShortTextsWholeLongOnesCutAtACodePoint) {
  EXPECT_EQ(shorten_echo(""), "");
  EXPECT_EQ(shorten_echo(std::string(80, 'a')), std::string(80, 'a'));
  EXPECT_EQ(shorten_echo(std::string(81, 'a')), std::string(60, 'a') + "...");
  EXPECT_EQ(shorten_echo(std::string(100000, 'b')), std::string(60, 'b') + "...");
  // Counted in code points: 80 two-byte letters are whole, 81 are cut
  // between letters, never inside one.
  std::string e80;
  for (int i = 0; i < 80; ++i) e80 += "\xC3\xA9";
  EXPECT_EQ(shorten_echo(e80), e80);
  EXPECT_EQ(shorten_echo(e80 + "\xC3\xA9"), e80.substr(0, 120) + "...");
}

}  // namespace
}  // namespace qv
