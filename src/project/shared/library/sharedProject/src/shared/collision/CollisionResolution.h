#ifndef INCLUDED_CollisionResolution_H
#define INCLUDED_CollisionResolution_H

#include "shared/motion/MotionEvents.h"

class Collision;
class Vector2d;

// Where a mover with a radius may go over a zone's collision: whether a point can be reached
// in a straight line (and where it stops when it cannot), and a walking path around the
// walls. Both are answered by the installed implementation; Collision::install installs the
// collision's own answers (Collision::resolvePosition and Collision::findPath). Without one no
// position is corrected, and a path is the straight line: the end point alone when
// Collision::clipSegment finds the line clear, else none. An installed implementation is not owned: whoever installs it takes it out again
// before it dies.
class CollisionResolution
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual bool resolvePosition(Collision const & collision, Vector2d const & from, Vector2d const & to, Vector2d & resolved, float radius) = 0;
		// The straight line, unless a subclass finds paths around the walls (a false answer may
		// leave the path as it was).
		virtual bool findPath(Collision const & collision, Vector2d const & from, Vector2d const & to, MotionPath & path, float radius);
	};

	static void install(Implementation * implementation);
	// True, with resolved = to, when the move is allowed; otherwise false with resolved the
	// corrected position. resolved may be to itself.
	static bool resolvePosition(Collision const & collision, Vector2d const & from, Vector2d const & to, Vector2d & resolved, float radius);
	// Replaces path by the walking path from from to to; true when one was found (path not
	// empty). The collision's own answer leaves the path as it was when it finds none.
	static bool findPath(Collision const & collision, Vector2d const & from, Vector2d const & to, MotionPath & path, float radius);
};

#endif
