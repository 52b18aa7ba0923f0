/*
 * Writes a drawable with its tag in front, so the factory can choose its kind on reading, and
 * draws a list of drawables.
 */
#include "shared/graphics/DebugDrawable.h"

#include "shared/message/MessageWriter.h"

void DebugDrawable::writeWithTag(DebugDrawable const & drawable, MessageWriter & writer)
{
	// Cast to uint32, the type the factory reads first.
	writer << static_cast<uint32>(drawable.getTag());
	drawable.write(writer);
}

void DebugDrawable::drawAll(List const & drawables)
{
	for (std::shared_ptr<DebugDrawable> const & drawable : drawables)
		if (drawable)
			drawable->draw();
}

DebugDrawable::DebugDrawable() = default;

DebugDrawable::~DebugDrawable() = default;
