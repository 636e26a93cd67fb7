#pragma once
// Moved to coerce/interop.hpp; this path remains for code not yet switched.
#include "coerce/interop.hpp"
