#ifndef INCLUDED_PropertyCollaborators_H
#define INCLUDED_PropertyCollaborators_H

#include <memory>
#include <vector>

class DebugDrawable;
class Property;

// What the zone handlers hand to an object's client AI property, found on the
// object by its class id (SessionPropertyIds); the game library's AiBehaviorProperty takes
// its engaged flag itself. Each does nothing until the part that owns the
// property installs its implementation; tests install fakes. An installed implementation is
// not owned.

class ClientAiBehaviorProperty
{
public:
	typedef std::vector<std::shared_ptr<DebugDrawable>> DebugDrawables;

	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void setDebugDrawables(Property & property, DebugDrawables const & drawables) = 0;
	};

	static void install(Implementation * implementation);
	// Replaces the property's debug drawables and restarts its display timer.
	static void setDebugDrawables(Property & property, DebugDrawables const & drawables);
};

#endif
