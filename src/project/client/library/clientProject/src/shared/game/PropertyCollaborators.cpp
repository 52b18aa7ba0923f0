/*
 * Routes setDebugDrawables to whichever Implementation install last stored. With none stored, or
 * after install(nullptr), the call is dropped.
 */
#include "shared/game/PropertyCollaborators.h"

namespace PropertyCollaboratorsNamespace
{
	ClientAiBehaviorProperty::Implementation * ms_clientAiBehavior = nullptr;
}

using namespace PropertyCollaboratorsNamespace;

ClientAiBehaviorProperty::Implementation::~Implementation() = default;

// The stored pointer is used by later calls, so it must stay valid until it is replaced.
void ClientAiBehaviorProperty::install(Implementation * const implementation) { ms_clientAiBehavior = implementation; }

void ClientAiBehaviorProperty::setDebugDrawables(Property & property, DebugDrawables const & drawables)
{
	if (ms_clientAiBehavior)
		ms_clientAiBehavior->setDebugDrawables(property, drawables);
}
