#pragma once
// A small model for the truth-table, genotype, network and plane figures,
// whose native procedures read assignment lists, boolean formulas and
// genotypes, and a helper that builds the figure context of one request the
// way the figure builder does, so that a figure kind can be called alone.
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figure_test_pack.hpp"
#include "figures/figure_context_builder.hpp"
#include "figures/figure_text_readers.hpp"

namespace qv::figure_test {

// k_flags: an assignment list; n counts the true names, weighted the sum of
//   their 1-based positions (both 0 for any other text).
// k_sat: whether formulas f, g, h, k can all hold together, and a model.
// k_sat_words: the same for f, refusing the digits 0 and 1.
// k_ring: k_sat of f alone, with the JSON text m handed back.
// k_any: whether one of f and g can hold.
// k_genes: the chance of the dominant look of a child of two genotypes (a
//   third genotype scales it). k_genes_list: that chance and its complement.
// k_graph and k_plane: fixed answers over edges, matrix and vector inputs.
inline constexpr std::string_view kKindProcedures = R"json([
  {"key": "k_flags", "name": "Flags", "primary": "n", "native": true,
   "inputs": [{"symbol": "flags", "kind": "number", "meaning": "the flags", "type": "text"},
              {"symbol": "note", "kind": "number", "meaning": "a note", "type": "text", "required": false}],
   "outputs": [{"symbol": "n", "kind": "number", "meaning": "Number of true flags (count)"},
               {"symbol": "weighted", "kind": "number", "meaning": "weighted count"}]},
  {"key": "k_sat", "name": "Satisfiable", "primary": "sat", "native": true,
   "inputs": [{"symbol": "f", "kind": "number", "meaning": "first formula", "type": "text"},
              {"symbol": "g", "kind": "number", "meaning": "second formula", "type": "text", "required": false},
              {"symbol": "h", "kind": "number", "meaning": "third formula", "type": "text", "required": false},
              {"symbol": "k", "kind": "number", "meaning": "fourth formula", "type": "text", "required": false}],
   "outputs": [{"symbol": "sat", "kind": "number", "meaning": "Whether the formulas can all hold"},
               {"symbol": "model", "kind": "number", "meaning": "an assignment that makes them hold"}]},
  {"key": "k_sat_words", "name": "Satisfiable in words", "primary": "sat", "native": true,
   "inputs": [{"symbol": "f", "kind": "number", "meaning": "first formula", "type": "text"}],
   "outputs": [{"symbol": "sat", "kind": "number", "meaning": "Whether the formula can hold"}]},
  {"key": "k_ring", "name": "Satisfiable with a given model", "primary": "sat", "native": true,
   "inputs": [{"symbol": "f", "kind": "number", "meaning": "formula", "type": "text"},
              {"symbol": "m", "kind": "number", "meaning": "a JSON value handed back", "type": "text"}],
   "outputs": [{"symbol": "sat", "kind": "number", "meaning": "Whether the formula can hold"},
               {"symbol": "m", "kind": "number", "meaning": "the value handed back"}]},
  {"key": "k_any", "name": "Either", "primary": "either", "native": true,
   "inputs": [{"symbol": "f", "kind": "number", "meaning": "first formula", "type": "text"},
              {"symbol": "g", "kind": "number", "meaning": "second formula", "type": "text"}],
   "outputs": [{"symbol": "either", "kind": "number", "meaning": "Whether one of them can hold"}]},
  {"key": "k_genes", "name": "Genes", "primary": "p", "native": true,
   "inputs": [{"symbol": "mother", "kind": "number", "meaning": "mother", "type": "text"},
              {"symbol": "father", "kind": "number", "meaning": "father", "type": "text"},
              {"symbol": "child", "kind": "number", "meaning": "child", "type": "text", "required": false}],
   "outputs": [{"symbol": "p", "kind": "number", "meaning": "Chance of the dominant look (share)"}]},
  {"key": "k_genes_list", "name": "Genes as a list", "primary": "x", "native": true,
   "inputs": [{"symbol": "mother", "kind": "number", "meaning": "mother", "type": "text"},
              {"symbol": "father", "kind": "number", "meaning": "father", "type": "text"}],
   "outputs": [{"symbol": "x", "kind": "number", "meaning": "Chances of both looks"}]},
  {"key": "k_graph", "name": "Graph", "primary": "total", "native": true,
   "inputs": [{"symbol": "E", "kind": "number", "meaning": "the network", "type": "edges"},
              {"symbol": "pos", "kind": "number", "meaning": "node positions", "type": "matrix", "required": false},
              {"symbol": "start", "kind": "number", "meaning": "start nodes", "type": "text", "required": false},
              {"symbol": "hops", "kind": "number", "meaning": "hop counts", "type": "integer", "required": false},
              {"symbol": "src", "kind": "number", "meaning": "source", "type": "number", "required": false},
              {"symbol": "flag", "kind": "number", "meaning": "a flag", "type": "boolean", "required": false}],
   "outputs": [{"symbol": "total", "kind": "number", "meaning": "total weight"}]},
  {"key": "k_plane", "name": "Plane", "primary": "s", "native": true,
   "inputs": [{"symbol": "X", "kind": "number", "meaning": "points", "type": "matrix"},
              {"symbol": "Y", "kind": "number", "meaning": "more points", "type": "matrix", "required": false},
              {"symbol": "w", "kind": "number", "meaning": "weights", "type": "vector", "required": false},
              {"symbol": "b", "kind": "number", "meaning": "offset", "required": false},
              {"symbol": "q", "kind": "length", "meaning": "a point", "type": "vector", "required": false},
              {"symbol": "r", "kind": "length", "meaning": "another point", "type": "vector", "required": false},
              {"symbol": "u", "kind": "speed", "meaning": "a velocity", "type": "vector", "required": false},
              {"symbol": "cls", "kind": "number", "meaning": "classes", "type": "vector", "required": false},
              {"symbol": "E", "kind": "number", "meaning": "a network", "type": "edges", "required": false}],
   "outputs": [{"symbol": "s", "kind": "number", "meaning": "a score"},
               {"symbol": "v", "kind": "length", "meaning": "the sum"}]}
])json";

