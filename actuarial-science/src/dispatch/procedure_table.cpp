/*
 * Merges every topic's procedure rows into one array sorted by key, all at compile time, and
 * rejects a duplicate key at compile time. It also builds an index that groups the entries'
 * positions by key length. procedure_table exposes the sorted array, and find_procedure uses the
 * length index so that a lookup compares only keys of the query's length.
 */
#include "dispatch/procedure_table.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "credibility/credibility_procedures.hpp"
#include "interest/interest_procedures.hpp"
#include "life_insurance/life_insurance_procedures.hpp"
#include "life_tables/life_tables_procedures.hpp"
#include "loss_models/loss_models_procedures.hpp"
#include "ratemaking/ratemaking_procedures.hpp"
#include "reserves/reserves_procedures.hpp"

namespace qv::act {

namespace {

// The topics' rows in one array, sorted by key, all at compile time.
template <std::size_t... N>
constexpr auto joined(const ProcedureEntry (&... tables)[N]) {
  // The array's size is the sum of the table sizes, so the appends fill every slot exactly once.
  std::array<ProcedureEntry, (N + ...)> all{};
  std::size_t next = 0;
  auto append = [&](const auto& table) {
    for (const ProcedureEntry& entry : table) all[next++] = entry;
  };
  (append(tables), ...);
  // Sorting puts equal keys next to each other, which is what keys_are_distinct relies on.
  std::sort(all.begin(), all.end(), [](const ProcedureEntry& a, const ProcedureEntry& b) { return a.key < b.key; });
  return all;
}

constexpr auto kProcedures = joined(kInterestProcedures, kRatemakingProcedures, kLifeTablesProcedures,
                                    kLifeInsuranceProcedures, kReservesProcedures, kLossModelsProcedures,
                                    kCredibilityProcedures);

constexpr std::size_t kProcedureCount = kProcedures.size();
constexpr std::size_t kLengthCount = kLongestKey - kShortestKey + 1;

constexpr bool keys_are_distinct() {
  for (std::size_t k = 1; k < kProcedureCount; ++k) {
    // Strict order between neighbours fails only where two neighbouring keys are equal.
    if (!(kProcedures[k - 1].key < kProcedures[k].key)) return false;
  }
  return true;
}
static_assert(keys_are_distinct(), "a key is in two rows");
// order holds positions below kProcedureCount and start holds counts up to kProcedureCount, so
// both fit in uint8_t only while this holds.
static_assert(kProcedureCount <= 255, "the index by length keeps positions in bytes");

// The entries grouped by key length: those of length L are
// order[start[L - 12]] up to order[start[L - 11]].
struct LengthIndex {
  std::array<std::uint8_t, kProcedureCount> order{};
  std::array<std::uint8_t, kLengthCount + 1> start{};
};

constexpr LengthIndex index_by_length() {
  LengthIndex index;
  std::size_t next = 0;
  // Walking lengths upward and entries in key order leaves each length's group in key order. A
  // length with no keys gets a start equal to the next one, so its group is empty.
  for (std::size_t length = kShortestKey; length <= kLongestKey; ++length) {
    index.start[length - kShortestKey] = static_cast<std::uint8_t>(next);
    for (std::size_t k = 0; k < kProcedureCount; ++k) {
      if (kProcedures[k].key.size() == length) index.order[next++] = static_cast<std::uint8_t>(k);
    }
  }
  // This sentinel closes the group of the longest length, so start[slot + 1] exists for every
  // slot.
  index.start[kLengthCount] = static_cast<std::uint8_t>(next);
  return index;
}

constexpr LengthIndex kByLength = index_by_length();

}  // namespace

std::span<const ProcedureEntry> procedure_table() { return kProcedures; }

const ProcedureEntry* find_procedure(std::string_view key) {
  // Checking the length first keeps slot and slot + 1 inside start; a key of any other length can
  // match no entry.
  if (key.size() < kShortestKey || key.size() > kLongestKey) return nullptr;
  const std::size_t slot = key.size() - kShortestKey;
  // Only the entries whose key has this length are compared, each one in full.
  for (std::size_t k = kByLength.start[slot]; k < kByLength.start[slot + 1]; ++k) {
    const ProcedureEntry& entry = kProcedures[kByLength.order[k]];
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

}  // namespace qv::act
