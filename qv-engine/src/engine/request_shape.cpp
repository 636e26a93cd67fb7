#include "engine/request_shape.hpp"

#include <cstring>

#include "engine/request_number.hpp"
#include "json/plain_cursor.hpp"

namespace qv {
namespace {

// The texts compared and copied here are a few dozen bytes: eight at a time
// without a call, the last word overlapping the one before.
template <class Word>
Word load(const char* p) {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

bool same_bytes(const char* a, const char* b, std::size_t n) {
  if (n >= 8) {
    for (; n > 8; n -= 8, a += 8, b += 8)
      if (load<std::uint64_t>(a) != load<std::uint64_t>(b)) return false;
    return load<std::uint64_t>(a + n - 8) == load<std::uint64_t>(b + n - 8);
  }
  if (n >= 4) return load<std::uint32_t>(a) == load<std::uint32_t>(b) &&
                     load<std::uint32_t>(a + n - 4) == load<std::uint32_t>(b + n - 4);
  for (std::size_t k = 0; k < n; ++k)
    if (a[k] != b[k]) return false;
  return true;
}

// Copies n bytes to `to` and gives the end of the copy.
char* copy_bytes(char* to, const char* from, std::size_t n) {
  if (n >= 8) {
    std::size_t k = 0;
    for (; k + 8 < n; k += 8) std::memcpy(to + k, from + k, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    for (std::size_t k = 0; k < n; ++k) to[k] = from[k];
  }
  return to + n;
}

}  // namespace

void RequestShape::keep(std::string_view text, std::string_view key, const Number* numbers, std::size_t count) {
  text_.clear();
  key_.clear();
  holes_.clear();
  std::size_t text_from = 0, key_from = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const Number& n = numbers[k];
    text_.append(text, text_from, n.text_at - text_from);
    key_.append(key, key_from, n.key_at - key_from);
    holes_.push_back({std::uint32_t(n.input), std::uint32_t(text_.size()), std::uint32_t(key_.size())});
    text_from = n.text_at + n.size;
    key_from = n.key_at + n.size;
  }
  text_.append(text, text_from);
  key_.append(key, key_from);
  known_ = true;
}

bool RequestShape::read(std::string_view text, SolveArguments& args, std::string& cache_key) const {
  // The plain reader's limits hold here too: no number is longer than the
  // text, so the offsets fit.
  if (!known_ || text.size() > kPlainLength) return false;
  const char* p = text.data();
  const char* const end = p + text.size();
  // The same text as the last request's between the numbers: a number
  // cannot run on into it, since what follows a number there (a blank, a
  // comma or a brace) ended one before.
  auto same_text_next = [&p, end](const char* expected, std::size_t size) {
    if (std::size_t(end - p) < size || !same_bytes(p, expected, size)) return false;
    p += size;
    return true;
  };
  // Left uninitialised: the list is long and most requests use three places.
  const char* number_at[kPlainMembers];
  std::size_t number_size[kPlainMembers];
  std::size_t from = 0, numbers_size = 0;
  for (std::size_t k = 0; k < holes_.size(); ++k) {
    const Hole& hole = holes_[k];
    if (!same_text_next(text_.data() + from, hole.text_end - from)) return false;
    from = hole.text_end;
    const char* const start = p;
    if (!read_request_number(p, end, args.inputs[hole.input].value)) return false;
    number_at[k] = start;
    number_size[k] = std::size_t(p - start);
    numbers_size += number_size[k];
  }
  if (std::size_t(end - p) != text_.size() - from || !same_text_next(text_.data() + from, text_.size() - from))
    return false;

  cache_key.resize(key_.size() + numbers_size);
  char* q = cache_key.data();
  from = 0;
  for (std::size_t k = 0; k < holes_.size(); ++k) {
    q = copy_bytes(q, key_.data() + from, holes_[k].key_end - from);
    q = copy_bytes(q, number_at[k], number_size[k]);
    from = holes_[k].key_end;
  }
  copy_bytes(q, key_.data() + from, key_.size() - from);
  return true;
}

}  // namespace qv
