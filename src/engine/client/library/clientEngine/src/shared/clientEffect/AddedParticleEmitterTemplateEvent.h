#ifndef INCLUDED_AddedParticleEmitterTemplateEvent_H
#define INCLUDED_AddedParticleEmitterTemplateEvent_H

#include "shared/event/Event.h"
#include "shared/particle/ParticleAppearanceTemplate.h"

// "AddedParticleEmitterTemplateEvent" (emitter template), fired on a particle appearance
// template by a tool that added the emitter template to it: every appearance of the template
// runs an emitter of it too. The emitter template must outlive those appearances.
struct AddedParticleEmitterTemplateEvent
{
	static EventType<ParticleAppearanceTemplate::ParticleEmitterTemplate const &> const & get();
	static void fire(EventContextOwner & object, ParticleAppearanceTemplate::ParticleEmitterTemplate const & emitterTemplate);
};

#endif
