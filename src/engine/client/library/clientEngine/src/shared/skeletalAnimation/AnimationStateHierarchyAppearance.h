#ifndef INCLUDED_AnimationStateHierarchyAppearance_H
#define INCLUDED_AnimationStateHierarchyAppearance_H

#include "shared/skeletalAnimation/LogicalAnimationTable.h"

#include <memory>

class AnimationStateInterface;
class CrcString;
class Object;

// What an animation state hierarchy reaches of the skeletal appearance that owns it: the
// logical animation table, the control flags, the owner object, the appearance template's
// name for its reports, and the three ways of playing what it chooses.
class AnimationStateHierarchyAppearance
{
public:
	virtual ~AnimationStateHierarchyAppearance() = default;

	// May be null: then the hierarchy plays nothing.
	virtual std::shared_ptr<LogicalAnimationTable const> const & getLogicalAnimationTable() const = 0;
	virtual AnimationStateInterface const & getAnimationStateInterface() const = 0;
	// Null for an appearance of no object.
	virtual Object * getOwnerObject() const = 0;
	virtual CrcString const & getAppearanceTemplateName() const = 0;

	// The looping animation of the state, cross-faded in.
	virtual void playStateAnimation(LogicalAnimationTable::Entry const & stateEntry) = 0;
	// The transition animation, then the state's looping one.
	virtual void playStateTransition(LogicalAnimationTable::Entry const & stateEntry, LogicalAnimationTable::Entry const & transitionEntry) = 0;
	virtual void playOneShotAnimation(LogicalAnimationTable::Entry const & entry) = 0;
};

#endif
