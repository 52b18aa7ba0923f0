/*
 * Plays an ability's client visuals behind the AbilityInterface facade, which install fills and
 * the ExitChain empties. The charge effect is a client effect object built from the template for
 * the given charge level and attached to the caster. The other hooks only fire the client-effect
 * events the template names: at the caster for the start and end of an activation, and at the
 * target for a hit, with the caster as context. Each hook does nothing when its template names
 * nothing.
 */
#include "shared/ability/ClientAbilityInterface.h"

#include "shared/game/SessionCollaborators.h"

#include "shared/ability/AbilityTemplate.h"
#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/CallChain.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

namespace ClientAbilityInterfaceNamespace
{
	void remove()
	{
		AbilityInterface::install(nullptr);
	}

	// Events travel as their names' CRCs; a template that names none plays nothing.
	void play(Object & object, std::shared_ptr<Object> const & context, CrcString const & eventName)
	{
		// An empty name is skipped rather than sent as the CRC of an empty string.
		if (!eventName.isEmpty())
			PlayClientEffectEventEvent::fire(object, context, eventName.getCrc());
	}
}

void ClientAbilityInterface::install()
{
	AbilityInterface::install(std::make_shared<ClientAbilityInterface>());
	ExitChain::add(&ClientAbilityInterfaceNamespace::remove, "ClientAbilityInterface");
}

std::shared_ptr<Object> ClientAbilityInterface::createChargeEffect(Object & caster, AbilityTemplate const & abilityTemplate, int const chargeLevel)
{
	// Each charge level can have its own template; a level with none gets no charge effect.
	std::shared_ptr<ObjectTemplate const> const effectTemplate = abilityTemplate.getChargeClientEffectObjectTemplate(chargeLevel);
	if (!effectTemplate)
		return {};
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = GetClientDataInterfaceQuery::query(caster);
	if (!clientData)
		return {};
	// An empty return means one of three things: there is no template for this charge level, the
	// caster has no client data, or creation failed. Only a created effect is added to the world.
	std::shared_ptr<Object> const clientEffect = ClientEffectObject::createAttached(clientData, effectTemplate->getName(), caster.shared_from_this(), nullptr, Transform::identity);
	if (clientEffect)
		clientEffect->addToWorld();
	return clientEffect;
}

void ClientAbilityInterface::onActivationStarted(Object & caster, AbilityTemplate const & abilityTemplate)
{
	ClientAbilityInterfaceNamespace::play(caster, nullptr, abilityTemplate.getCasterStartActivationClientEffectEvent());
}

void ClientAbilityInterface::onActivationEnded(Object & caster, AbilityTemplate const & abilityTemplate)
{
	ClientAbilityInterfaceNamespace::play(caster, nullptr, abilityTemplate.getCasterEndActivationClientEffectEvent());
}

// The hit plays on the target, aimed from the caster.
void ClientAbilityInterface::onPerformedOnTarget(Object & caster, std::shared_ptr<Object> const & target, AbilityTemplate const & abilityTemplate)
{
	// A null target plays nothing. The context is empty if no shared_ptr owns the caster, since
	// the lock then yields null.
	if (target)
		ClientAbilityInterfaceNamespace::play(*target, caster.weak_from_this().lock(), abilityTemplate.getTargetClientEffectEvent());
}
