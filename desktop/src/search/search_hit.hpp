#pragma once
// One capability in a hit list of the search box or of a reading.
#include <memory>
#include <string>

namespace qv::desk {

struct SearchHit {
  std::string capability;
  std::string name;
  std::string topic;
  std::string model_display;
  std::shared_ptr<const std::string> model;  // shared by every hit: the model id
  float score = 0.0f;
};

// A hit named and placed by the catalogue when it lists the capability,
// else by the given name (or the id) and topic.
SearchHit catalogue_hit(std::string_view model, std::string_view capability, std::string_view name,
                        std::string_view topic, float score);

}  // namespace qv::desk
