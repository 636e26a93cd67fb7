/*
 * Builds the input form for one capability of the built-in model. It looks the capability's key up
 * among the pack's relations, then among its procedures, and turns each symbol or input into a
 * FormField. Each field's starting value and unit text come from the manifest's worked example for
 * that capability when one names the field. A relation form also carries a target symbol the user
 * may change; a procedure form has none.
 */
#include "data/input_form.hpp"

#include "data/manifest.hpp"
#include "model/model.hpp"
#include "model/model_entry.hpp"
#include "pack/kind_unit.hpp"

namespace qv::desk {

namespace {

// The worked example's texts, else empty with the declared unit.
void set_starting_texts(FormField& f, const CapData* cap) {
  // The declared unit is the fallback, and an example entry with an empty unit text keeps it.
  f.unit_text = f.unit;
  if (cap) {
    for (const auto& [name, texts] : cap->example) {
      if (name != f.name) continue;
      f.value = texts.first;
      if (!texts.second.empty()) f.unit_text = texts.second;
      break;
    }
  }
  // Snapshot of the starting texts, kept apart from value and unit_text, which the user may edit.
  f.example = f.value;
  f.example_unit = f.unit_text;
}

// Example: "interest_rate" becomes "interest rate".
std::string spaced(std::string s) {
  for (char& c : s) {
    if (c == '_') c = ' ';
  }
  return s;
}

CapabilityForm formula_form(const Pack& pack, const Relation& rel, const CapData* cap) {
  CapabilityForm form;
  for (const auto& sym : rel.symbols) {
    FormField f;
    f.name = sym.name;
    f.label = sym.desc.empty() ? spaced(sym.kind) : sym.desc;
    f.unit = kind_unit(pack.kinds, sym.kind);
    f.kind = InputType::Number;
    // A symbol with a default may be left blank.
    f.required = !sym.default_.has_value();
    set_starting_texts(f, cap);
    form.fields.push_back(std::move(f));
  }
  std::string target = rel.lhs;
  // The manifest's target is taken only when it names one of the relation's symbols; otherwise the
  // left-hand side stays the target.
  if (cap && cap->target) {
    for (const auto& sym : rel.symbols) {
      if (sym.name == *cap->target) target = sym.name;
    }
  }
  form.target = target;
  form.example_target = target;
  form.choose_target = true;
  return form;
}

CapabilityForm procedure_form(const Pack& pack, const Procedure& proc, const CapData* cap) {
  CapabilityForm form;
  for (const auto& in : proc.inputs) {
    FormField f;
    f.name = in.symbol;
    f.label = in.meaning;
    f.unit = declared_unit(pack.kinds, in);
    f.kind = in.type;
    f.choices = in.choices;
    f.required = in.required;
    set_starting_texts(f, cap);
    form.fields.push_back(std::move(f));
  }
  return form;
}

}  // namespace

std::optional<CapabilityForm> build_form(std::string_view capability) {
  return build_form_from(act::model_accessor().pack, load_manifest(0), capability);
}

std::optional<CapabilityForm> build_form_from(const Pack& pack, const Manifest& manifest, std::string_view capability) {
  // An empty caps map, as an invalid manifest reads, means no example, so every field starts
  // empty.
  const CapData* cap = manifest.caps.empty() ? nullptr : find_cap(manifest, capability);
  std::optional<CapabilityForm> form;
  for (const auto& rel : pack.relations) {
    if (rel.key == capability) {
      form = formula_form(pack, rel, cap);
      break;
    }
  }
  // Relations are searched first, so a key present in both lists yields the formula form.
  if (!form) {
    for (const auto& proc : pack.procedures) {
      if (proc.key == capability) {
        form = procedure_form(pack, proc, cap);
        break;
      }
    }
  }
  if (!form) return std::nullopt;
  form->key = std::string(capability);
  form->model = std::string(act::actuarial_science_entry().id);
  return form;
}

}  // namespace qv::desk
