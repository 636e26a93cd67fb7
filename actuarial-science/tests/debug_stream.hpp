#pragma once
// Sets QV_DEBUG to a value (or removes it) for one test and captures what the
// error stream receives meanwhile; restores the variable afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace qv::act::test_support {

class DebugStream {
 public:
  explicit DebugStream(std::optional<const char*> value) {
    if (const char* old = std::getenv("QV_DEBUG")) saved_ = old;
    if (value) {
      setenv("QV_DEBUG", *value, 1);
    } else {
      unsetenv("QV_DEBUG");
    }
    ::testing::internal::CaptureStderr();
  }
  DebugStream(const DebugStream&) = delete;
  DebugStream& operator=(const DebugStream&) = delete;
  ~DebugStream() {
    text();
    if (saved_) {
      setenv("QV_DEBUG", saved_->c_str(), 1);
    } else {
      unsetenv("QV_DEBUG");
    }
  }

  // Everything written since the start; ends the capture.
  std::string text() {
    if (!captured_) {
      captured_ = true;
      text_ = ::testing::internal::GetCapturedStderr();
    }
    return text_;
  }

 private:
  std::optional<std::string> saved_;
  bool captured_ = false;
  std::string text_;
};

}  // namespace qv::act::test_support
