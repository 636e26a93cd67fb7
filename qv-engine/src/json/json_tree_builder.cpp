// Builds a value from the notes of an indexed text: each node where it stays,
// every list allocated once at its final size.
#include <tuple>
#include <utility>

#include "json/json_index.hpp"

namespace qv {

class JsonTreeBuilder {
 public:
  explicit JsonTreeBuilder(const JsonIndex& index) : index_(index), text_(index.text().data()) {}

  // Builds the value whose note is at `at` into `slot`, a null value, and
  // returns the index of the note after it. The depth is that of the text,
  // which the index bounds.
  std::size_t build(std::size_t at, JsonValue& slot) {
    const JsonNote& n = index_.note(at);
    switch (n.kind) {
      case JsonNote::Null: break;
      case JsonNote::False: slot.data_.emplace<1>(false); break;
      case JsonNote::True: slot.data_.emplace<1>(true); break;
      case JsonNote::Number: slot.data_.emplace<2>().text.assign(text_ + n.offset, n.size); break;
      case JsonNote::String: slot.data_.emplace<3>(text_ + n.offset, n.size); break;
      case JsonNote::EscapedString: slot.data_.emplace<3>(json_unescape(text(n))); break;
      case JsonNote::Array: {
        JsonArray& items = slot.data_.emplace<4>();
        items.reserve(n.offset);
        for (std::size_t i = at + 1; i < n.size;) i = build(i, items.emplace_back());
        return n.size;
      }
      case JsonNote::Object: {
        JsonObject& members = slot.data_.emplace<5>();
        members.reserve(n.offset);
        for (std::size_t i = at + 1; i < n.size;) {
          const JsonNote& key = index_.note(i);
          JsonMember& m = key.kind == JsonNote::String ? add_member(members, text(key))
                                                        : add_member(members, json_unescape(text(key)));
          i = build(i + 1, m.second);
        }
        return n.size;
      }
    }
    return at + 1;
  }

 private:
  // A member with a null value, built in place.
  template <class Key>
  static JsonMember& add_member(JsonObject& members, Key&& key) {
    return members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)), std::tuple<>());
  }

  std::string_view text(const JsonNote& n) const { return std::string_view(text_ + n.offset, n.size); }

  const JsonIndex& index_;
  const char* text_;
};

JsonValue JsonNode::value() const {
  JsonValue v;
  if (!missing()) JsonTreeBuilder(*index_).build(at_, v);
  return v;
}

}  // namespace qv
