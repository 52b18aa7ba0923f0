#ifndef INCLUDED_ReplaceParticleEmitterObjectTemplateEvent_H
#define INCLUDED_ReplaceParticleEmitterObjectTemplateEvent_H

#include "shared/event/Event.h"

class CrcString;

// "ReplaceParticleEmitterObjectTemplateEvent" (emitter name, object-template name), fired on
// an object: the particle emitters of its tree of that name make objects of the named
// template instead of their own, and its client effects keep the pair for children to come.
struct ReplaceParticleEmitterObjectTemplateEvent
{
	static EventType<CrcString const &, CrcString const &> const & get();
	static void fire(EventContextOwner & object, CrcString const & emitterName, CrcString const & objectTemplateName);
};

#endif
