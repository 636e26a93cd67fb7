/*
 * Reads a model's manifest JSON into a Manifest and keeps one parsed copy per built-in model.
 * read_manifest parses the text, scans the raw text for objects with repeated keys, and hands both
 * to ManifestReader. The reader reads each record through read_object_record, and its path_
 * mirrors the position in the document so that the record's own repeated-key entry can be found.
 * The first fault ends the read and becomes the returned text. load_manifest parses each built-in
 * model's manifest at most once and hands out references into that cache, which find_cap and
 * find_explain search.
 */
#include "data/manifest.hpp"

#include <memory>
#include <mutex>

#include "data/record_reading.hpp"
#include "model/model_entry.hpp"

namespace qv::desk {

namespace {

using Field = std::string_view;

// Holds the repeated-key table for the whole document and the path of the record being read; each
// nested read pushes its key before reading and pops it after.
class ManifestReader {
 public:
  explicit ManifestReader(const RepeatedKeys& repeated) : repeated_(repeated) {}

  ReadFault manifest(const JsonValue& v, Manifest& out) {
    // Required fields are given by index into this list: {0, 2, 4} below means id, display and
    // caps must be present, while dist, version and explain may be absent.
    static const std::vector<Field> names = {"id", "dist", "display", "version", "caps", "explain"};
    auto field = [&](std::size_t k, const JsonValue& x) -> ReadFault {
      switch (k) {
        case 0: return read_text(x, out.id);
        case 1: return read_text(x, out.dist);
        case 2: return read_text(x, out.display);
        case 3: return read_text(x, out.version);
        case 4: return map_of(x, "caps", out.caps, &ManifestReader::cap);
        // Index 5, "explain", is the only index left for the default case.
        default: return map_of(x, "explain", out.explain, &ManifestReader::explain);
      }
    };
    return object_record(v, names, {0, 2, 4}, "struct Manifest", field);
  }

 private:
  template <class T>
  ReadFault map_of(const JsonValue& v, const char* key, std::unordered_map<std::string, T>& out,
                   ReadFault (ManifestReader::*read)(const JsonValue&, T&)) {
    // Each entry's id is pushed after the map's own key, giving paths such as ["caps", id] that
    // match the paths the scanner records.
    if (!v.is_object()) return invalid_type(v, "a map");
    path_.push_back(key);
    for (const auto& [id, value] : v.as_object()) {
      T record;
      path_.push_back(id);
      auto f = (this->*read)(value, record);
      path_.pop_back();
      if (f) return f;
      out.insert_or_assign(id, std::move(record));  // a later id replaces an earlier one
    }
    path_.pop_back();
    return std::nullopt;
  }

  ReadFault cap(const JsonValue& v, CapData& out) {
    static const std::vector<Field> names = {"name",       "kind",      "purpose", "eq",
                                             "math",       "conditions", "cond_math", "outputs",
                                             "question",   "target",    "example"};
    auto field = [&](std::size_t k, const JsonValue& x) -> ReadFault {
      switch (k) {
        case 0: return read_text(x, out.name);
        case 1: return read_text(x, out.kind);
        case 2: return read_text(x, out.purpose);
        case 3: return eq(x, out.eq);
        case 4: if (!x.is_null()) out.math = x; return std::nullopt;
        case 5: return any_list(x, out.conditions);
        case 6: return tree_list(x, out.cond_math);
        // In array form the outputs list sits at position 7, so "7" is the path key the scanner
        // recorded for it.
        case 7: return outputs(x, v.is_object() ? "outputs" : "7", out.outputs);
        case 8: return read_text(x, out.question);
        case 9: return optional_text(x, out.target);
        default: return example(x, out.example);
      }
    };
    // Array form: element k fills field k in the order of names. An array of 1 to 10 elements
    // leaves the later fields at their defaults, and neither repeated keys nor required fields are
    // checked.
    if (v.is_array()) {
      const auto& a = v.as_array();
      if (a.empty()) return "invalid length 0, expected struct CapData with 11 elements";
      if (a.size() > names.size())
        return "invalid length " + std::to_string(a.size()) + ", expected struct CapData with 11 elements";
      for (std::size_t k = 0; k < a.size(); ++k) {
        if (auto f = field(k, a[k])) return f;
      }
      return std::nullopt;
    }
    // In object form only "name" is required.
    return object_record(v, names, {0}, "struct CapData", field);
  }

  ReadFault explain(const JsonValue& v, Explain& out) {
    static const std::vector<Field> names = {"standard", "short"};
    auto field = [&](std::size_t k, const JsonValue& x) -> ReadFault {
      return optional_text(x, k == 0 ? out.standard : out.short_);
    };
    // The required list is empty rather than null, so no field of an explanation is required; the
    // same holds for an output below.
    return object_record(v, names, {}, "struct Explain", field);
  }

  ReadFault output(const JsonValue& v, Output& out) {
    static const std::vector<Field> names = {"symbol", "meaning", "unit"};
    auto field = [&](std::size_t k, const JsonValue& x) -> ReadFault {
      return read_text(x, k == 0 ? out.symbol : k == 1 ? out.meaning : out.unit);
    };
    return object_record(v, names, {}, "struct Output", field);
  }

  ReadFault outputs(const JsonValue& v, const char* key, std::vector<Output>& out) {
    if (!v.is_array()) return invalid_type(v, "a sequence");
    path_.push_back(key);
    // Array positions become the decimal path keys "0", "1", ..., as the scanner writes them.
    for (std::size_t k = 0; k < v.as_array().size(); ++k) {
      path_.push_back(std::to_string(k));
      auto f = output(v.as_array()[k], out.emplace_back());
      path_.pop_back();
      if (f) return f;
    }
    path_.pop_back();
    return std::nullopt;
  }

