#include "shared/graphics/DebugRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/math/PackedArgb.h"

namespace DebugRendererNamespace
{
	char const * const cms_chainName = "DebugRenderer";
	DebugRenderer::Implementation * ms_implementation = nullptr;
}

using namespace DebugRendererNamespace;

DebugRenderer::Implementation::~Implementation() = default;

void DebugRenderer::install(Implementation * const implementation)
{
	FATAL(ms_implementation != nullptr, ("DebugRenderer::install: already installed"));
	FATAL(implementation == nullptr, ("DebugRenderer::install: implementation is null"));
	ms_implementation = implementation;
	// A remove called by hand leaves the entry on the chain; a later install keeps it.
	if (!ExitChain::isOnChain(&DebugRenderer::remove, cms_chainName))
		ExitChain::add(&DebugRenderer::remove, cms_chainName);
}

void DebugRenderer::remove()
{
	ms_implementation = nullptr;
}

DebugRenderer::Implementation * DebugRenderer::getImplementation()
{
	return ms_implementation;
}

void DebugRenderer::drawBox(Transform const & transform, PackedArgb const colour, int const option, AxisAlignedBox const & box)
{
	if (ms_implementation)
		ms_implementation->drawBox(transform, colour, option, box);
}

void DebugRenderer::drawSphere(Transform const & transform, PackedArgb const colour, int const option, Sphere const & sphere)
{
	if (ms_implementation)
		ms_implementation->drawSphere(transform, colour, option, sphere);
}

void DebugRenderer::drawIndexedTriangleList(Transform const & transform, PackedArgb const colour, int const option, std::vector<Vector> const & positions, std::vector<uint16> const & indices)
{
	if (ms_implementation)
		ms_implementation->drawIndexedTriangleList(transform, colour, option, positions, indices);
}
