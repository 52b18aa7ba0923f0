#ifndef INCLUDED_LinearFog_H
#define INCLUDED_LinearFog_H

#include "shared/graphics/Fog.h"

class PackedArgb;

// Fog is built only from data: an enabled fog with the fixed-function pipeline's linear
// equation from start to end in the colour, decoded as the editors' data encodes it.
Fog makeLinearFog(PackedArgb const & color, float start, float end);

#endif
