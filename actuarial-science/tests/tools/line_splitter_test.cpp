/*
 * Feeds the splitter the same input in reads of several sizes and expects identical lines each
 * time. This shows that line ends and long lines falling across read boundaries do not change the
 * result.
 */
#include "line_splitter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace qv::act {
namespace {

// Feeds `input` to a splitter in reads of `chunk` bytes and returns the lines.
std::vector<std::string> split(std::string_view input, std::size_t chunk) {
  LineSplitter splitter;
  std::vector<std::string> lines;
  const auto keep = [&](std::string_view line) { lines.emplace_back(line); };
  for (std::size_t at = 0; at < input.size(); at += chunk) {
    const std::size_t n = std::min(chunk, input.size() - at);
    // The full chunk is asked for even when fewer bytes remain, as engine-cli asks for its whole
    // chunk. Only `n` of those bytes are then taken.
    std::memcpy(splitter.room(chunk), input.data() + at, n);
    splitter.take(n, keep);
  }
  splitter.finish(keep);
  return lines;
}

TEST(LineSplitterTest, GivesTheSameLinesWhateverTheReadsBring) {
  const std::string long_line(200000, 'x');
  struct Case {
    std::string input;
    std::vector<std::string> lines;
  };
  // A trailing "\n" ends a line without adding an empty one. A "\r" before it stays in the line.
  // The 200000-byte line is longer than a 1 << 16 read, so the buffer must grow while the line is
  // kept.
  const std::vector<Case> cases = {
      {"", {}},
      {"\n", {""}},
      {"one", {"one"}},
      {"one\n", {"one"}},
      {"one\ntwo", {"one", "two"}},
      {"one\n\ntwo\n", {"one", "", "two"}},
      {"a\r\nb\n", {"a\r", "b"}},
      {long_line + "\nz", {long_line, "z"}},
      {"y\n" + long_line, {"y", long_line}},
      {long_line + "\n" + long_line + "\n", {long_line, long_line}},
  };
  for (const Case& c : cases) {
    // Reads of 1, 2, 3 and 7 bytes split lines and line ends at many points. 1 << 16 is
    // engine-cli's read size.
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                                    std::size_t{1} << 16}) {
      EXPECT_EQ(split(c.input, chunk), c.lines) << "input of " << c.input.size() << " bytes, reads of " << chunk;
    }
  }
}

}  // namespace
}  // namespace qv::act
