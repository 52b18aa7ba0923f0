/*
 * Each event type is a function-local static, built on first use and shared by every later call,
 * and fire forwards the owner and cutscene to it. The start event carries the shared pointer; the
 * stop event carries only a reference.
 */
#include "shared/cutscene/CutsceneEvents.h"

EventType<std::shared_ptr<Cutscene const> const &> const & CutsceneStartEvent::get()
{
	static EventType<std::shared_ptr<Cutscene const> const &> const event("CutsceneStartEvent");
	return event;
}

void CutsceneStartEvent::fire(EventContextOwner & owner, std::shared_ptr<Cutscene const> const & cutscene)
{
	get().fire(owner, cutscene);
}

EventType<Cutscene const &> const & CutsceneStopEvent::get()
{
	static EventType<Cutscene const &> const event("CutsceneStopEvent");
	return event;
}

void CutsceneStopEvent::fire(EventContextOwner & owner, Cutscene const & cutscene)
{
	get().fire(owner, cutscene);
}
