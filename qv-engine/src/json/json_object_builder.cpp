/*
 * Replaces or appends members by key, searching linearly while small, then through a
 * key-to-position map built once past kLinearLimit.
 */
#include "json/json_object_builder.hpp"

namespace qv {

JsonMember* JsonObjectBuilder::find(const std::string& key) {
  if (index_.empty() && members_.size() <= kLinearLimit) {
    for (JsonMember& m : members_)
      if (m.first == key) return &m;
    return nullptr;
  }
  // Built once, from every member, at the first search past the limit.
  if (index_.empty())
    for (std::size_t i = 0; i < members_.size(); ++i) index_.emplace(members_[i].first, i);
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &members_[it->second];
}

void JsonObjectBuilder::set(std::string key, JsonValue value) {
  if (JsonMember* m = find(key)) {
    m->second = std::move(value);
    return;
  }
  // A built map must learn each new key's position before the append.
  if (!index_.empty()) index_.emplace(key, members_.size());
  if (members_.empty()) members_.reserve(kFirstCapacity);
  members_.emplace_back(std::move(key), std::move(value));
}

}  // namespace qv
