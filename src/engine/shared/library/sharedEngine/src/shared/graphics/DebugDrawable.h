#ifndef INCLUDED_DebugDrawable_H
#define INCLUDED_DebugDrawable_H

#include "shared/data/Tag.h"

#include <memory>
#include <vector>

class MessageWriter;

// A debug shape sent in messages (a 3-D circle, line or text), drawn through the debug
// renderer. It travels as its tag (32 bits) followed by its own fields.
class DebugDrawable
{
public:
	typedef std::vector<std::shared_ptr<DebugDrawable>> List;

	// The tag, then the drawable's fields.
	static void writeWithTag(DebugDrawable const & drawable, MessageWriter & writer);
	// Draws each in order; empty entries are passed over.
	static void drawAll(List const & drawables);

	DebugDrawable();
	virtual ~DebugDrawable();
	DebugDrawable(DebugDrawable const &) = delete;
	DebugDrawable & operator=(DebugDrawable const &) = delete;

	virtual Tag getTag() const = 0;
	virtual void draw() const = 0;
	virtual void write(MessageWriter & writer) const = 0;
};

#endif
