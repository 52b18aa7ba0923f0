#ifndef INCLUDED_ReplaceParticleEmitterObjectTemplateEvent_H
#define INCLUDED_ReplaceParticleEmitterObjectTemplateEvent_H

#include "shared/event/Event.h"
#include "shared/core/CrcString.h"

// "ReplaceParticleEmitterObjectTemplateEvent" (emitter name, object template name), fired on a
// root object: the object particles of the emitters of its tree with that name are made from
// the object template from then on, and its client effects keep the pair for children to come.
struct ReplaceParticleEmitterObjectTemplateEvent
{
	static EventType<CrcString const &, CrcString const &> const & get();
	static void fire(EventContextOwner & object, CrcString const & emitterName, CrcString const & objectTemplateName);
};

#endif
