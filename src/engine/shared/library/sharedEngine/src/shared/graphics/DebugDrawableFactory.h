#ifndef INCLUDED_DebugDrawableFactory_H
#define INCLUDED_DebugDrawableFactory_H

#include "shared/data/Tag.h"

#include <memory>

class DebugDrawable;
class MessageReader;

// Makes debug drawables from messages by their leading tag.
class DebugDrawableFactory
{
public:
	typedef std::shared_ptr<DebugDrawable> (*CreateFunction)(MessageReader & reader);

	// The exit chain warns about every tag still bound and forgets them.
	static void install();

	static void assignBinding(Tag tag, CreateFunction createFunction);
	static void removeBinding(Tag tag);
	static bool isBound(Tag tag);
	// Reads the tag and lets its kind read the rest. A tag that names no kind is warned
	// about and gives an empty pointer: the message comes from the network.
	static std::shared_ptr<DebugDrawable> create(MessageReader & reader);

private:
	static void remove();
};

#endif
