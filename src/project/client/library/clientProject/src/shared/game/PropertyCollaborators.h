#ifndef INCLUDED_PropertyCollaborators_H
#define INCLUDED_PropertyCollaborators_H

#include "shared/math/Vector2d.h"

#include <deque>
#include <memory>
#include <vector>

class DebugDrawable;
class Property;
class Transform;

// What the zone handlers hand to an object's client AI and motion properties, found on the
// object by their class ids (SessionPropertyIds); the game library's AiBehaviorProperty takes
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

class ClientMotionProperty
{
public:
	typedef std::deque<Vector2d> Path;

	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void setServerDebugMotion(Property & property, Transform const & transform, Path const & path) = 0;
	};

	static void install(Implementation * implementation);
	// Keeps the server's transform and path of the object for debug display.
	static void setServerDebugMotion(Property & property, Transform const & transform, Path const & path);
};

#endif
