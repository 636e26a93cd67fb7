/*
 * Checks the sum insured S through check_positive, under one shared label.
 */
#include "life_insurance/sum_insured_check.hpp"

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

void check_sum_insured(const V& S) { check_positive("the sum insured S", tuple({S})); }

}  // namespace qv::act
