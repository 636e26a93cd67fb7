#pragma once
// The texts every answer of one procedure shares: its name, equation,
// assumptions, what it solves for, and the units of its outputs and inputs,
// resolved from the Pack once and kept with the JSON they are written as.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reused_text.hpp"
#include "pack/pack.hpp"

namespace qv {

struct AnswerTexts {
  // The procedure's own texts these were resolved from.
  std::string name;
  std::string method;
  std::string primary;
  std::vector<std::string> assumptions;
  struct Spec {
    std::string symbol;
    std::string kind;
    std::string unit;  // the canonical unit of the kind, empty for a plain number
    bool plain = false;  // the kind is "number", which has no unit in any Pack
    bool first = true;   // no earlier spec has the same symbol
  };
  std::vector<Spec> outputs;  // in declaration order
  std::vector<Spec> inputs;   // in declaration order
  bool has_primary_spec = false;
  std::size_t primary_index = 0;  // of the first output spec of the primary symbol, when there is one
  std::string primary_meaning;  // of the first output spec of the primary symbol
  std::string primary_unit;

  // Written answer pieces. `unit_json` is ,"unit":...,"solved_for":...;
  // `description_json` is the members "target" to "equation".
  std::string unit_json;
  std::string description_json;
  // Per output: [symbol, before its value and ,unit] after it.
  std::vector<std::string> value_open_json;
  std::vector<std::string> value_close_json;
  // The whole JSON of a solved answer without a message, whose "si" names
  // the declared inputs and whose "values" the declared outputs, in their
  // order, each with a number: the texts between its numbers. First the
  // text before "value", then the one after it, then one after each input's
  // number and one after each output's. Each begins in `gap_bytes` at a
  // multiple of kGapMove and is followed by zeros up to the next, so that it
  // can be copied in whole moves of kGapMove bytes; `gaps_room` is the room
  // that takes.
  static constexpr std::size_t kGapMove = 32;
  struct Gap {
    std::size_t at = 0;
    std::size_t size = 0;
  };
  std::string gap_bytes;
  std::vector<Gap> gaps;
  std::size_t gaps_room = 0;

  // Whether these are the texts `procedure` of `pack` has: compared by
  // content, since a Pack at the same address may be another one.
  bool resolve_the_same(const Procedure& procedure, const Pack& pack) const;
  // The unit of the first output spec of `symbol` (`hint` tried first: the
  // outputs mostly come in declaration order), empty when there is none.
  std::string_view output_unit(std::string_view symbol, std::size_t hint) const {
    return unit_in(outputs, symbol, hint);
  }
  std::string_view input_unit(std::string_view symbol, std::size_t hint) const { return unit_in(inputs, symbol, hint); }

 private:
  static std::string_view unit_in(const std::vector<Spec>& specs, std::string_view symbol, std::size_t hint) {
    if (hint < specs.size() && specs[hint].first && specs[hint].symbol == symbol) return specs[hint].unit;
    return unit_searched(specs, symbol);
  }
  static std::string_view unit_searched(const std::vector<Spec>& specs, std::string_view symbol);
};

// The canonical unit of a kind as a view of the Pack's own text; empty for
// "number" and for a name the Pack has no kind of.
std::string_view kind_unit_view(const Pack& pack, std::string_view kind_name);

// The texts of `procedure`, resolved once and kept by the calling thread for
// the procedures it answered last. Immutable once made, so an answer may
// keep them and another thread may read them.
const std::shared_ptr<const AnswerTexts>& answer_texts_of(const Procedure& procedure, const Pack& pack);

// Resolved afresh, kept nowhere.
std::shared_ptr<const AnswerTexts> resolve_answer_texts(const Procedure& procedure, const Pack& pack);

}  // namespace qv
