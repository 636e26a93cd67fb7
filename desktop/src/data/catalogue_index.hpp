#pragma once
// The catalogue index: the models the desktop lists, their topics and, in
// each topic, its capabilities with their display names and kinds. Read once
// from the document compiled into the program and shared read-only.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv::desk {

// One capability of a topic: [id, display name, kind].
struct IndexCapability {
  std::string id;
  std::string name;
  std::string kind;  // "procedure" or "formula"
};

struct IndexTopic {
  std::string name;
  std::vector<IndexCapability> caps;
};

struct IndexModel {
  std::string id;
  std::string display;
  std::string field;
  std::string summary;
  std::string version;
  std::vector<IndexTopic> topics;
};

// Reads an index document and keeps the entries whose id is in `kept`, in
// document order; the fault's text when the document is invalid.
std::variant<std::vector<IndexModel>, std::string> read_index(std::string_view text,
                                                               const std::vector<std::string_view>& kept);

// The catalogue: the compiled-in document's entries of the built-in models,
// built by the first caller while any others wait. An invalid document stops
// the program with "the bundled index is valid: " and the fault.
const std::vector<IndexModel>& load_index();

// Lookups by exact comparison, in order; nullptr when absent.
const IndexModel* find_index_model(const std::vector<IndexModel>& index, std::string_view id);
struct IndexLocation {
  const IndexCapability* cap = nullptr;
  const IndexTopic* topic = nullptr;
};
IndexLocation find_index_capability(const IndexModel& model, std::string_view capability);

}  // namespace qv::desk
