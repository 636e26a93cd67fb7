#include "engine/answer_json.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

std::string answer_json_text(const Answer& answer) {
  std::string out;
  write_answer_json(out, answer);
  return out;
}

namespace {

using namespace std::string_view_literals;

// Each member's key is written with the comma before it and the colon
// after it in one piece; the keys are this file's own ASCII names, which
// need no escaping.
void optional_string(std::string& out, const std::optional<std::string>& s) {
  if (s)
    json_write_string_to(out, *s);
  else
    out.append("null"sv);
}

void write_si(std::string& out, const SiValues& si) {
  out.append(",\"si\":["sv);
  for (std::size_t k = 0; k < si.size(); ++k) {
    out.append(k ? ",["sv : "["sv);
    json_write_string_to(out, si[k].first);
    out += ',';
    json_write_number_to(out, si[k].second);  // null when not finite
    out += ']';
  }
  out += ']';
}

void write_values(std::string& out, const std::vector<OutputValue>& values) {
  out.append(",\"values\":["sv);
  for (std::size_t k = 0; k < values.size(); ++k) {
    out.append(k ? ",["sv : "["sv);
    json_write_string_to(out, values[k].symbol);
    out += ',';
    json_write_to(out, values[k].value);
    out += ',';
    json_write_string_to(out, values[k].unit);
    out += ']';
  }
  out += ']';
}

void write_assumptions(std::string& out, const std::vector<std::string>& assumptions) {
  out.append(",\"assumptions\":["sv);
  for (std::size_t k = 0; k < assumptions.size(); ++k) {
    if (k) out += ',';
    json_write_string_to(out, assumptions[k]);
  }
  out += ']';
}

// A string member written only when its text is not empty.
void nonempty_member(std::string& out, std::string_view piece, const std::string& text) {
  if (text.empty()) return;
  out.append(piece);
  json_write_string_to(out, text);
}

}  // namespace

void write_answer_json(std::string& out, const Answer& a) {
  out.append("{\"outcome\":"sv);
  json_write_string_to(out, outcome_code(a.outcome));
  out.append(",\"message\":"sv);
  json_write_string_to(out, a.message);
  out.append(",\"value\":"sv);
  if (a.value)
    json_write_number_to(out, *a.value);  // null when not finite
  else
    out.append("null"sv);
  out.append(",\"unit\":"sv);
  optional_string(out, a.unit);
  if (a.solved_for) {
    out.append(",\"solved_for\":"sv);
    json_write_string_to(out, *a.solved_for);
  }
  if (!a.si.empty()) write_si(out, a.si);
  if (!a.values.empty()) write_values(out, a.values);
  if (a.target) {
    out.append(",\"target\":"sv);
    json_write_string_to(out, *a.target);
  }
  nonempty_member(out, ",\"phrase\":"sv, a.phrase);
  if (!a.assumptions.empty()) write_assumptions(out, a.assumptions);
  nonempty_member(out, ",\"name\":"sv, a.name);
  nonempty_member(out, ",\"equation\":"sv, a.equation);
  out += '}';
}

}  // namespace qv
