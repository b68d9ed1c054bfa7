// PLACEHOLDER so the scenario library has a source; the real number module replaces it.
#include "scenario/numbers.hpp"
