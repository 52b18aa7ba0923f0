#include "shared/game/PropertyCollaborators.h"

namespace PropertyCollaboratorsNamespace
{
	ClientAiBehaviorProperty::Implementation * ms_clientAiBehavior = nullptr;
	ClientMotionProperty::Implementation * ms_clientMotion = nullptr;
}

using namespace PropertyCollaboratorsNamespace;

ClientAiBehaviorProperty::Implementation::~Implementation() = default;

void ClientAiBehaviorProperty::install(Implementation * const implementation) { ms_clientAiBehavior = implementation; }

void ClientAiBehaviorProperty::setDebugDrawables(Property & property, DebugDrawables const & drawables)
{
	if (ms_clientAiBehavior)
		ms_clientAiBehavior->setDebugDrawables(property, drawables);
}

ClientMotionProperty::Implementation::~Implementation() = default;

void ClientMotionProperty::install(Implementation * const implementation) { ms_clientMotion = implementation; }

void ClientMotionProperty::setServerDebugMotion(Property & property, Transform const & transform, Path const & path)
{
	if (ms_clientMotion)
		ms_clientMotion->setServerDebugMotion(property, transform, path);
}
