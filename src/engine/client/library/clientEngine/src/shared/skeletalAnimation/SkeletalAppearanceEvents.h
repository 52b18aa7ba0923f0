#ifndef INCLUDED_SkeletalAppearanceEvents_H
#define INCLUDED_SkeletalAppearanceEvents_H

#include "shared/skeletalAnimation/LogicalAnimationTable.h"

#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <memory>

class CrcString;
class SkeletalAnimation;

// The events and queries on an object's context through which game code drives its skeletal
// appearance and hears what it plays.

// "AnimationEventEvent" (event name, restart): the appearance hands the name to its animation
// state hierarchy, which may play the one-shot the current state maps it to.
struct AnimationEventEvent
{
	static EventType<CrcString const &, bool> const & get();
};

// "PlayLoopingAnimationEvent" (entry): loops the entry as the overlay.
struct PlayLoopingAnimationEvent
{
	static EventType<LogicalAnimationTable::Entry const &> const & get();
};

// "PlayOneShotAnimationEvent" (entry): plays the entry once as the overlay.
struct PlayOneShotAnimationEvent
{
	static EventType<LogicalAnimationTable::Entry const &> const & get();
};

// "StopAllAnimationsEvent": heard, and changes nothing.
struct StopAllAnimationsEvent
{
	static EventType<> const & get();
};

// "GetCurrentAnimationCompletionRatioQuery": always 0.
struct GetCurrentAnimationCompletionRatioQuery
{
	static QueryType<float> const & get();
};

// "SetAnimationCompletionRatioEvent" (ratio): moves the state animation to that share of its
// duration.
struct SetAnimationCompletionRatioEvent
{
	static EventType<float> const & get();
};

// "GetControlFlagsQuery": the owner's control flags, asked once a frame; 0 unanswered.
struct GetControlFlagsQuery
{
	static QueryType<uint32> const & get();
};

// "AnimationStartedEvent" and "AnimationStoppedEvent" (animation): an animation became or
// stopped being a track's.
struct AnimationStartedEvent
{
	static EventType<std::shared_ptr<SkeletalAnimation> const &> const & get();
};

struct AnimationStoppedEvent
{
	static EventType<std::shared_ptr<SkeletalAnimation> const &> const & get();
};

#endif
