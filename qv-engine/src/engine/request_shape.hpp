#pragma once
// The shape of the last plain request read: its text and its cache key with
// the number values cut out. A program mostly sends requests that differ
// only in their numbers; such a request is read by comparing the texts
// between the numbers with the last request's and reading the numbers, into
// the arguments the last request left: its key, input names, texts and
// target are the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/request_values.hpp"

namespace qv {

class RequestShape {
 public:
  // Where a number value stands in a request read in full: the input it is
  // the value of, and the offsets of its text in the request and in the
  // cache key.
  struct Number {
    std::size_t input;
    std::size_t text_at;
    std::size_t key_at;
    std::size_t size;
  };

  // The shape of `text`, just read in full into arguments whose cache key is
  // `key`; `numbers` in the order they stand in both.
  void keep(std::string_view text, std::string_view key, const Number* numbers, std::size_t count);
  // The arguments no longer hold the request the shape was cut from.
  void forget() { known_ = false; }

  // Reads `text` into `args` and writes its cache key when it has the
  // shape kept, `args` being as that request left them. False otherwise:
  // some number values and the cache key may then be changed, and the
  // caller must read the text in full or forget the shape.
  bool read(std::string_view text, SolveArguments& args, std::string& cache_key) const;

 private:
  // A number cut out: its input, and where the texts before it end.
  struct Hole {
    std::uint32_t input;
    std::uint32_t text_end;
    std::uint32_t key_end;
  };

  bool known_ = false;
  std::string text_;  // the request's texts around the numbers, one after the other
  std::string key_;   // the same for its cache key
  std::vector<Hole> holes_;
};

}  // namespace qv