// The value of a boolean formula over named truth values, by precedence
// not, and, xor, or, implies; nothing when the text does not read.
class FormulaValue {
 public:
  FormulaValue(std::string_view text, const std::map<std::string, bool>& values) : values_(values) {
    for (std::size_t i = 0; i < text.size();) {
      const char c = text[i];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
      } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
        std::size_t j = i;
        while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
        tokens_.emplace_back(text.substr(i, j - i));
        i = j;
      } else if (text.substr(i, 2) == "->") {
        tokens_.emplace_back("implies");
        i += 2;
      } else {
        tokens_.emplace_back(1, c);
        ++i;
      }
    }
  }

  std::optional<bool> read() {
    const std::optional<bool> v = implies();
    return at_ == tokens_.size() ? v : std::nullopt;
  }

  // The names that are not operators or constants, sorted.
  static std::vector<std::string> variables(std::string_view text) {
    std::vector<std::string> out;
    FormulaValue f(text, {});
    for (const std::string& t : f.tokens_)
      if ((std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_') && !keyword(t)) out.push_back(t);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }

 private:
  static bool keyword(const std::string& t) {
    return t == "and" || t == "or" || t == "not" || t == "xor" || t == "implies" || t == "true" || t == "false";
  }
  bool take(std::string_view a, std::string_view b = "") {
    if (at_ < tokens_.size() && (tokens_[at_] == a || (!b.empty() && tokens_[at_] == b))) {
      ++at_;
      return true;
    }
    return false;
  }
  std::optional<bool> implies() {
    const std::optional<bool> a = either();
    if (!a || !take("implies")) return a;
    const std::optional<bool> b = implies();
    return b ? std::optional<bool>(!*a || *b) : std::nullopt;
  }
  std::optional<bool> either() {
    std::optional<bool> a = exclusive();
    while (a && take("or", "|")) {
      const std::optional<bool> b = exclusive();
      a = b ? std::optional<bool>(*a || *b) : std::nullopt;
    }
    return a;
  }
  std::optional<bool> exclusive() {
    std::optional<bool> a = both();
    while (a && take("xor", "^")) {
      const std::optional<bool> b = both();
      a = b ? std::optional<bool>(*a != *b) : std::nullopt;
    }
    return a;
  }
  std::optional<bool> both() {
    std::optional<bool> a = unary();
    while (a && take("and", "&")) {
      const std::optional<bool> b = unary();
      a = b ? std::optional<bool>(*a && *b) : std::nullopt;
    }
    return a;
  }
  std::optional<bool> unary() {
    if (take("not", "!") || take("~")) {
      const std::optional<bool> a = unary();
      return a ? std::optional<bool>(!*a) : std::nullopt;
    }
    if (take("(")) {
      const std::optional<bool> a = implies();
      return take(")") ? a : std::nullopt;
    }
    if (at_ >= tokens_.size()) return std::nullopt;
    const std::string& t = tokens_[at_++];
    if (t == "1" || t == "true") return true;
    if (t == "0" || t == "false") return false;
    const auto it = values_.find(t);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }

  const std::map<std::string, bool>& values_;
  std::vector<std::string> tokens_;
  std::size_t at_ = 0;
};

// The first assignment, in row order over the sorted variables, under which
// every formula holds; nothing when none does or a formula does not read.
struct Satisfied {
  bool readable = true;
  std::optional<std::map<std::string, bool>> model;
};
inline Satisfied first_model(const std::vector<std::string>& formulas) {
  std::vector<std::string> names;
  for (const std::string& f : formulas)
    for (std::string& v : FormulaValue::variables(f)) names.push_back(std::move(v));
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  Satisfied out;
  for (std::size_t row = 0; row < (std::size_t{1} << names.size()); ++row) {
    std::map<std::string, bool> values;
    for (std::size_t j = 0; j < names.size(); ++j) values[names[j]] = (row >> (names.size() - 1 - j)) & 1;
    bool all = true;
    for (const std::string& f : formulas) {
      const std::optional<bool> v = FormulaValue(f, values).read();
      if (!v) return {false, std::nullopt};
      all = all && *v;
    }
    if (all && !out.model) out.model = values;
  }
  return out;
}

// Every text the kinds' procedures were asked with, in order.
inline std::vector<std::string>& seen_texts() {
  static std::vector<std::string> texts;
  return texts;
}

inline NativeOutcome sat_outcome(std::string_view key, const NativeArgs& args) {
  std::vector<std::string> formulas;
  for (const char* name : {"f", "g", "h", "k"})
    if (args.count(name)) formulas.push_back(text_arg(args, name));
  for (const std::string& f : formulas) seen_texts().push_back(f);
  if (key == "k_sat_words")
    for (const std::string& f : formulas)
      if (f.find_first_of("01") != std::string::npos) return NativeOutcome::rejected("write true and false in words");
  if (key == "k_any") {
    const Satisfied a = first_model({formulas[0]}), b = first_model({formulas[1]});
    if (!a.readable || !b.readable) return NativeOutcome::rejected("a formula does not read");
    return NativeOutcome::done({{"either", JsonValue::boolean(a.model || b.model)}}, 0.0);
  }
  const Satisfied s = first_model(formulas);
  if (!s.readable) return NativeOutcome::rejected("a formula does not read");
  std::vector<OutputPair> out{{"sat", JsonValue::boolean(s.model.has_value())}};
  if (key == "k_ring") out.push_back({"m", engine_test::parse_json(text_arg(args, "m"))});
  if (key == "k_sat") {
    JsonObject model;
    if (s.model)
      for (const auto& [name, value] : *s.model) model.emplace_back(name, JsonValue::boolean(value));
    out.push_back({"model", JsonValue::object(std::move(model))});
  }
  return NativeOutcome::done(std::move(out), 0.0);
}

// The chance that a child of the two parents shows the dominant look at
// every gene: per gene 1 - (recessive share of one) x (of the other).
inline double dominant_chance(const std::string& a, const std::string& b) {
  double p = 1;
  for (std::size_t i = 0; i + 1 < a.size() && i + 1 < b.size(); i += 2) {
    const auto recessive = [](const std::string& s, std::size_t at) {
      return ((std::islower(static_cast<unsigned char>(s[at])) ? 1 : 0) +
              (std::islower(static_cast<unsigned char>(s[at + 1])) ? 1 : 0)) /
             2.0;
    };
    p *= 1 - recessive(a, i) * recessive(b, i);
  }
  return p;
}

inline NativeOutcome kinds_native(std::string_view key, const NativeArgs& args) {
  if (!spend_work(100)) return NativeOutcome::no_answer();
  if (key == "k_flags") {
    const std::string flags = text_arg(args, "flags");
    seen_texts().push_back(flags);
    const auto items = figures::parse_assignments(flags);
    double n = 0, weighted = 0;
    for (std::size_t j = 0; items && j < items->size(); ++j) {
      std::string v = flags.substr((*items)[j].start, (*items)[j].end - (*items)[j].start);
      for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const bool on = v == "1" || v == "t" || v == "true";
      n += on ? 1 : 0;
      weighted += on ? static_cast<double>(j + 1) : 0;
    }
    return NativeOutcome::done({{"n", JsonValue::number(n)}, {"weighted", JsonValue::number(weighted)}}, 0.0);
  }
  if (key == "k_sat" || key == "k_sat_words" || key == "k_any" || key == "k_ring") return sat_outcome(key, args);
  if (key == "k_genes" || key == "k_genes_list") {
    const std::string m = text_arg(args, "mother"), f = text_arg(args, "father");
    seen_texts().push_back(m + "|" + f + (args.count("child") ? "|" + text_arg(args, "child") : ""));
    double p = dominant_chance(m, f);
    if (args.count("child")) p *= 0.5 + 0.5 * dominant_chance(text_arg(args, "child"), "aaaaaaaaaaaaaaaa");
    if (key == "k_genes") return NativeOutcome::done({{"p", JsonValue::number(p)}}, 0.0);
    return NativeOutcome::done({{"x", JsonValue::array({JsonValue::number(p), JsonValue::number(1 - p)})}}, 0.0);
  }
  if (key == "k_graph") return NativeOutcome::done({{"total", JsonValue::number(3.0)}}, 0.0);
  if (key == "k_plane")
    return NativeOutcome::done({{"s", JsonValue::number(1.0)},
                                {"v", JsonValue::array({JsonValue::number(1.0), JsonValue::number(2.0)})}},
                               0.0);
  return NativeOutcome::rejected("never");
}

inline Pack kinds_pack() {
  Pack pack = engine_test::load_test_pack(engine_test::document(kKindProcedures));
  pack.native = kinds_native;
  return pack;
}

// The figure context of one request, built from a base answer solved through
// the sampler (one sample) as the figure builder builds it.
inline figures::FigureContext kind_context(const Pack& pack, figures::FigureSampler& sampler, const std::string& key,
                                           const std::vector<NamedInput>& inputs) {
  figures::FigureContext context;
  const figures::SampleResult base = sampler.sample_solve(inputs);
  EXPECT_TRUE(base.answer) << key;
  if (!base.answer) return context;
  context.outputs = figures::figure_outputs(pack, key, *base.answer);
  for (const Procedure& p : pack.procedures)
    if (p.key == key) context.main_output = p.primary;
  context.tracked_refs = figures::tracked_refs(context.outputs, context.main_output);
  context.headline_output = figures::headline_output(context.outputs);
  context.answer_summary = figures::answer_summary(context.outputs, context.main_output, context.tracked_refs);
  context.input_specs = figures::figure_input_specs(pack, key);
  context.inputs = inputs;
  return context;
}

// One request of the figure model for a figure kind called alone: a sampler
// of the given budget, on a clock that stands still, and the context built
// from its base solve, which takes one sample (budget - 1 remain).
struct KindRequest {
  Pack pack = figure_pack();
  ManualClock clock;
  std::optional<figures::FigureSampler> sampler;
  figures::FigureContext context;

  void start(const std::string& key, const std::vector<NamedInput>& inputs, std::uint64_t budget = 400) {
    sampler.emplace(pack, key, std::nullopt, budget, std::nullopt, clock.hooks());
    context = kind_context(pack, *sampler, key, inputs);
  }
};

}  // namespace qv::figure_test
