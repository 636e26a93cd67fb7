#include "coerce/interop.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "json/json_object_builder.hpp"
#include "num/number_print.hpp"
#include "py/convert.hpp"
#include "py/repr.hpp"

namespace qv {

PyValue py_from_input_general(const CoercedValue& c) {
  using Tag = CoercedValue::Tag;
  switch (c.tag()) {
    case Tag::Number: return PyValue::flt(std::get<double>(c.data));
    case Tag::Integer: return PyValue::integer(std::get<std::int64_t>(c.data));
    case Tag::Text: return py_str_new(std::get<std::string>(c.data));
    case Tag::Boolean: return PyValue::boolean(std::get<bool>(c.data));
    case Tag::Vector: return py_list_of_floats(std::get<std::vector<double>>(c.data));
    case Tag::Matrix: {
      PyVec rows;
      for (const auto& row : std::get<CoercedValue::Matrix>(c.data)) rows.push_back(py_list_of_floats(row));
      return py_list_new(std::move(rows));
    }
    case Tag::Edges: {
      PyVec edges;
      for (const Edge& e : std::get<std::vector<Edge>>(c.data)) {
        PyVec t{py_str_new(e.u), py_str_new(e.v)};
        if (e.weight) t.push_back(PyValue::flt(*e.weight));
        edges.push_back(py_tuple_new(std::move(t)));
      }
      return py_list_new(std::move(edges));
    }
  }
  return PyValue::none();
}

namespace {

JsonValue float_json(double d) {
  if (!std::isfinite(d)) return JsonValue::null();
  if (d == 0.0) return JsonValue::number(0.0);  // -0.0 is written as 0.0
  // JsonValue::number's text, copied straight into the value: the value is
  // known finite, so its check and the text's growth by appending are spared.
  // No string between: about 75 instructions fewer a number, 220 a request
  // of the generated stream (engine_compute_bench, one core, two runs each:
  // EngineCompute 3.13, 3.32 -> 3.15, 3.11 us; GeneratedRequestStream 3.34,
  // 3.22 -> 3.20, 3.05 us).
  char room[kJsonNumberRoom];
  return JsonValue::number_text(room, json_number_chars(d, room));
}

JsonValue float_json(const Result<double>& d) { return d ? float_json(d.value()) : JsonValue::null(); }

// The expression inside a polynomial's repr "Poly({expr}, {gen}, domain='QQ')".
std::string poly_expr_text(const PyValue& v) {
  const std::string repr = v.object()->repr();
  constexpr std::string_view head = "Poly(", tail = ", domain='QQ')";
  std::string_view s = repr;
  if (!s.starts_with(head) || !s.ends_with(tail)) return repr;
  s = s.substr(head.size(), s.size() - head.size() - tail.size());
  const std::size_t gen = s.rfind(", ");  // the generator is a plain name
  return std::string(gen == std::string_view::npos ? s : s.substr(0, gen));
}

// The containers being converted, outermost first. A container met again
// inside itself becomes null: following the cycle to the depth limit would
// repeat it hundreds of times, exponentially so when it holds itself twice.
class ToJson {
 public:
  JsonValue convert(const PyValue& v) {
    switch (v.kind()) {
      case Kind::None: return JsonValue::null();
      case Kind::Bool: return JsonValue::boolean(v.as_bool());
      case Kind::Int: return JsonValue::integer(v.as_int());
      case Kind::BigInt: {
        auto text = int_to_decimal(v.bigint());
        return text ? JsonValue::number_text(std::move(text).value()) : JsonValue::null();
      }
      case Kind::Float: return float_json(v.as_float());
      case Kind::Complex: {
        JsonObject parts;
        parts.emplace_back("re", float_json(v.re()));
        parts.emplace_back("im", float_json(v.im()));
        return JsonValue::object(std::move(parts));
      }
      case Kind::Fraction:
      case Kind::Mpf: return float_json(py_to_float(v));
      case Kind::Str: return JsonValue::string(v.str());
      case Kind::List:
      case Kind::Tuple:
      case Kind::Set:
      case Kind::Dict: return container(v);
      case Kind::Sym: {
        // py_to_float succeeds only for a real value without free symbols.
        auto d = py_to_float(v);
        return d ? float_json(d.value()) : JsonValue::string(py_str(v));
      }
      case Kind::Poly: return JsonValue::string(poly_expr_text(v));
      case Kind::Function:
      case Kind::Pattern:
      case Kind::Match: return JsonValue::null();
    }
    return JsonValue::null();
  }

 private:
  JsonValue container(const PyValue& v) {
    DepthScope depth;
    if (depth.too_deep() || std::find(path_.begin(), path_.end(), v.object()) != path_.end())
      return JsonValue::null();
    path_.push_back(v.object());
    ReadScope read(v);
    JsonValue out = v.is(Kind::Dict) ? dict(v) : array(items_of(v));
    path_.pop_back();
    return out;
  }

  static const PyVec& items_of(const PyValue& v) {
    switch (v.kind()) {
      case Kind::List: return v.list().items;
      case Kind::Tuple: return v.tuple().items;
      default: return v.set().items;
    }
  }

  JsonValue array(const PyVec& items) {
    JsonArray out;
    out.reserve(items.size());
    for (const PyValue& x : items) out.push_back(convert(x));
    return JsonValue::array(std::move(out));
  }

  JsonValue dict(const PyValue& v) {
    JsonObjectBuilder out;
    for (const auto& [key, value] : v.dict().items) out.set(py_str(key), convert(value));
    return JsonValue::object(std::move(out).take());
  }

  std::vector<const Object*> path_;
};

}  // namespace

JsonValue py_to_json(const PyValue& v) {
  // A float, the usual output, needs no walk.
  if (v.is(Kind::Float)) return float_json(v.as_float());
  return ToJson().convert(v);
}

std::vector<JsonValue> py_to_json_items(const PyVec& values) {
  std::vector<JsonValue> out;
  out.reserve(values.size());
  for (const PyValue& v : values) out.push_back(py_to_json(v));
  return out;
}

}  // namespace qv
