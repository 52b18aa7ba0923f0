/*
 * Makes, draws and sends 3-D debug lines. install binds create to the debug-drawable factory under
 * the line's tag and queues the unbinding on the exit chain. create reads the fields after the tag
 * in the order write sends them, and draw hands them to the debug renderer.
 */
#include "shared/graphics/DebugLine3d.h"

#include "shared/core/CallChain.h"
#include "shared/graphics/DebugDrawableFactory.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

namespace DebugLine3dNamespace
{
	Tag const cms_debugLine3dTag = makeTag("LINE");
}

using namespace DebugLine3dNamespace;

void DebugLine3d::install()
{
	// Fatal if the tag is already bound, so install may run only once until remove has run.
	DebugDrawableFactory::assignBinding(cms_debugLine3dTag, &DebugLine3d::create);
	ExitChain::add(&DebugLine3d::remove, "DebugLine3d");
}

void DebugLine3d::remove()
{
	DebugDrawableFactory::removeBinding(cms_debugLine3dTag);
}

std::shared_ptr<DebugDrawable> DebugLine3d::create(MessageReader & reader)
{
	int32 colour = 0;
	Vector start;
	Vector end;
	bool depthTested = false;
	// This read order must stay the same as write's: colour, start, end, depthTested.
	reader >> colour;
	reader >> start;
	reader >> end;
	reader >> depthTested;
	// The colour is read as a signed 32-bit value and cast back to its unsigned packed form.
	return std::make_shared<DebugLine3d>(PackedArgb(static_cast<uint32>(colour)), start, end, depthTested);
}

DebugLine3d::DebugLine3d(PackedArgb const colour, Vector const & start, Vector const & end, bool const depthTested) :
	DebugDrawable(),
	m_colour(colour),
	m_start(start),
	m_end(end),
	m_depthTested(depthTested)
{
}

Tag DebugLine3d::getTag() const
{
	return cms_debugLine3dTag;
}

void DebugLine3d::draw() const
{
	// A duration of 0 asks the renderer for no timed drawing, so the line lasts only for the draw
	// that issued it.
	DebugRenderer::drawLine(m_colour, m_depthTested, m_start, m_end, 0.0f);
}

void DebugLine3d::write(MessageWriter & writer) const
{
	writer << static_cast<int32>(m_colour.getArgb()) << m_start << m_end << m_depthTested;
}
