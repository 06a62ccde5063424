// The umbrella header has no code of its own; this file keeps it compiled.
#include "kit/Kit.h"
