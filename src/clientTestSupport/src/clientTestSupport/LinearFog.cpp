/*
 * Builds a Fog by encoding the fields its decoder reads, an enabled flag and a fixed-function
 * sub-encoder, and then decoding them into a new Fog.
 */
#include "clientTestSupport/LinearFog.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataEncoder.h"
#include "shared/math/PackedArgb.h"

#include <vector>

Fog makeLinearFog(PackedArgb const & color, float const start, float const end)
{
	// The selection is written with all three equation choices, with "linear" chosen. Density is
	// written as 1.
	std::vector<CrcString> const choices{CrcString("linear"), CrcString("exp"), CrcString("exp2")};
	DataEncoder fixedFunction;
	fixedFunction.setColor("color", color);
	fixedFunction.setStringSelection("equation", choices, CrcString("linear"));
	fixedFunction.setFloat("start", start);
	fixedFunction.setFloat("end", end);
	fixedFunction.setFloat("density", 1.0f);
	DataEncoder encoder;
	encoder.setBoolean("fog enabled", true);
	encoder.setSubEncoder("fog (fixed function)", fixedFunction);
	Fog fog;
	fog.decodeData(encoder);
	return fog;
}
