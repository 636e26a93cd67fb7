/*
 * Validates a censored sample and builds its event table, one row per distinct death time up to t.
 * The estimators call check_survival_data first; event_table relies on the two lists having equal
 * length.
 */
#include "life_tables/survival_data.hpp"

#include <cstdint>
#include <optional>

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// sorted(set(values)): distinct by equality, first occurrences kept, then
// sorted ascending.
V distinct_sorted(const V& values) {
  V distinct = unwrap(py_set_new(values.get()));
  PyVec items = unwrap(py_collect(distinct.get()));
  std::optional<PyError> error;
  // A failure of the sort is reported in `error` and raised here.
  py_sort_values(items, error);
  if (error) raise(std::move(*error));
  return V(py_list_new(std::move(items)));
}

}  // namespace

void check_survival_data(const V& times, const V& events) {
  require(len(times) == len(events) && 1 <= len(times), "give one event indicator for every time");
  for (V v : iterate(times)) require(finite(v) && 0 < v, "every time must be positive");
  for (V e : iterate(events))
    require(e == 0 || e == 1, "every event indicator must be 1 (death or failure) or 0 (censored)");
}

V event_table(const V& times, const V& events, const V& t) {
  const std::int64_t size = to_i64(len(times));
  V death_times = list({});
  for (std::int64_t j = 0; j < size; ++j) {
    if (events[V(j)] == 1 && times[V(j)] <= t) append(death_times, times[V(j)]);
  }
  V rows = list({});
  for (V s : iterate(distinct_sorted(death_times))) {
    V d = 0;
    V n = 0;
    for (std::int64_t i = 0; i < size; ++i) {
      // A life is at risk at s when its time is at least s, so one censored exactly at s counts;
      // for example times [2, 3, 3] with events [1, 0, 1] give, at s = 3, n = 2 and d = 1.
      if (s <= times[V(i)]) n += 1;
      if (times[V(i)] == s && events[V(i)] == 1) d += 1;
    }
    append(rows, tuple({s, d, n}));
  }
  return rows;
}

}  // namespace qv::act
