#pragma once
// Builds a JSON object in which a repeated key replaces the earlier value in
// the earlier key's position. Small objects are searched linearly; once an
// object grows, its keys are indexed so that building stays linear overall.
#include <cstddef>
#include <string>
#include <unordered_map>

#include "json/json.hpp"

namespace qv {

class JsonObjectBuilder {
 public:
  void set(std::string key, JsonValue value);
  std::size_t size() const { return members_.size(); }
  JsonObject take() && { return std::move(members_); }

 private:
  static constexpr std::size_t kLinearLimit = 16;
  // Room for a request's members at the first key, so that a small object
  // is built in one allocation.
  static constexpr std::size_t kFirstCapacity = 4;
  JsonMember* find(const std::string& key);

  JsonObject members_;
  std::unordered_map<std::string, std::size_t> index_;  // empty until the object grows
};

}  // namespace qv
