/*
 * Plays client effects for a state appearance. While in the world, the current state's effects run
 * attached and are kept in a list. A transition plays its own effects once, keeps running effects
 * that the destination state also wants, kills the others and starts any that are missing. Running
 * effects are matched to wanted ones by object template name.
 */
#include "shared/appearance/ClientStateAppearance.h"

#include "shared/appearance/ClientStateAppearanceTemplate.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/KillClientEffectEvent.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"

#include <algorithm>

namespace ClientStateAppearanceNamespace
{
	// Only an effect still in the world gets the kill event; others are left as they are.
	void kill(std::shared_ptr<Object> const & effect)
	{
		if (effect->isInWorld())
			KillClientEffectEvent::fire(*effect);
	}
}

using namespace ClientStateAppearanceNamespace;

ClientStateAppearance::ClientStateAppearance(Object * const owner, std::shared_ptr<ClientStateAppearanceTemplate const> const & stateTemplate) :
	StateAppearance(owner, stateTemplate),
	m_activeEffects()
{
}

// The effects are dropped, not stopped: they run on until something kills them.
ClientStateAppearance::~ClientStateAppearance() = default;

std::shared_ptr<Object> ClientStateAppearance::playClientEffect(CrcString const & name, bool const attach) const
{
	Object * const owner = getOwner();
	// An empty name or no owner gives a null effect, and callers skip null.
	if (name.isEmpty() || !owner)
		return std::shared_ptr<Object>();

	std::shared_ptr<Object> const root = owner->getRootParent();
	// Client data is queried on the root parent, or on the owner itself when it has none.
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = GetClientDataInterfaceQuery::query(root ? *root : *owner);
	if (!clientData)
		return std::shared_ptr<Object>();

	// An attached effect follows the owner at an identity offset. A detached one is placed at the
	// owner's current world transform.
	std::shared_ptr<Object> const effect = attach
		? ClientEffectObject::createAttached(clientData, name, owner->shared_from_this(), std::shared_ptr<Object>(), Transform::identity)
		: ClientEffectObject::create(clientData, name, owner->getTransform_o2w(), std::shared_ptr<Object>());
	if (effect)
		effect->addToWorld();
	return effect;
}

void ClientStateAppearance::addToWorld()
{
	StateAppearance::addToWorld();
	StateAppearanceTemplate::States const & states = getStateTemplate().getStates();
	// A template with no states plays nothing; otherwise getCurrentState indexes the states.
	if (states.empty())
		return;
	for (CrcString const & name : states[static_cast<size_t>(getCurrentState())].clientEffects)
	{
		std::shared_ptr<Object> const effect = playClientEffect(name, true);
		if (effect)
			m_activeEffects.push_back(effect);
	}
}

void ClientStateAppearance::removeFromWorld()
{
	for (std::shared_ptr<Object> const & effect : m_activeEffects)
		kill(effect);
	// Killing is done through the event; clearing only drops this appearance's references.
	m_activeEffects.clear();
	StateAppearance::removeFromWorld();
}

void ClientStateAppearance::onTransition(StateAppearanceTemplate::Transition const & transition)
{
	Object * const owner = getOwner();
	// Outside the world a transition plays nothing and leaves the list untouched.
	if (!owner || !owner->isInWorld())
		return;

	// Expected not to loop, so nobody keeps them.
	for (StateAppearanceTemplate::Effect const & effect : transition.effects)
		static_cast<void>(playClientEffect(effect.name, effect.isChild));

	std::vector<CrcString> const & wanted = getStateTemplate().getStates()[static_cast<size_t>(transition.destinationState)].clientEffects;
	ActiveEffects kept;
	for (std::shared_ptr<Object> const & effect : m_activeEffects)
	{
		// Example: going from a state wanting smoke and fire to one wanting smoke keeps smoke and
		// kills fire.
		if (std::find(wanted.begin(), wanted.end(), effect->getObjectTemplateName()) != wanted.end())
			kept.push_back(effect);
		else
			kill(effect);
	}
	m_activeEffects.swap(kept);

	for (CrcString const & name : wanted)
	{
		// A name listed twice plays once, because the first play is added before the second name
		// is checked.
		bool const running = std::any_of(m_activeEffects.begin(), m_activeEffects.end(), [&name](std::shared_ptr<Object> const & effect) { return effect->getObjectTemplateName() == name; });
		if (running)
			continue;
		std::shared_ptr<Object> const effect = playClientEffect(name, true);
		if (effect)
			m_activeEffects.push_back(effect);
	}
}

ClientStateAppearance::ActiveEffects const & ClientStateAppearance::getActiveEffects() const
{
	return m_activeEffects;
}
