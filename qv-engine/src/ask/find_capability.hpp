#pragma once
// A capability record by its key.
#include <string_view>
#include <vector>

namespace qv::ask {

// The first record (a Relation or a Procedure) whose key equals `key` byte
// for byte; nullptr when none does.
template <class Record>
const Record* find_capability(const std::vector<Record>& records, std::string_view key) {
  for (const Record& r : records)
    if (r.key == key) return &r;
  return nullptr;
}

}  // namespace qv::ask
