/*
 * Turns each overridden draw call into one string in calls, built by add from a fixed head and the
 * call's values written through describe and std::to_string. Transforms are recorded only as their
 * position, and only for boxes and frames. A triangle list is recorded only by its position and
 * index counts.
 */
#include "testSupport/RecordingDebugRenderer.h"

#include "shared/math/AxisAlignedBox.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Sphere.h"
#include "shared/math/Transform.h"

#include <cstdio>
#include <sstream>

std::string RecordingDebugRenderer::describe(Vector const & v)
{
	std::ostringstream text;
	// Default stream formatting, six significant digits: a vector of 1, 0.5, 2 becomes "(1 0.5
	// 2)".
	text << "(" << v.x << " " << v.y << " " << v.z << ")";
	return text.str();
}

void RecordingDebugRenderer::drawBox(Transform const & transform, PackedArgb const colour, bool const depthTested, AxisAlignedBox const & box)
{
	// Only the transform's position is recorded, not its rotation.
	add("box", colour, depthTested, describe(transform.getPosition()) + " " + describe(box.getMin()) + " " + describe(box.getMax()));
}

void RecordingDebugRenderer::drawFrame(Transform const & transform, bool const depthTested, float const size)
{
	// std::to_string prints six decimals, so a size of 1.5 is written as 1.500000.
	add("frame", PackedArgb::white, depthTested, describe(transform.getPosition()) + " " + std::to_string(size));
}

void RecordingDebugRenderer::drawCircle3d(PackedArgb const colour, Vector const & centre, Vector const & normal, bool const depthTested, float const radius)
{
	add("circle", colour, depthTested, describe(centre) + " " + describe(normal) + " " + std::to_string(radius));
}

void RecordingDebugRenderer::drawLine(PackedArgb const colour, bool const depthTested, Vector const & start, Vector const & end, float const duration)
{
	add("line", colour, depthTested, describe(start) + " " + describe(end) + " " + std::to_string(duration));
}

void RecordingDebugRenderer::drawIndexedTriangleList(Transform const &, PackedArgb const colour, bool const depthTested, std::vector<Vector> const & positions, std::vector<uint16> const & indices)
{
	add("triangles", colour, depthTested, std::to_string(positions.size()) + " " + std::to_string(indices.size()));
}

void RecordingDebugRenderer::drawSphere(Transform const &, PackedArgb const colour, bool const depthTested, Sphere const & sphere)
{
	add("sphere", colour, depthTested, describe(sphere.getCentre()) + " " + std::to_string(sphere.getRadius()));
}

void RecordingDebugRenderer::drawText3d(PackedArgb const colour, Vector const & position, char const * const text, bool const centred, bool const outlined, bool const pinned)
{
	// The text is inserted as is, so spaces in it make extra tokens; the three flags are joined
	// without spaces, as in "101".
	add("text", colour, false, describe(position) + " " + text + " " + std::to_string(centred) + std::to_string(outlined) + std::to_string(pinned));
}

void RecordingDebugRenderer::add(char const * const kind, PackedArgb const colour, bool const depthTested, std::string const & rest)
{
	char head[64];
	// The head reads like "line ff00ff00 1 ": the kind, the ARGB value as eight hex digits, then
	// the depth flag.
	snprintf(head, sizeof(head), "%s %08x %d ", kind, colour.getArgb(), depthTested ? 1 : 0);
	calls.push_back(head + rest);
}