  static ReadFault eq(const JsonValue& v, std::vector<EqPiece>& out) {
    if (!v.is_array()) return invalid_type(v, "a sequence");
    for (const auto& piece : v.as_array()) {
      // Each piece is a two-element array of its text and its style number; the style is read as
      // u8, so values above 255 are refused.
      if (!piece.is_array()) return invalid_type(piece, "a tuple of size 2");
      const auto& a = piece.as_array();
      if (a.size() != 2) return "invalid length " + std::to_string(a.size()) + ", expected a tuple of size 2";
      auto& p = out.emplace_back();
      if (auto f = read_text(a[0], p.text)) return f;
      if (auto f = read_u8(a[1], p.style)) return f;
    }
    return std::nullopt;
  }

  static ReadFault any_list(const JsonValue& v, std::vector<JsonValue>& out) {
    if (!v.is_array()) return invalid_type(v, "a sequence");
    out = v.as_array();
    return std::nullopt;
  }

  static ReadFault tree_list(const JsonValue& v, std::vector<std::optional<JsonValue>>& out) {
    if (!v.is_array()) return invalid_type(v, "a sequence");
    for (const auto& e : v.as_array()) {
      // A null element keeps its place as an empty entry, so positions stay aligned with
      // conditions.
      out.push_back(e.is_null() ? std::nullopt : std::optional<JsonValue>(e));
    }
    return std::nullopt;
  }

  static ReadFault optional_text(const JsonValue& v, std::optional<std::string>& out) {
    // Null leaves the field absent rather than setting an empty text.
    if (v.is_null()) return std::nullopt;
    std::string s;
    if (auto f = read_text(v, s)) return f;
    out = std::move(s);
    return std::nullopt;
  }

  static ReadFault example(const JsonValue& v,
                           std::vector<std::pair<std::string, std::pair<std::string, std::string>>>& out) {
    if (!v.is_object()) return invalid_type(v, "a map");
    // Each entry maps an input name to a two-element array of value text and unit text; entries
    // are appended in the order as_object yields them.
    for (const auto& [name, pair] : v.as_object()) {
      if (!pair.is_array()) return invalid_type(pair, "a tuple of size 2");
      const auto& a = pair.as_array();
      if (a.size() != 2) return "invalid length " + std::to_string(a.size()) + ", expected a tuple of size 2";
      std::pair<std::string, std::string> texts;
      if (auto f = read_text(a[0], texts.first)) return f;
      if (auto f = read_text(a[1], texts.second)) return f;
      out.emplace_back(name, std::move(texts));
    }
    return std::nullopt;
  }

  // Always passes a non-null required list, so the case of read_object_record where every field is
  // required is never used here.
  template <class FieldFn>
  ReadFault object_record(const JsonValue& v, const std::vector<Field>& names,
                          const std::vector<std::size_t>& required, std::string_view what, FieldFn& field) {
    return read_object_record(v, names, &required, repeated_, path_, what, field);
  }

  const RepeatedKeys& repeated_;
  JsonPath path_;
};

}  // namespace

std::variant<Manifest, std::string> read_manifest(std::string_view text) {
  // json_parse keeps only one value of a repeated key, so repeats are found separately on the raw
  // text.
  auto parsed = json_parse(text);
  if (auto* e = std::get_if<JsonParseError>(&parsed)) return syntax_fault(*e);
  const auto& doc = std::get<JsonValue>(parsed);
  auto repeated = objects_with_repeated_keys(text);
  Manifest m;
  if (auto f = ManifestReader(repeated).manifest(doc, m)) return *f;
  return m;
}

namespace {

struct Slot {
  std::once_flag once;
  Manifest manifest;
};

}  // namespace

const Manifest& load_manifest(std::size_t position) {
  // These statics are built once, on the first call; slots holds one once-flag and manifest per
  // built-in model, in the same order as models.
  static const auto models = act::builtin_models();
  static const std::unique_ptr<Slot[]> slots(new Slot[models.size()]);
  static const Manifest empty;
  // A position past the last model gets the shared empty manifest.
  if (position >= models.size()) return empty;
  Slot& slot = slots[position];
  // Concurrent first callers for one position block until the single read finishes; later calls
  // return the cached manifest directly.
  std::call_once(slot.once, [&] {
    auto read = read_manifest(models[position].manifest);
    // An invalid manifest reads as the empty one; its fault is not reported.
    if (auto* m = std::get_if<Manifest>(&read)) slot.manifest = std::move(*m);
  });
  return slot.manifest;
}

const Manifest* held_manifest(std::string_view model_id) {
  // The position of the model with this id selects its cached manifest; an unknown id gives null.
  const auto models = act::builtin_models();
  for (std::size_t k = 0; k < models.size(); ++k)
    if (models[k].id == model_id) return &load_manifest(k);
  return nullptr;
}

const CapData* find_cap(const Manifest& m, std::string_view id) {
  // The pointer refers into the manifest passed in, so it lives as long as that manifest; it is
  // null when the id is absent.
  auto it = m.caps.find(std::string(id));
  return it == m.caps.end() ? nullptr : &it->second;
}

const Explain* find_explain(const Manifest& m, std::string_view id) {
  auto it = m.explain.find(std::string(id));
  return it == m.explain.end() ? nullptr : &it->second;
}

}  // namespace qv::desk
