#include "engine/answer_json.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer_texts.hpp"
#include "engine/reused_text.hpp"

namespace qv {
namespace {

constexpr std::size_t kGapMove = AnswerTexts::kGapMove;

JsonValue optional_string(const std::optional<std::string>& s) {
  return s ? JsonValue::string(*s) : JsonValue::null();
}

JsonValue si_array(const SiValues& si) {
  JsonArray items;
  items.reserve(si.size());
  for (const auto& [name, value] : si)
    items.push_back(JsonValue::array({JsonValue::string(name), JsonValue::number(value)}));
  return JsonValue::array(std::move(items));
}

JsonValue values_array(const std::vector<OutputValue>& values) {
  JsonArray items;
  items.reserve(values.size());
  for (const OutputValue& v : values)
    items.push_back(JsonValue::array({JsonValue::string(v.symbol), v.value, JsonValue::string(v.unit)}));
  return JsonValue::array(std::move(items));
}

JsonValue string_array(const std::vector<std::string>& texts) {
  JsonArray items;
  items.reserve(texts.size());
  for (const std::string& t : texts) items.push_back(JsonValue::string(t));
  return JsonValue::array(std::move(items));
}

}  // namespace

JsonValue answer_to_json(const Answer& a) {
  JsonObject m;
  m.reserve(12);  // every member an answer can have
  m.emplace_back("outcome", JsonValue::string(std::string(outcome_code(a.outcome))));
  m.emplace_back("message", JsonValue::string(a.message));
  // JsonValue::number writes a non-finite double as null.
  m.emplace_back("value", a.value ? JsonValue::number(*a.value) : JsonValue::null());
  m.emplace_back("unit", optional_string(a.unit));
  if (a.solved_for) m.emplace_back("solved_for", JsonValue::string(*a.solved_for));
  if (!a.si.empty()) m.emplace_back("si", si_array(a.si));
  if (!a.values.empty()) m.emplace_back("values", values_array(a.values));
  if (a.target) m.emplace_back("target", JsonValue::string(*a.target));
  if (!a.phrase.empty()) m.emplace_back("phrase", JsonValue::string(a.phrase));
  if (!a.assumptions.empty()) m.emplace_back("assumptions", string_array(a.assumptions));
  if (!a.name.empty()) m.emplace_back("name", JsonValue::string(a.name));
  if (!a.equation.empty()) m.emplace_back("equation", JsonValue::string(a.equation));
  return JsonValue::object(std::move(m));
}

std::string answer_json_text(const Answer& answer) {
  std::string out;
  write_answer_json(out, answer);
  return out;
}

namespace {

// ,"key": before a member that is not the first. The keys are this file's
// own ASCII names, which need no escaping.
void member(std::string& out, std::string_view key) {
  out += ",\"";
  out += key;
  out += "\":";
}

// The descriptive members, "target" to "equation".
void write_description(std::string& out, const Answer& a) {
  if (a.target) {
    member(out, "target");
    json_write_string_to(out, *a.target);
  }
  if (!a.phrase.empty()) {
    member(out, "phrase");
    json_write_string_to(out, a.phrase);
  }
  if (!a.assumptions.empty()) {
    member(out, "assumptions");
    out += '[';
    for (std::size_t k = 0; k < a.assumptions.size(); ++k) {
      if (k) out += ',';
      json_write_string_to(out, a.assumptions[k]);
    }
    out += ']';
  }
  if (!a.name.empty()) {
    member(out, "name");
    json_write_string_to(out, a.name);
  }
  if (!a.equation.empty()) {
    member(out, "equation");
    json_write_string_to(out, a.equation);
  }
}

// The descriptive members of the answer written last on this thread, and
// the texts they were written from: the answers of one procedure share them,
// and comparing texts costs less than escaping them again.
struct WrittenDescription {
  bool valid = false;
  std::optional<std::string> target;
  std::string phrase;
  std::vector<std::string> assumptions;
  std::string name;
  std::string equation;
  std::string text;

