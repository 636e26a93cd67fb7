#pragma once
// A censored sample: parallel lists of observed times and event indicators
// (1 a death or failure, 0 a censoring). Its checks and its event table,
// shared by the survival estimators.
#include "body/body.hpp"

namespace qv::act {

// Refuses lists of different or zero length, a time that is not a positive
// number and an indicator other than 0 or 1; the times are all looked at
// before any indicator.
void check_survival_data(const body::V& times, const body::V& events);

// One tuple (t_j, d_j, n_j) per distinct death time t_j <= t, ascending: the
// deaths at t_j and the lives at risk just before it (a life censored at
// t_j is at risk then).
body::V event_table(const body::V& times, const body::V& events, const body::V& t);

}  // namespace qv::act
