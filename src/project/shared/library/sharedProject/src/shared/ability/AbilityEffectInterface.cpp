/*
 * Forwards each ability effect call to the one implementation held here, and answers effect
 * lookups by asking the object's subscribers through two named query types.
 * removeAllAbilityEffects counts the object in a map for as long as it runs. While that count is
 * above 0, addAbilityEffect refuses the object, and nested clears for the same object only raise
 * and lower the count. ScopedCaster pushes and pops a caster on whatever implementation is
 * installed.
 */
#include "shared/ability/AbilityEffectInterface.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectTemplate.h"

#include "shared/object/Object.h"

#include <map>

namespace AbilityEffectInterfaceNamespace
{
	std::shared_ptr<AbilityEffectInterface::Implementation> ms_effectInterfaceImplementation;
	// The objects whose effects are being removed, to which nothing is added meanwhile, each
	// with the number of removals running for it: a nested removal for the same object must
	// not end the outer one's refusal.
	std::map<Object const *, int> ms_effectsClearing;

	bool isClearingEffects(Object const & object)
	{
		return ms_effectsClearing.find(&object) != ms_effectsClearing.end();
	}

	// Counts one removal for the object while it runs, however it ends.
	class EffectClearingScope
	{
	public:
		explicit EffectClearingScope(Object const & object) :
			m_object(&object)
		{
			// operator[] creates the entry at 0 the first time, so the first scope makes it 1.
			++ms_effectsClearing[m_object];
		}

		~EffectClearingScope()
		{
			auto const clearing = ms_effectsClearing.find(m_object);
			// With two nested scopes the count goes 2 to 1 and the object stays refused; only the
			// last scope erases the entry.
			if (--clearing->second == 0)
				ms_effectsClearing.erase(clearing);
		}

		EffectClearingScope(EffectClearingScope const &) = delete;
		EffectClearingScope & operator=(EffectClearingScope const &) = delete;

	private:
		Object const * const m_object;
	};
}

using namespace AbilityEffectInterfaceNamespace;

QueryType<std::shared_ptr<AbilityEffect>, CrcString const &> const & GetAbilityEffectQuery::get()
{
	// A function-local static, built on first use, so subscribers registering during static
	// initialization still find it.
	static QueryType<std::shared_ptr<AbilityEffect>, CrcString const &> const s_type("GetAbilityEffectQuery");
	return s_type;
}

QueryType<bool, std::vector<std::shared_ptr<AbilityEffect>> &> const & GetAbilityEffectsQuery::get()
{
	static QueryType<bool, std::vector<std::shared_ptr<AbilityEffect>> &> const s_type("GetAbilityEffectsQuery");
	return s_type;
}

bool GetAbilityEffectsQuery::ask(Object & object, std::vector<std::shared_ptr<AbilityEffect>> & effects, bool const defaultAnswer)
{
	// QueryType::ask takes the default before the query's own argument.
	return get().ask(object, defaultAnswer, effects);
}

AbilityEffectInterface::Implementation::~Implementation() = default;

AbilityEffectInterface::ScopedCaster::ScopedCaster(std::shared_ptr<Object> const & caster)
{
	// Without an installed implementation the scope does nothing.
	if (ms_effectInterfaceImplementation)
		ms_effectInterfaceImplementation->pushCaster(caster);
}

AbilityEffectInterface::ScopedCaster::~ScopedCaster()
{
	if (ms_effectInterfaceImplementation)
		ms_effectInterfaceImplementation->popCaster();
}

void AbilityEffectInterface::install(std::shared_ptr<Implementation> const & implementation)
{
	// The earlier one goes only after the new one is in place, so that its destructor sees it.
	std::shared_ptr<Implementation> const earlier = ms_effectInterfaceImplementation;
	// earlier holds the old implementation until this function returns, so it is destroyed after
	// the new one is already in place.
	ms_effectInterfaceImplementation = implementation;
}

AbilityEffectInterface::Implementation * AbilityEffectInterface::getImplementation()
{
	return ms_effectInterfaceImplementation.get();
}

void AbilityEffectInterface::addAbilityEffect(Object & target, std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate, std::shared_ptr<Object> const & caster)
{
	// A refused add is dropped silently, with no answer to the caller.
	if (ms_effectInterfaceImplementation && !isClearingEffects(target))
		ms_effectInterfaceImplementation->addAbilityEffect(target, effectTemplate, caster);
}