  bool describes(const Answer& a) const {
    if (!valid || target.has_value() != a.target.has_value() || (target && *target != *a.target))
      return false;
    if (phrase != a.phrase || name != a.name || equation != a.equation) return false;
    if (assumptions.size() != a.assumptions.size()) return false;
    for (std::size_t k = 0; k < assumptions.size(); ++k)
      if (assumptions[k] != a.assumptions[k]) return false;
    return true;
  }
  void keep(const Answer& a, std::string_view written) {
    valid = false;
    try {
      target = a.target;
      phrase = a.phrase;
      assumptions = a.assumptions;
      name = a.name;
      equation = a.equation;
      text.assign(written);
      valid = true;
    } catch (const std::bad_alloc&) {
      // Nothing kept: the next answer writes its own.
    }
  }
};

thread_local WrittenDescription t_description;

void write_description_once(std::string& out, const Answer& a) {
  if (t_description.describes(a)) {
    out.append(t_description.text);
    return;
  }
  const std::size_t start = out.size();
  write_description(out, a);
  t_description.keep(a, std::string_view(out).substr(start));
}


// 1 for each byte a JSON string does not hold as it is: a control
// character, a quote, a backslash, and every byte of non-ASCII text (which
// the writer checks for valid UTF-8).
constexpr std::array<unsigned char, 256> kNeedsCare = [] {
  std::array<unsigned char, 256> marks{};
  for (std::size_t b = 0; b < marks.size(); ++b) marks[b] = b < 0x20 || b >= 0x80 || b == '"' || b == '\\';
  return marks;
}();

// A piece of a few bytes (a number, a symbol's pieces) copied by a few word
// moves, the longer ones by memcpy.
[[gnu::always_inline]] inline void copy_in(char* to, const char* from, std::size_t n) {
  auto move = [&](std::size_t at, auto word) {
    std::memcpy(&word, from + at, sizeof word);
    std::memcpy(to + at, &word, sizeof word);
  };
  if (n >= 8 && n <= 16) {
    move(0, std::uint64_t{});
    move(n - 8, std::uint64_t{});
  } else if (n >= 4 && n < 8) {
    move(0, std::uint32_t{});
    move(n - 4, std::uint32_t{});
  } else {
    std::memcpy(to, from, n);
  }
}

// The answer gathered on the stack and appended to the output in a few
// pieces: an answer is some dozens of short texts.
class Gathered {
 public:
  explicit Gathered(std::string& out) : out_(out) {}
  Gathered(const Gathered&) = delete;
  Gathered& operator=(const Gathered&) = delete;

  // Inlined, as string() is: the pieces are mostly constants of a few
  // bytes, copied without a call once their size is known.
  [[gnu::always_inline]] void put(std::string_view s) {
    if (s.size() > kRoom - n_) return put_beyond_room(s);
    copy_in(buf_ + n_, s.data(), s.size());
    n_ += s.size();
  }
  [[gnu::always_inline]] void put(char c) {
    if (n_ == kRoom) flush();
    buf_[n_++] = c;
  }
  // ,"key": before a member that is not the first. The keys are this
  // file's own ASCII names, which need no escaping; put whole, with their
  // size known where they are written.
  template <std::size_t N>
  [[gnu::always_inline]] void member(const char (&key)[N]) {
    char piece[N + 4] = {',', '"'};
    std::memcpy(piece + 2, key, N - 1);
    piece[N + 1] = '"';
    piece[N + 2] = ':';
    put(std::string_view(piece, N + 3));
  }
  // A short string of plain ASCII here, any other as the JSON writer
  // writes it. Inlined: an answer's strings are mostly a few letters or
  // none, for which a call costs more than the copy.
  [[gnu::always_inline]] void string(std::string_view s) {
    if (s.empty()) return put("\"\"");
    if (s.size() <= kShortString) {
      if (s.size() + 2 > kRoom - n_) flush();
      // Copied and checked in one pass; kept only when every byte is plain.
      char* q = buf_ + n_;
      q[0] = '"';
      unsigned char marks = 0;
      for (std::size_t k = 0; k < s.size(); ++k) {
        const auto b = static_cast<unsigned char>(s[k]);
        q[k + 1] = char(b);
        marks |= kNeedsCare[b];
      }
      if (marks == 0) {
        q[s.size() + 1] = '"';
        n_ += s.size() + 2;
        return;
      }
    }
    flush();
    json_write_string_to(out_, s);
  }
  void number(double d) {
    if (kRoom - n_ < kJsonNumberRoom) flush();
    n_ += json_number_chars(d, buf_ + n_);
  }
  void value(const JsonValue& v) {
    if (v.is_number()) return put(v.number_text());
    flush();
    json_write_to(out_, v);
  }
  std::string& flushed() {
    flush();
    return out_;
  }
  void flush() {
    out_.append(buf_, n_);
    n_ = 0;
  }
  void put_beyond_room(std::string_view s) {
    flush();
    if (s.size() > kRoom) {
      out_.append(s);
      return;
    }
    std::memcpy(buf_, s.data(), s.size());
    n_ = s.size();
  }

 private:
  static constexpr std::size_t kRoom = 512;
  static constexpr std::size_t kShortString = 64;

