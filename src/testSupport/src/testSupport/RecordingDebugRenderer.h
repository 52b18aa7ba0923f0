#ifndef INCLUDED_RecordingDebugRenderer_H
#define INCLUDED_RecordingDebugRenderer_H

#include "shared/math/PackedArgb.h"

#include "testSupport/IgnoringDebugRenderer.h"

#include <string>
#include <vector>

// A debug renderer that writes its 3-D calls down as a line of text each: the kind, the colour
// as eight hex digits, 1 or 0 for depth testing, then the call's own values, vectors as
// (x y z). The other operations do nothing.
class RecordingDebugRenderer : public IgnoringDebugRenderer
{
public:
	static std::string describe(Vector const & v);

	void drawBox(Transform const & transform, PackedArgb colour, bool depthTested, AxisAlignedBox const & box) override;
	// A frame has no colour of its own: it is written down as opaque white, with its size.
	void drawFrame(Transform const & transform, bool depthTested, float size) override;
	void drawCircle3d(PackedArgb colour, Vector const & centre, Vector const & normal, bool depthTested, float radius) override;
	void drawLine(PackedArgb colour, bool depthTested, Vector const & start, Vector const & end, float duration) override;
	void drawIndexedTriangleList(Transform const & transform, PackedArgb colour, bool depthTested, std::vector<Vector> const & positions, std::vector<uint16> const & indices) override;
	void drawSphere(Transform const & transform, PackedArgb colour, bool depthTested, Sphere const & sphere) override;
	// Text is never depth tested; the three flags follow the text as 0 or 1.
	void drawText3d(PackedArgb colour, Vector const & position, char const * text, bool centred, bool outlined, bool pinned) override;

	std::vector<std::string> calls;

private:
	void add(char const * kind, PackedArgb colour, bool depthTested, std::string const & rest);
};

#endif
