/*
 * Keeps the emitter-replacement event type, a named static made at the first get. Fire passes both
 * names through by reference in the order of the type's parameters: the emitter name first, then
 * the object template name.
 */
#include "shared/clientEffect/ReplaceParticleEmitterObjectTemplateEvent.h"

EventType<CrcString const &, CrcString const &> const & ReplaceParticleEmitterObjectTemplateEvent::get()
{
	static EventType<CrcString const &, CrcString const &> const event("ReplaceParticleEmitterObjectTemplateEvent");
	return event;
}

void ReplaceParticleEmitterObjectTemplateEvent::fire(EventContextOwner & object, CrcString const & emitterName, CrcString const & objectTemplateName)
{
	get().fire(object, emitterName, objectTemplateName);
}
