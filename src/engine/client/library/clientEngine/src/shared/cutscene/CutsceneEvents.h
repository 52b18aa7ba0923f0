#ifndef INCLUDED_CutsceneEvents_H
#define INCLUDED_CutsceneEvents_H

#include "shared/event/Event.h"

#include <memory>

class Cutscene;

// "CutsceneStartEvent" and "CutsceneStopEvent": a cutscene that a client effect plays in the
// game (the cutscene camera modifier) starts and ends, fired on the owner of the camera
// modifiers' list with the cutscene. The world model and the user-interface scenes listen.
struct CutsceneStartEvent
{
	static EventType<std::shared_ptr<Cutscene const> const &> const & get();
	static void fire(EventContextOwner & owner, std::shared_ptr<Cutscene const> const & cutscene);
};

struct CutsceneStopEvent
{
	static EventType<Cutscene const &> const & get();
	static void fire(EventContextOwner & owner, Cutscene const & cutscene);
};

#endif
