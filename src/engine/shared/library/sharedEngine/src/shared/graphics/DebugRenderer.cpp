/*
 * Forwards shared code's debug drawing to one implementation held in a file-scope shared pointer.
 * Each call first checks the pointer, so before any install, or after installing an empty pointer,
 * every call returns without drawing. install replaces the pointer, and the old implementation is
 * released once no other owner holds it.
 */
#include "shared/graphics/DebugRenderer.h"

#include "shared/math/PackedArgb.h"

namespace DebugRendererNamespace
{
	// Empty until install is called; every forwarding call tests it before use.
	std::shared_ptr<DebugRenderer::Implementation> ms_debugRendererImplementation;
}

using namespace DebugRendererNamespace;

DebugRenderer::Implementation::~Implementation() = default;

void DebugRenderer::install(std::shared_ptr<Implementation> const & implementation)
{
	// The shared pointer keeps the implementation alive for as long as it stays installed, even if
	// the caller drops its own pointer.
	ms_debugRendererImplementation = implementation;
}

std::shared_ptr<DebugRenderer::Implementation> const & DebugRenderer::getImplementation()
{
	// Returned by reference, so a caller keeping the reference sees a later install or uninstall.
	return ms_debugRendererImplementation;
}

void DebugRenderer::drawBox(Transform const & transform, PackedArgb const colour, bool const depthTested, AxisAlignedBox const & box)
{
	// With no implementation installed, the box is not drawn and nothing is reported.
	if (ms_debugRendererImplementation)
		ms_debugRendererImplementation->drawBox(transform, colour, depthTested, box);
}

void DebugRenderer::drawCircle2d(PackedArgb const colour, int const x, int const y, int const radius)
{
	if (ms_debugRendererImplementation)
		ms_debugRendererImplementation->drawCircle2d(colour, x, y, radius);
}

void DebugRenderer::drawCircle3d(PackedArgb const colour, Vector const & centre, Vector const & normal, bool const depthTested, float const radius)
{
	if (ms_debugRendererImplementation)
		ms_debugRendererImplementation->drawCircle3d(colour, centre, normal, depthTested, radius);
}

void DebugRenderer::drawFrame(Transform const & transform, bool const depthTested, float const size)
{
	if (ms_debugRendererImplementation)
		ms_debugRendererImplementation->drawFrame(transform, depthTested, size);
}

void DebugRenderer::drawLine(PackedArgb const colour, bool const depthTested, Vector const & start, Vector const & end, float const duration)
{
	if (ms_debugRendererImplementation)
		ms_debugRendererImplementation->drawLine(colour, depthTested, start, end, duration);
}

void DebugRenderer::drawIndexedTriangleList(Transform const & transform, PackedArgb const colour, bool const depthTested, std::vector<Vector> const & positions, std::vector<uint16> const & indices)
{
	if (ms_debugRendererImplementation)
		ms_debugRendererImplementation->drawIndexedTriangleList(transform, colour, depthTested, positions, indices);
}

// Only the IntRectangle form is forwarded here; the Rectangle2d overload is reached through
// getImplementation.
void DebugRenderer::drawRectangle2d(PackedArgb const colour, IntRectangle const & rectangle)
{
	if (ms_debugRendererImplementation)
		ms_debugRendererImplementation->drawRectangle2d(colour, rectangle);
}

void DebugRenderer::drawSphere(Transform const & transform, PackedArgb const colour, bool const depthTested, Sphere const & sphere)
{
	if (ms_debugRendererImplementation)
		ms_debugRendererImplementation->drawSphere(transform, colour, depthTested, sphere);
}

void DebugRenderer::drawText2d(PackedArgb const colour, int const x, int const y, char const * const text, bool const centred, bool const outlined, bool const clamped)
{
	// A null text is replaced by "(null)" before forwarding, so the implementation always receives
	// a non-null pointer from this call.
	if (ms_debugRendererImplementation)
		ms_debugRendererImplementation->drawText2d(colour, x, y, text ? text : "(null)", centred, outlined, clamped);
}

void DebugRenderer::drawText3d(PackedArgb const colour, Vector const & position, char const * const text, bool const centred, bool const outlined, bool const pinned)
{
	// The same null substitution as drawText2d; pinned is passed through unchanged.
	if (ms_debugRendererImplementation)
		ms_debugRendererImplementation->drawText3d(colour, position, text ? text : "(null)", centred, outlined, pinned);
}
