/*
 * Reads the compiled-in catalogue index into models, topics and capabilities. read_index parses
 * the JSON, collects the objects with repeated keys, and hands each top-level entry to
 * IndexReader. IndexReader descends through model, topics, topic, caps and capability, extending a
 * JSON path so the first fault names where it happened. Records may be objects or positional
 * arrays. load_index runs this once for the built-in model ids and keeps the result; the find
 * functions search it in order.
 */
#include "data/catalogue_index.hpp"

#include <cstdio>
#include <cstdlib>

#include "data/catalogue_index_document.hpp"
#include "data/record_reading.hpp"
#include "json/json.hpp"
#include "model/model_entry.hpp"

namespace qv::desk {

namespace {

struct IndexReader {
  // Built from the whole text before any record is read, and passed to read_object_record for
  // object-form records.
  const RepeatedKeys& repeated;

  ReadFault capability(const JsonValue& v, IndexCapability& out) const {
    if (!v.is_array()) return invalid_type(v, "a tuple of size 3");
    const auto& a = v.as_array();
    // A capability is only positional, exactly three texts: ["a","b"] fails with "invalid length
    // 2".
    if (a.size() != 3) return "invalid length " + std::to_string(a.size()) + ", expected a tuple of size 3";
    if (auto f = read_text(a[0], out.id)) return f;
    if (auto f = read_text(a[1], out.name)) return f;
    return read_text(a[2], out.kind);
  }

  ReadFault caps(const JsonValue& v, std::vector<IndexCapability>& out) const {
    if (!v.is_array()) return invalid_type(v, "a sequence");
    for (const auto& e : v.as_array()) {
      // The element is added before it is read, so a fault leaves a partial entry; the caller then
      // drops the whole result.
      if (auto f = capability(e, out.emplace_back())) return f;
    }
    return std::nullopt;
  }

  ReadFault topic(const JsonValue& v, JsonPath& path, IndexTopic& out) const {
    auto field = [&](std::size_t k, const JsonValue& x) -> ReadFault {
      // Index 0 is the name and anything else is the caps list, matching the two names passed to
      // record.
      return k == 0 ? read_text(x, out.name) : caps(x, out.caps);
    };
    return record(v, path, {"name", "caps"}, "struct IndexTopic", field);
  }

  ReadFault topics(const JsonValue& v, JsonPath& path, std::vector<IndexTopic>& out) const {
    if (!v.is_array()) return invalid_type(v, "a sequence");
    for (std::size_t k = 0; k < v.as_array().size(); ++k) {
      // The element's position is on the path only while that topic is read, and comes off whether
      // or not the read failed.
      path.push_back(std::to_string(k));
      auto f = topic(v.as_array()[k], path, out.emplace_back());
      path.pop_back();
      if (f) return f;
    }
    return std::nullopt;
  }

  ReadFault model(const JsonValue& v, JsonPath& path, IndexModel& out) const {
    auto field = [&](std::size_t k, const JsonValue& x) -> ReadFault {
      switch (k) {
        case 0: return read_text(x, out.id);
        case 1: return read_text(x, out.display);
        case 2: return read_text(x, out.field);
        case 3: return read_text(x, out.summary);
        case 4: return read_text(x, out.version);
        default: {
          // The path segment follows the record's form: the key "topics" for an object, the
          // position "5" for an array.
          path.push_back(v.is_object() ? "topics" : "5");
          auto f = topics(x, path, out.topics);
          path.pop_back();
          return f;
        }
      }
    };
    return record(v, path, {"id", "display", "field", "summary", "version", "topics"}, "struct IndexModel",
                  field);
  }

  // A record written as an object of its fields, or as an array of all of
  // their values in field order.
  template <class Field>
  ReadFault record(const JsonValue& v, JsonPath& path, const std::vector<std::string_view>& names,
                   std::string_view what, Field& field) const {
    if (v.is_array()) {
      const auto& a = v.as_array();
      std::string with = std::string(what) + " with " + std::to_string(names.size()) + " elements";
      // A topic written as three values gives "invalid length 3, expected struct IndexTopic with 2
      // elements".
      if (a.size() != names.size()) return "invalid length " + std::to_string(a.size()) + ", expected " + with;
      for (std::size_t k = 0; k < a.size(); ++k) {
        if (auto f = field(k, a[k])) return f;
      }
      return std::nullopt;
    }
    return read_object_record(v, names, nullptr, repeated, path, what, field);
  }
};

}  // namespace

std::variant<std::vector<IndexModel>, std::string> read_index(std::string_view text,
                                                               const std::vector<std::string_view>& kept) {
  auto parsed = json_parse(text);
  if (auto* e = std::get_if<JsonParseError>(&parsed)) return syntax_fault(*e);
  const auto& doc = std::get<JsonValue>(parsed);
  if (!doc.is_array()) return invalid_type(doc, "a sequence");
  auto repeated = objects_with_repeated_keys(text);
  IndexReader reader{repeated};
  std::vector<IndexModel> models;
  JsonPath path;
  for (std::size_t k = 0; k < doc.as_array().size(); ++k) {
    IndexModel m;
    path = {std::to_string(k)};
    // Every entry is read in full, kept or not, so a malformed entry for any model fails the whole
    // document.
    if (auto f = reader.model(doc.as_array()[k], path, m)) return *f;
    // An entry is kept once if its id is in `kept`; two document entries with the same kept id are
    // both kept.
    for (auto id : kept) {
      if (m.id == id) {
        models.push_back(std::move(m));
        break;
      }
    }
  }
  return models;
}

const std::vector<IndexModel>& load_index() {
  static const std::vector<IndexModel> index = [] {
    std::vector<std::string_view> ids;
    // Only built-in model ids are kept, so an entry for another model is checked and then dropped.
    for (const auto& entry : act::builtin_models()) ids.push_back(entry.id);
    auto read = read_index(catalogue_index_document(), ids);
    if (auto* fault = std::get_if<std::string>(&read)) {
      std::fprintf(stderr, "the bundled index is valid: %s\n", fault->c_str());
      // Aborting before the return means any caller that gets the reference has a fully read
      // index.
      std::abort();
    }
    return std::get<std::vector<IndexModel>>(std::move(read));
  }();
  return index;
}

const IndexModel* find_index_model(const std::vector<IndexModel>& index, std::string_view id) {
  for (const auto& m : index) {
    // The pointer points into `index` and stays valid while that vector lives; for load_index's
    // vector, that is the rest of the process.
    if (m.id == id) return &m;
  }
  return nullptr;
}

IndexLocation find_index_capability(const IndexModel& model, std::string_view capability) {
  for (const auto& topic : model.topics) {
    for (const auto& cap : topic.caps) {
      // The first matching capability in topic order wins, returned together with the topic that
      // holds it.
      if (cap.id == capability) return {&cap, &topic};
    }
  }
  return {};
}

}  // namespace qv::desk
