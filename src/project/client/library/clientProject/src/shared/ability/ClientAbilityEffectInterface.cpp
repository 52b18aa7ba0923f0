/*
 * Ties ability effects to their client visuals behind the AbilityEffectInterface facade. install
 * puts a shared instance behind it, and the ExitChain later empties the facade again. When an
 * effect is added, the client effect object named by the effect's template is created attached to
 * the object, added to the world and handed to the effect, which holds it until removal releases
 * it. Effect timers run only when the template's shouldCountDown agrees, given the PvE-dungeon
 * flag kept here, which setInPveDungeon may change at any time.
 */
#include "shared/ability/ClientAbilityEffectInterface.h"

#include "shared/game/SessionCollaborators.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"

namespace ClientAbilityEffectInterfaceNamespace
{
	// Shared by all instances. It is false until setInPveDungeon is called, so effects are first
	// judged as being outside a dungeon.
	bool ms_inPveDungeon = false;

	void remove()
	{
		AbilityEffectInterface::install(nullptr);
	}
}

void ClientAbilityEffectInterface::install()
{
	AbilityEffectInterface::install(std::make_shared<ClientAbilityEffectInterface>());
	ExitChain::add(&ClientAbilityEffectInterfaceNamespace::remove, "ClientAbilityEffectInterface");
}

void ClientAbilityEffectInterface::setInPveDungeon(bool const inPveDungeon)
{
	ClientAbilityEffectInterfaceNamespace::ms_inPveDungeon = inPveDungeon;
}

bool ClientAbilityEffectInterface::isInPveDungeon()
{
	return ClientAbilityEffectInterfaceNamespace::ms_inPveDungeon;
}

void ClientAbilityEffectInterface::onAbilityEffectAdded(Object & object, AbilityEffect & effect)
{
	CrcString const & clientEffectName = effect.getTemplate()->getClientEffectObjectTemplateName();
	// A template that names no client effect shows nothing, and the effect gets no client effect
	// object.
	if (clientEffectName.isEmpty())
		return;
	// Objects that no scene shows have no client data, and so no client effects.
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = GetClientDataInterfaceQuery::query(object);
	if (!clientData)
		return;
	// The effect is attached to the object with an identity transform, so it sits at the object's
	// own placement. It is added to the world before the effect is given it.
	std::shared_ptr<Object> const clientEffect = ClientEffectObject::createAttached(clientData, clientEffectName, object.shared_from_this(), nullptr, Transform::identity);
	if (!clientEffect)
		return;
	clientEffect->addToWorld();
	effect.setClientEffectObject(clientEffect);
}

void ClientAbilityEffectInterface::onAbilityEffectRemoved(Object &, AbilityEffect & effect)
{
	effect.releaseClientEffectObject();
}

bool ClientAbilityEffectInterface::shouldAlterAbilityEffect(Object &, AbilityEffect const & effect)
{
	// Whether the effect's timer runs depends only on its template and the dungeon flag, not on
	// the object.
	return effect.getTemplate()->shouldCountDown(ClientAbilityEffectInterfaceNamespace::ms_inPveDungeon);
}

float ClientAbilityEffectInterface::alterAbilityEffect(Object &, AbilityEffect & effect, float const elapsedSeconds)
{
	// The server ends effects; what this answers is not used.
	return effect.alter(elapsedSeconds);
}
