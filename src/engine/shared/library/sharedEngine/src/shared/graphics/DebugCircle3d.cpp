/*
 * Makes, draws and sends 3-D debug circles. install binds create to the debug-drawable factory
 * under the circle's tag and queues the unbinding on the exit chain. create reads the fields that
 * follow the tag in a message, and write sends them in the same order. draw hands the stored
 * fields to the debug renderer.
 */
#include "shared/graphics/DebugCircle3d.h"

#include "shared/core/CallChain.h"
#include "shared/graphics/DebugDrawableFactory.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

namespace DebugCircle3dNamespace
{
	Tag const cms_debugCircle3dTag = makeTag("CRCL");
}

using namespace DebugCircle3dNamespace;

void DebugCircle3d::install()
{
	// assignBinding is fatal when the tag is already bound, so install may run only once until
	// remove has unbound it.
	DebugDrawableFactory::assignBinding(cms_debugCircle3dTag, &DebugCircle3d::create);
	ExitChain::add(&DebugCircle3d::remove, "DebugCircle3d");
}

void DebugCircle3d::remove()
{
	DebugDrawableFactory::removeBinding(cms_debugCircle3dTag);
}

std::shared_ptr<DebugDrawable> DebugCircle3d::create(MessageReader & reader)
{
	int32 colour = 0;
	Vector centre;
	Vector normal;
	float radius = 0.0f;
	bool depthTested = false;
	// This read order must stay the same as the order write uses: colour, centre, normal, radius,
	// depthTested. Changing one side alone shifts every later field.
	reader >> colour;
	reader >> centre;
	reader >> normal;
	reader >> radius;
	reader >> depthTested;
	// The colour travels as a signed 32-bit value and is cast back to its unsigned packed form.
	return std::make_shared<DebugCircle3d>(PackedArgb(static_cast<uint32>(colour)), centre, normal, radius, depthTested);
}

DebugCircle3d::DebugCircle3d(PackedArgb const colour, Vector const & centre, Vector const & normal, float const radius, bool const depthTested) :
	DebugDrawable(),
	m_colour(colour),
	m_centre(centre),
	m_normal(normal),
	m_radius(radius),
	m_depthTested(depthTested)
{
}

Tag DebugCircle3d::getTag() const
{
	return cms_debugCircle3dTag;
}

void DebugCircle3d::draw() const
{
	// The renderer takes depthTested before the radius, which is not the order the fields are
	// stored in.
	DebugRenderer::drawCircle3d(m_colour, m_centre, m_normal, m_depthTested, m_radius);
}

void DebugCircle3d::write(MessageWriter & writer) const
{
	writer << static_cast<int32>(m_colour.getArgb()) << m_centre << m_normal << m_radius << m_depthTested;
}