void AbilityEffectInterface::activatePersistedAbilityEffects(Object & owner, std::vector<PersistedAbilityEffect> const & effects)
{
	if (ms_effectInterfaceImplementation)
		ms_effectInterfaceImplementation->activatePersistedAbilityEffects(owner, effects);
}

bool AbilityEffectInterface::removeAbilityEffect(Object & target, CrcString const & effectName)
{
	// Short-circuits to false without an implementation.
	return ms_effectInterfaceImplementation && ms_effectInterfaceImplementation->removeAbilityEffect(target, effectName);
}

void AbilityEffectInterface::onAbilityEffectAdded(Object & owner, AbilityEffect & effect)
{
	if (ms_effectInterfaceImplementation)
		ms_effectInterfaceImplementation->onAbilityEffectAdded(owner, effect);
}

void AbilityEffectInterface::onAbilityEffectRemoved(Object & owner, AbilityEffect & effect)
{
	if (ms_effectInterfaceImplementation)
		ms_effectInterfaceImplementation->onAbilityEffectRemoved(owner, effect);
}

bool AbilityEffectInterface::shouldAlterAbilityEffect(Object & owner, AbilityEffect const & effect)
{
	return ms_effectInterfaceImplementation && ms_effectInterfaceImplementation->shouldAlterAbilityEffect(owner, effect);
}

float AbilityEffectInterface::alterAbilityEffect(Object & owner, AbilityEffect & effect, float const elapsedSeconds)
{
	return ms_effectInterfaceImplementation ? ms_effectInterfaceImplementation->alterAbilityEffect(owner, effect, elapsedSeconds) : 0.0f;
}

std::shared_ptr<Object> AbilityEffectInterface::getAbilityEffectCaster(Object & owner, AbilityEffect const & effect)
{
	return ms_effectInterfaceImplementation ? ms_effectInterfaceImplementation->getAbilityEffectCaster(owner, effect) : nullptr;
}

std::shared_ptr<Object> AbilityEffectInterface::getCurrentCaster()
{
	return ms_effectInterfaceImplementation ? ms_effectInterfaceImplementation->getCurrentCaster() : nullptr;
}

std::shared_ptr<AbilityEffect> AbilityEffectInterface::getAbilityEffect(Object & object, CrcString const & effectName, std::shared_ptr<AbilityEffect> const & defaultEffect)
{
	return GetAbilityEffectQuery::get().ask(object, defaultEffect, effectName);
}

bool AbilityEffectInterface::hasAbilityEffect(Object & object, CrcString const & effectName)
{
	// The null default makes "no such effect" and "nobody answered" both read as false.
	return getAbilityEffect(object, effectName, nullptr) != nullptr;
}

bool AbilityEffectInterface::hasAbilityEffect(Object & object, AbilityEffectTemplate const & effectTemplate)
{
	return hasAbilityEffect(object, effectTemplate.getName());
}

bool AbilityEffectInterface::hasAbilityEffectCategory(Object & object, CrcString const & category)
{
	std::vector<std::shared_ptr<AbilityEffect>> effects;
	// A false default means an object that does not answer has no categories.
	if (!GetAbilityEffectsQuery::ask(object, effects, false))
		return false;
	for (std::shared_ptr<AbilityEffect> const & effect : effects)
		if (effect && effect->getTemplate() && effect->getTemplate()->getCategory() == category)
			return true;
	return false;
}

void AbilityEffectInterface::removeAllAbilityEffects(Object & target)
{
	// The scope lasts through every removal below, so effects that remove actions try to add to
	// the target are refused.
	EffectClearingScope const clearing(target);
	std::vector<std::shared_ptr<AbilityEffect>> effects;
	if (GetAbilityEffectsQuery::ask(target, effects, false))
	{
		// The templates are held apart from the effects, which the removals release.
		std::vector<std::shared_ptr<AbilityEffectTemplate const>> templates;
		templates.reserve(effects.size());
		for (std::shared_ptr<AbilityEffect> const & effect : effects)
			if (effect && effect->getTemplate())
				templates.push_back(effect->getTemplate());
		// Dropping this list lets each removal release its effect; the templates keep the names
		// alive.
		effects.clear();
		for (std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate : templates)
			static_cast<void>(removeAbilityEffect(target, effectTemplate->getName()));
	}
}
