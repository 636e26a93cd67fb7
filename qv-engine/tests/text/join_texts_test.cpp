/*
 * Checks that join_texts puts the separator only between neighbouring texts, so an empty list
 * joins to nothing and empty texts still keep their places.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/join_texts.hpp"

namespace qv {
namespace {

TEST(JoinTexts, SeparatorBetweenEachTwo) {
  struct JoinCase {
    std::vector<std::string> texts;
    const char* separator;
    const char* joined;
  };
  const JoinCase cases[] = {
      {{}, ", ", ""},
      {{"a"}, ", ", "a"},
      {{"a", "b", "c"}, ", ", "a, b, c"},
      {{"x", "y"}, " and ", "x and y"},
      {{"", "b"}, "; ", "; b"},  // an empty text keeps its place
      {{"a", "", ""}, ",", "a,,"},
      {{"a", "b"}, "", "ab"},
  };
  // The joined text is streamed on failure to name the failing case.
  for (const auto& c : cases) EXPECT_EQ(join_texts(c.texts, c.separator), c.joined) << c.joined;
}

}  // namespace
}  // namespace qv
