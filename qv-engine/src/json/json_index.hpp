#pragma once
// A checked JSON text with an index of where each of its values lies: a way
// to walk a large document, and take from it only what is kept, without
// building the whole value first.
//
// JsonIndex::read checks the text as json_parse would read it. It indexes
// exactly the texts that json_parse reads without a repeated key in one
// object, and reads every value as json_parse does. Any other text gives
// nothing: an error of any kind, a repeated key, a lone surrogate escape,
// nesting beyond kJsonMaxDepth, a text of 4 GiB or more.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "json/json.hpp"

namespace qv {

// Where one value lies. A string's text is what lies between its quotes. A
// container's note is followed by those of its elements (or of its members,
// each its key and then its value); it holds their count, and the index of
// the first note after them.
struct JsonNote {
  enum Kind : std::uint8_t { Null, False, True, Number, String, EscapedString, Array, Object };
  std::uint32_t offset = 0;  // of the text, or a container's count
  std::uint32_t size = 0;  // bytes of text, or the end of a container's notes
  Kind kind = Null;
};

// The text of a string as indexed (between its quotes, its escapes checked),
// the escapes replaced.
std::string json_unescape(std::string_view raw);

class JsonNode;

class JsonIndex {
 public:
  static std::optional<JsonIndex> read(std::string_view text);

  JsonNode root() const;
  std::string_view text() const { return text_; }
  const JsonNote& note(std::size_t i) const { return notes_[i]; }
  // The text of a scalar's note.
  std::string_view raw_text(const JsonNote& n) const { return std::string_view(text_.data() + n.offset, n.size); }
  // The index of the note after the value at `i`.
  std::size_t end_of(std::size_t i) const {
    const JsonNote& n = notes_[i];
    return n.kind == JsonNote::Array || n.kind == JsonNote::Object ? n.size : i + 1;
  }

 private:
  JsonIndex(std::string_view text, std::vector<JsonNote> notes) : text_(text), notes_(std::move(notes)) {}

  std::string_view text_;  // not owned
  std::vector<JsonNote> notes_;
};

// One value of an indexed text, or a missing one, which reads as null. A
// node refers to its index object, which must outlive it where it is (a
// moved index leaves its nodes behind).
class JsonNode {
 public:
  JsonNode() = default;  // missing
  JsonNode(const JsonIndex* index, std::size_t at) : index_(index), at_(at) {}

  bool missing() const { return index_ == nullptr; }
  JsonType type() const;
  bool is_null() const { return type() == JsonType::Null; }
  bool is_bool() const { return type() == JsonType::Bool; }
  bool is_number() const { return type() == JsonType::Number; }
  bool is_string() const { return type() == JsonType::String; }
  bool is_array() const { return type() == JsonType::Array; }
  bool is_object() const { return type() == JsonType::Object; }

  // For a value of the matching type, as JsonValue's accessors of the same
  // names.
  bool as_bool() const { return note().kind == JsonNote::True; }
  std::string_view number_text() const { return raw_text(); }
  std::optional<double> as_double() const;
  std::optional<std::int64_t> as_i64() const;
  std::string as_string() const;  // unescaped
  // Whether this is a string whose text is `s`.
  bool string_equals(std::string_view s) const;

  // The count of elements or members; 0 for any other value.
  std::size_t size() const { return is_array() || is_object() ? note().offset : 0; }

  // The member under `key`; missing when there is none, or when this is not
  // an object.
  JsonNode find(std::string_view key) const;

  // The elements of an array; none for any other value.
  struct Member;
  template <bool kMembers>
  class Walk;
  using Elements = Walk<false>;
  Elements elements() const;
  // The members of an object in order; none for any other value.
  using Members = Walk<true>;
  Members members() const;

  // The value itself, built; null for a missing node.
  JsonValue value() const;

 private:
  const JsonNote& note() const { return index_->note(at_); }
  std::string_view raw_text() const { return index_->raw_text(note()); }

  const JsonIndex* index_ = nullptr;
  std::size_t at_ = 0;
};

struct JsonNode::Member {
  JsonNode key;  // a string
  JsonNode value;
};

// The elements of an array, each a node, or the members of an object in
// order, whose notes are each its key's and then its value's.
template <bool kMembers>
class JsonNode::Walk {
 public:
  class iterator {
   public:
    using value_type = std::conditional_t<kMembers, Member, JsonNode>;
    using difference_type = std::ptrdiff_t;
    iterator(const JsonIndex* index, std::size_t at, std::size_t end) : index_(index), at_(at), end_(end) {}
    value_type operator*() const {
      if constexpr (kMembers)
        return Member{JsonNode(index_, at_), JsonNode(index_, at_ + 1)};
      else
        return JsonNode(index_, at_);
    }
    iterator& operator++() {
      at_ = index_->end_of(kMembers ? at_ + 1 : at_);
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return at_ >= end_; }

   private:
    const JsonIndex* index_;
    std::size_t at_;
    std::size_t end_;
  };
  Walk(const JsonIndex* index, std::size_t first, std::size_t end) : begin_(index, first, end) {}
  iterator begin() const { return begin_; }
  std::default_sentinel_t end() const { return {}; }

 private:
  iterator begin_;
};

}  // namespace qv
