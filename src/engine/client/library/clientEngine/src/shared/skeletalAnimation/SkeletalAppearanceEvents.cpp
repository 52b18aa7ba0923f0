/*
 * Defines the accessors for the named event and query types that skeletal animation code uses to
 * signal and ask about animations. Each accessor builds its type once, as a function-local static,
 * and returns that same object on every later call, so senders and subscribers all refer to one
 * instance. The template arguments fix what each event or query carries.
 */
#include "shared/skeletalAnimation/SkeletalAppearanceEvents.h"

#include "shared/skeletalAnimation/SkeletalAnimation.h"

#include "shared/core/CrcString.h"

EventType<CrcString const &, bool> const & AnimationEventEvent::get()
{
	// Built on the first call only; the language makes this initialization happen once even with
	// concurrent first callers.
	static EventType<CrcString const &, bool> const event("AnimationEventEvent");
	return event;
}

EventType<LogicalAnimationTable::Entry const &> const & PlayLoopingAnimationEvent::get()
{
	static EventType<LogicalAnimationTable::Entry const &> const event("PlayLoopingAnimationEvent");
	return event;
}

EventType<LogicalAnimationTable::Entry const &> const & PlayOneShotAnimationEvent::get()
{
	static EventType<LogicalAnimationTable::Entry const &> const event("PlayOneShotAnimationEvent");
	return event;
}

EventType<> const & StopAllAnimationsEvent::get()
{
	static EventType<> const event("StopAllAnimationsEvent");
	return event;
}

QueryType<float> const & GetCurrentAnimationCompletionRatioQuery::get()
{
	static QueryType<float> const query("GetCurrentAnimationCompletionRatioQuery");
	return query;
}

EventType<float> const & SetAnimationCompletionRatioEvent::get()
{
	static EventType<float> const event("SetAnimationCompletionRatioEvent");
	return event;
}

QueryType<uint32> const & GetControlFlagsQuery::get()
{
	static QueryType<uint32> const query("GetControlFlagsQuery");
	return query;
}

// Handlers receive a reference to the animation's shared pointer itself, not a name or a copy of
// the animation.
EventType<std::shared_ptr<SkeletalAnimation> const &> const & AnimationStartedEvent::get()
{
	static EventType<std::shared_ptr<SkeletalAnimation> const &> const event("AnimationStartedEvent");
	return event;
}

EventType<std::shared_ptr<SkeletalAnimation> const &> const & AnimationStoppedEvent::get()
{
	static EventType<std::shared_ptr<SkeletalAnimation> const &> const event("AnimationStoppedEvent");
	return event;
}
