#pragma once
// Moved to body/body.hpp; this path remains for code not yet switched.
#include "body/body.hpp"
