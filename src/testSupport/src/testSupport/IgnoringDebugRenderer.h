/*
 * Gives every DebugRenderer::Implementation operation an empty body, so a test recorder derives
 * from it and overrides only the calls it records. Nothing is stored and nothing is drawn. The
 * calls keep no state, so their order does not matter.
 */
#ifndef INCLUDED_IgnoringDebugRenderer_H
#define INCLUDED_IgnoringDebugRenderer_H

#include "shared/graphics/DebugRenderer.h"

// A debug-renderer implementation whose every operation does nothing (text measures 0), for
// recorders that override only the operations a test is about.
class IgnoringDebugRenderer : public DebugRenderer::Implementation
{
public:
	void drawBox(Transform const &, PackedArgb, bool, AxisAlignedBox const &) override {}
	void drawCapsule(Transform const &, PackedArgb, bool, Capsule const &) override {}
	void drawCircle2d(PackedArgb, int, int, int) override {}
	void drawCircle3d(PackedArgb, Vector const &, Vector const &, bool, float) override {}
	void drawAxisCircles(Transform const &, bool, int, bool, Vector const &, float) override {}
	void drawFrame(Transform const &, bool, float) override {}
	void drawLine2d(PackedArgb, int, int, int, int) override {}
	void drawLine(PackedArgb, bool, Vector const &, Vector const &, float) override {}
	void drawIndexedTriangleList(Transform const &, PackedArgb, bool, std::vector<Vector> const &, std::vector<uint16> const &) override {}
	void drawNormals(Transform const &, PackedArgb, bool, std::vector<Vector> const &, std::vector<Vector> const &, float) override {}
	void drawRectangle2d(PackedArgb, Rectangle2d const &) override {}
	void drawRectangle2d(PackedArgb, IntRectangle const &) override {}
	void drawSphere(Transform const &, PackedArgb, bool, Sphere const &) override {}
	void drawSpline(PackedArgb, Vector const &, Vector const &, Vector const &, Vector const &, int) override {}
	// Both text metrics return 0, so code that lays text out from them sees every string as
	// zero-sized and places it at its anchor.
	int getTextWidth(char const *) override { return 0; }
	int getTextHeight() override { return 0; }
	void drawText2d(PackedArgb, int, int, char const *, bool, bool, bool) override {}
	void drawText3d(PackedArgb, Vector const &, char const *, bool, bool, bool) override {}
};

#endif
