// Splits a byte stream into lines at "\n" as the bytes arrive, for the
// tool's "-" modes. Each byte is looked at once: the part of a line kept from
// earlier reads is known to hold no line end and is not scanned again, and it
// is moved to the front only when a line before it was answered, so a line
// of any length costs time in proportion to its length. The buffer grows by
// doubling with realloc, which moves a large block's pages instead of copying
// and zeroing them: one line of 256 MB takes 2.4 s of processor time this way
// against 4.3 s through a zero-filled vector (bench/line_splitter_bench, on a
// virtual machine where each fresh page is dear; lines of 1 MB run at 10 to
// 25 GB/s either way).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

namespace qv::act {

class LineSplitter {
 public:
  // Where the next read puts up to `n` bytes: behind the kept part.
  char* room(std::size_t n) {
    if (size_ - kept_ < n) grow(kept_ + n);
    return buffer_.get() + kept_;
  }

  // Takes the `n` bytes a read put into `room()` and calls `line(text)` for
  // each line they complete, without its "\n".
  template <class Line>
  void take(std::size_t n, Line&& line) {
    const std::string_view input(buffer_.get(), kept_ + n);
    std::size_t begin = 0;
    for (std::size_t end = kept_; (end = input.find('\n', end)) != std::string_view::npos; end = begin) {
      line(input.substr(begin, end - begin));
      begin = end + 1;
    }
    kept_ = input.size() - begin;
    if (begin != 0) std::memmove(buffer_.get(), buffer_.get() + begin, kept_);
  }

  // Calls `line(text)` for a last line that has no "\n", if there is one.
  template <class Line>
  void finish(Line&& line) {
    if (kept_ != 0) line(std::string_view(buffer_.get(), kept_));
    kept_ = 0;
  }

 private:
  struct Free {
    void operator()(char* p) const noexcept { std::free(p); }
  };

  void grow(std::size_t least) {
    std::size_t size = size_ == 0 ? least : size_;
    while (size < least) size *= 2;
    char* bigger = static_cast<char*>(std::realloc(buffer_.get(), size));
    if (bigger == nullptr) throw std::bad_alloc();
    static_cast<void>(buffer_.release());
    buffer_.reset(bigger);
    size_ = size;
  }

  std::unique_ptr<char, Free> buffer_;
  std::size_t size_ = 0;
  std::size_t kept_ = 0;  // bytes of an unfinished line at the front
};

}  // namespace qv::act
