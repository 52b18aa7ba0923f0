#ifndef INCLUDED_TargetingAction_H
#define INCLUDED_TargetingAction_H

#include "shared/core/Types.h"

#include <memory>

class Object;
class Vector2d;

// What a tap in the world view means in the current kind of zone: which objects a tap can
// pick, which count as attack targets and which as things to use or talk to, what happens to
// a tapped object and whether a tap on the ground walks the player there. A policy is made for
// one call and dropped after it.
class TargetingAction
{
public:
	virtual ~TargetingAction();
	// Acts on a tapped object.
	virtual void onTargetTapped(std::shared_ptr<Object> const & player, std::shared_ptr<Object> const & target) = 0;
	// The player is null when there is none.
	virtual bool isTargetable(Object const * player, Object const & object) const = 0;
	virtual bool isAttackable(Object const & player, Object const & object) const = 0;
	virtual bool isInteractable(Object const & player, Object const & object) const = 0;
	// A tap at the screen point; true, with the ground point (x, z), when the player was sent
	// walking.
	virtual bool handleTap(int32 x, int32 y, Vector2d & groundPoint) = 0;
};

#endif
