/*
 * Makes, draws and sends 3-D debug texts. install binds create to the debug-drawable factory under
 * the text tag and queues the unbinding on the exit chain. create reads the fields after the tag
 * in the order write sends them, and draw passes the stored text and flags to the debug renderer.
 */
#include "shared/graphics/DebugText3d.h"

#include "shared/core/CallChain.h"
#include "shared/graphics/DebugDrawableFactory.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

namespace DebugText3dNamespace
{
	Tag const cms_debugText3dTag = makeTag("TEXT");
}

using namespace DebugText3dNamespace;

void DebugText3d::install()
{
	// Fatal if the tag is already bound, so install may run only once until remove has run.
	DebugDrawableFactory::assignBinding(cms_debugText3dTag, &DebugText3d::create);
	ExitChain::add(&DebugText3d::remove, "DebugText3d");
}

void DebugText3d::remove()
{
	DebugDrawableFactory::removeBinding(cms_debugText3dTag);
}

std::shared_ptr<DebugDrawable> DebugText3d::create(MessageReader & reader)
{
	int32 colour = 0;
	Vector position;
	std::string text;
	bool centred = false;
	bool outlined = false;
	bool pinned = false;
	// This read order must stay the same as write's: colour, position, text, centred, outlined,
	// pinned. The three flags share a type, so swapping two of them would not show as a read
	// failure.
	reader >> colour;
	reader >> position;
	reader >> text;
	reader >> centred;
	reader >> outlined;
	reader >> pinned;
	// The text is held as a std::string owned by the drawable, so draw's c_str stays valid for the
	// drawable's whole life.
	return std::make_shared<DebugText3d>(PackedArgb(static_cast<uint32>(colour)), position, text, centred, outlined, pinned);
}

DebugText3d::DebugText3d(PackedArgb const colour, Vector const & position, std::string const & text, bool const centred, bool const outlined, bool const pinned) :
	DebugDrawable(),
	m_colour(colour),
	m_position(position),
	m_text(text),
	m_centred(centred),
	m_outlined(outlined),
	m_pinned(pinned)
{
}

Tag DebugText3d::getTag() const
{
	return cms_debugText3dTag;
}

void DebugText3d::draw() const
{
	DebugRenderer::drawText3d(m_colour, m_position, m_text.c_str(), m_centred, m_outlined, m_pinned);
}

void DebugText3d::write(MessageWriter & writer) const
{
	writer << static_cast<int32>(m_colour.getArgb()) << m_position << m_text << m_centred << m_outlined << m_pinned;
}
