/*
 * Builds search hits whose name and topic come from the catalogue when it lists the capability,
 * otherwise from the caller, with the name falling back to the capability id.
 */
#include "search/search_hit.hpp"

#include "data/catalogue_index.hpp"

namespace qv::desk {

namespace {

// Every hit of "actuarial_science" shares one static string; any other id gets a fresh allocation
// per call.
std::shared_ptr<const std::string> shared_model_id(std::string_view model) {
  static const auto ours = std::make_shared<const std::string>("actuarial_science");
  return model == *ours ? ours : std::make_shared<const std::string>(model);
}

}  // namespace

SearchHit catalogue_hit(std::string_view model, std::string_view capability, std::string_view name,
                        std::string_view topic, float score) {
  const auto& index = load_index();
  SearchHit hit;
  hit.capability = std::string(capability);
  hit.name = name.empty() ? std::string(capability) : std::string(name);
  hit.topic = std::string(topic);
  const IndexModel* entry = find_index_model(index, model);
  if (entry) {
    auto found = find_index_capability(*entry, capability);
    if (found.cap) {
      hit.name = found.cap->name;
      hit.topic = found.topic->name;
    }
  }
  // The raw model id is shown when the catalogue lacks the model.
  hit.model_display = entry ? entry->display : std::string(model);
  hit.model = shared_model_id(model);
  hit.score = score;
  return hit;
}

}  // namespace qv::desk
