#include "engine/request_shape.hpp"

#include <cstring>

#include "engine/request_number.hpp"
#include "json/plain_cursor.hpp"

namespace qv {
namespace {

// The texts between the numbers, the same as the last request's.
bool same_bytes(const char* a, const char* b, std::size_t n) { return std::string_view(a, n) == std::string_view(b, n); }

// Copies n bytes to `to` and gives the end of the copy.
char* copy_bytes(char* to, const char* from, std::size_t n) {
  std::memcpy(to, from, n);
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
  // The last piece first. It begins with what ended the last number (a
  // blank, a comma or a brace), so that no number read before it can run on
  // to the end of the text.
  const std::size_t last_from = holes_.empty() ? 0 : holes_.back().text_end;
  const std::size_t last_size = text_.size() - last_from;
  if (text.size() < last_size || !same_bytes(end - last_size, text_.data() + last_from, last_size)) return false;
  const char* const numbers_end = end - last_size;
  // The same text as the last request's between the numbers: a number
  // cannot run on into it either, since what follows a number there ended
  // one before.
  auto same_text_next = [&p, numbers_end](const char* expected, std::size_t size) {
    if (std::size_t(numbers_end - p) < size || !same_bytes(p, expected, size)) return false;
    p += size;
    return true;
  };
  // With the shape, the numbers take what the pieces leave of the text: the
  // cache key is written as the text is read. When the text turns out not to
  // have the shape, the caller writes the key anew or drops it.
  if (text.size() < text_.size()) return false;
  std::size_t room = text.size() - text_.size();
  cache_key.resize(key_.size() + room);
  char* q = cache_key.data();
  std::size_t from = 0, key_from = 0;
  const Hole* const holes_end = holes_.data() + holes_.size();
  for (const Hole* hole = holes_.data(); hole != holes_end; ++hole) {
    if (!same_text_next(text_.data() + from, hole->text_end - from)) return false;
    from = hole->text_end;
    q = copy_bytes(q, key_.data() + key_from, hole->key_end - key_from);
    key_from = hole->key_end;
    const char* const start = p;
    if (!read_usual_request_number(p, end, args.inputs[hole->input].value)) return false;
    const std::size_t size = std::size_t(p - start);
    if (size > room) return false;
    room -= size;
    q = copy_bytes(q, start, size);
  }
  if (p != numbers_end) return false;
  copy_bytes(q, key_.data() + key_from, key_.size() - key_from);
  return true;
}

}  // namespace qv