  std::string& out_;
  char buf_[kRoom];
  std::size_t n_ = 0;
};


// The outcome's code as a JSON string.
std::string_view quoted_outcome(Outcome outcome) {
  switch (outcome) {
    case Outcome::Solved: return "\"SOLVED\"";
    case Outcome::InternalError: return "\"INTERNAL_ERROR\"";
    default: return {};
  }
}

// The values of an answer whose procedure's texts are kept: an output in
// its place with its declared unit is written from the kept pieces.
void write_values(Gathered& g, const std::vector<OutputValue>& values, const AnswerTexts* texts) {
  g.member("values");
  g.put('[');
  for (std::size_t k = 0; k < values.size(); ++k) {
    const OutputValue& v = values[k];
    if (k) g.put(',');
    if (texts && k < texts->outputs.size() && v.symbol == texts->outputs[k].symbol &&
        v.unit == texts->outputs[k].unit) {
      g.put(texts->value_open_json[k]);
      g.value(v.value);
      g.put(texts->value_close_json[k]);
      continue;
    }
    g.put('[');
    g.string(v.symbol);
    g.put(',');
    g.value(v.value);
    g.put(',');
    g.string(v.unit);
    g.put(']');
  }
  g.put(']');
}

// A kept gap copied in whole moves of its padded bytes; what lies beyond
// the gap is written over next.
[[gnu::always_inline]] inline char* put_gap(char* to, const char* from, std::size_t size) {
  for (std::size_t done = 0; done < size; done += kGapMove) {
    char word[kGapMove];
    std::memcpy(word, from + done, kGapMove);
    std::memcpy(to + done, word, kGapMove);
  }
  return to + size;
}

}  // namespace

// The usual answer, solved from a procedure's kept texts with its inputs and
// outputs in their declared order, is its kept gaps and its numbers: laid
// out on the stack, checked as it is laid out, and appended once whole.
bool write_kept_answer_json(std::string& out, const Answer& a) {
  if (!a.texts) return false;
  const AnswerTexts& t = *a.texts;
  const std::size_t m = t.inputs.size(), n = t.outputs.size();
  if (a.outcome != Outcome::Solved || !a.message.empty() || !a.value || a.si.size() != m || a.values.size() != n)
    return false;
  // Each number, and each output's text, in a room of kJsonNumberRoom.
  constexpr std::size_t kRoom = 2048;
  if (t.gaps_room + (1 + m + n) * kJsonNumberRoom > kRoom) return false;
  char buf[kRoom];
  char* p = buf;
  const char* const bytes = t.gap_bytes.data();
  const AnswerTexts::Gap* gap = t.gaps.data();
  p = put_gap(p, bytes + gap->at, gap->size);
  ++gap;
  p += json_number_chars(*a.value, p);
  p = put_gap(p, bytes + gap->at, gap->size);
  ++gap;
  for (std::size_t k = 0; k < m; ++k, ++gap) {
    if (a.si[k].first != t.inputs[k].symbol) return false;
    p += json_number_chars(a.si[k].second, p);
    p = put_gap(p, bytes + gap->at, gap->size);
  }
  for (std::size_t k = 0; k < n; ++k, ++gap) {
    const OutputValue& v = a.values[k];
    if (!v.value.is_number() || v.symbol != t.outputs[k].symbol || v.unit != t.outputs[k].unit)
      return false;
    const std::string& text = v.value.number_text();
    if (text.size() > kJsonNumberRoom) return false;
    copy_in(p, text.data(), text.size());
    p = put_gap(p + text.size(), bytes + gap->at, gap->size);
  }
  out.append(buf, static_cast<std::size_t>(p - buf));
  return true;
}

void write_answer_json(std::string& out, const Answer& a) {
  if (write_kept_answer_json(out, a)) return;
  Gathered g(out);
  g.put("{\"outcome\":");
  if (const std::string_view quoted = quoted_outcome(a.outcome); !quoted.empty())
    g.put(quoted);
  else
    g.string(outcome_code(a.outcome));
  g.member("message");
  g.string(a.message);
  g.member("value");
  if (a.value)
    g.number(*a.value);  // null when not finite
  else
    g.put("null");
  if (a.texts) {
    g.put(a.texts->unit_json);
  } else {
    g.member("unit");
    if (a.unit)
      g.string(*a.unit);
    else
      g.put("null");
    if (a.solved_for) {
      g.member("solved_for");
      g.string(*a.solved_for);
    }
  }
  if (!a.si.empty()) {
    g.member("si");
    g.put('[');
    for (std::size_t k = 0; k < a.si.size(); ++k) {
      g.put(k ? ",[" : "[");
      g.string(a.si[k].first);
      g.put(',');
      g.number(a.si[k].second);
      g.put(']');
    }
    g.put(']');
  }
  if (!a.values.empty()) write_values(g, a.values, a.texts.get());
  if (a.texts) {
    g.put(a.texts->description_json);
    g.put('}');
    g.flush();
    return;
  }
  write_description_once(g.flushed(), a);
  out += '}';
}

}  // namespace qv
