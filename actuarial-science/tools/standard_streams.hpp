// The tool's reads of standard input and writes to standard output. A read
// or a write that fails is told on standard error with the system's reason,
// once, and the caller ends with kStreamFailed: a script that drives the tool
// must not take lost input or output for a run that went well.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>

namespace qv::act {

inline constexpr int kStreamFailed = 1;

inline void report_stream_failure(std::string_view what, int error) {
  std::cerr << "engine-cli: cannot " << what << ": " << std::strerror(error) << '\n';
}

// Writes all of `text` to standard output; false once the failure is told.
inline bool write_stdout(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of some bytes that writes none and sets no error.
      report_stream_failure("write standard output", n < 0 ? errno : EIO);
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Reads up to `n` bytes of standard input into `into`: how many (0 at its
// end), or nothing once the failure is told.
inline std::optional<std::size_t> read_stdin(char* into, std::size_t n) {
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, into, n);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno == EINTR) continue;
    report_stream_failure("read standard input", errno);
    return std::nullopt;
  }
}

// Closes standard output: some file systems report a failed write only
// here. A standard output that was never open held nothing to lose, and a
// write to it would have failed already.
inline bool close_stdout() {
  if (::close(STDOUT_FILENO) == 0 || errno == EBADF) return true;
  report_stream_failure("write standard output", errno);
  return false;
}

}  // namespace qv::act
