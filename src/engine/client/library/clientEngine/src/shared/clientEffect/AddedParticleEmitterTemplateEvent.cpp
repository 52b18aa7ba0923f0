/*
 * Keeps the event type as a function-local static built on first use; fire forwards the object and
 * the emitter template to it.
 */
#include "shared/clientEffect/AddedParticleEmitterTemplateEvent.h"

EventType<ParticleAppearanceTemplate::ParticleEmitterTemplate const &> const & AddedParticleEmitterTemplateEvent::get()
{
	static EventType<ParticleAppearanceTemplate::ParticleEmitterTemplate const &> const event("AddedParticleEmitterTemplateEvent");
	return event;
}

void AddedParticleEmitterTemplateEvent::fire(EventContextOwner & object, ParticleAppearanceTemplate::ParticleEmitterTemplate const & emitterTemplate)
{
	get().fire(object, emitterTemplate);
}
