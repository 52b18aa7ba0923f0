/*
 * Keeps one map from tag to create function and makes drawables from messages through it. Each
 * kind binds its tag on install and unbinds it on exit. The factory's own install only queues
 * remove, which warns about every tag still bound and then empties the map.
 */
#include "shared/graphics/DebugDrawableFactory.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/graphics/DebugDrawable.h"
#include "shared/message/MessageReader.h"

#include <map>

namespace DebugDrawableFactoryNamespace
{
	typedef std::map<Tag, DebugDrawableFactory::CreateFunction> DebugDrawableBindings;

	// A function-local static, so the map is built on first use, whichever install or lookup comes
	// first.
	DebugDrawableBindings & getDebugDrawableBindings()
	{
		static DebugDrawableBindings bindings;
		return bindings;
	}
}

using namespace DebugDrawableFactoryNamespace;

void DebugDrawableFactory::install()
{
	ExitChain::add(&DebugDrawableFactory::remove, "DebugDrawableFactory");
}

void DebugDrawableFactory::remove()
{
	DebugDrawableBindings & bindings = getDebugDrawableBindings();
	// A binding left here means that kind's removal did not run before this one.
	for (DebugDrawableBindings::value_type const & binding : bindings)
		WARNING(true, ("DebugDrawableFactory: Tag %s was never unbound", TagString(binding.first).c_str()));
	bindings.clear();
}

void DebugDrawableFactory::assignBinding(Tag const tag, CreateFunction const createFunction)
{
	DebugDrawableBindings & bindings = getDebugDrawableBindings();
	// A second binding for the same tag would silently replace the first kind's create function,
	// so it stops the program instead.
	FATAL(bindings.find(tag) != bindings.end(), ("DebugDrawableFactory: Tried to assign a binding to Tag %s, which is already bound", TagString(tag).c_str()));
	FATAL(createFunction == nullptr, ("DebugDrawableFactory: Tried to assign a null create function to Tag %s", TagString(tag).c_str()));
	bindings[tag] = createFunction;
}

void DebugDrawableFactory::removeBinding(Tag const tag)
{
	DebugDrawableBindings & bindings = getDebugDrawableBindings();
	DebugDrawableBindings::iterator const binding = bindings.find(tag);
	// Removing an unbound tag is fatal, so each kind must remove exactly the tag it assigned, and
	// only once.
	FATAL(binding == bindings.end(), ("DebugDrawableFactory: Tried to remove binding to Tag %s, which is not bound", TagString(tag).c_str()));
	bindings.erase(binding);
}

bool DebugDrawableFactory::isBound(Tag const tag)
{
	return getDebugDrawableBindings().find(tag) != getDebugDrawableBindings().end();
}

std::shared_ptr<DebugDrawable> DebugDrawableFactory::create(MessageReader & reader)
{
	uint32 tag = 0;
	// Only the tag is consumed here; the bound function reads the remaining fields from the same
	// reader.
	reader >> tag;
	DebugDrawableBindings const & bindings = getDebugDrawableBindings();
	DebugDrawableBindings::const_iterator const binding = bindings.find(tag);
	if (binding == bindings.end())
	{
		// Not fatal: a server, or a damaged message, must not be able to end the client.
		WARNING(true, ("DebugDrawableFactory: Tried to create drawable with unbound Tag %s", TagString(tag).c_str()));
		return std::shared_ptr<DebugDrawable>();
	}
	// The kind's create function reads its own fields and gives the result back unchanged.
	return binding->second(reader);
}
