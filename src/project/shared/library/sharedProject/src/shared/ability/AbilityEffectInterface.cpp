#include "shared/ability/AbilityEffectInterface.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectTemplate.h"

#include "shared/object/Object.h"

namespace AbilityEffectInterfaceNamespace
{
	std::shared_ptr<AbilityEffectInterface::Implementation> ms_implementation;
	AbilityEffectInterface::CategoryAnswer * ms_categoryAnswer = nullptr;
	// The object whose effects are being removed, to which nothing is added meanwhile.
	Object const * ms_clearing = nullptr;
}

QueryType<std::shared_ptr<AbilityEffect>, CrcString const &> const & GetAbilityEffectQuery::get()
{
	static QueryType<std::shared_ptr<AbilityEffect>, CrcString const &> const s_type("GetAbilityEffectQuery");
	return s_type;
}

QueryType<bool, std::vector<std::shared_ptr<AbilityEffect>> &> const & GetAbilityEffectsQuery::get()
{
	static QueryType<bool, std::vector<std::shared_ptr<AbilityEffect>> &> const s_type("GetAbilityEffectsQuery");
	return s_type;
}

AbilityEffectInterface::Implementation::~Implementation() = default;
AbilityEffectInterface::CategoryAnswer::~CategoryAnswer() = default;

void AbilityEffectInterface::install(std::shared_ptr<Implementation> const & implementation)
{
	// The earlier one goes only after the new one is in place, so that its destructor sees it.
	std::shared_ptr<Implementation> const earlier = AbilityEffectInterfaceNamespace::ms_implementation;
	AbilityEffectInterfaceNamespace::ms_implementation = implementation;
}

AbilityEffectInterface::Implementation * AbilityEffectInterface::getImplementation()
{
	return AbilityEffectInterfaceNamespace::ms_implementation.get();
}

void AbilityEffectInterface::addAbilityEffect(Object & object, std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate, std::shared_ptr<Object> const & source)
{
	if (AbilityEffectInterfaceNamespace::ms_implementation && AbilityEffectInterfaceNamespace::ms_clearing != &object)
		AbilityEffectInterfaceNamespace::ms_implementation->addAbilityEffect(object, effectTemplate, source);
}

void AbilityEffectInterface::activatePersistedAbilityEffects(Object & object, std::vector<PersistedAbilityEffect> const & effects)
{
	if (AbilityEffectInterfaceNamespace::ms_implementation)
		AbilityEffectInterfaceNamespace::ms_implementation->activatePersistedAbilityEffects(object, effects);
}

int AbilityEffectInterface::removeAbilityEffect(Object & object, CrcString const & effectName)
{
	return AbilityEffectInterfaceNamespace::ms_implementation ? AbilityEffectInterfaceNamespace::ms_implementation->removeAbilityEffect(object, effectName) : 0;
}

void AbilityEffectInterface::onAbilityEffectAdded(Object & object, AbilityEffect & effect)
{
	if (AbilityEffectInterfaceNamespace::ms_implementation)
		AbilityEffectInterfaceNamespace::ms_implementation->onAbilityEffectAdded(object, effect);
}

void AbilityEffectInterface::onAbilityEffectRemoved(Object & object, AbilityEffect & effect)
{
	if (AbilityEffectInterfaceNamespace::ms_implementation)
		AbilityEffectInterfaceNamespace::ms_implementation->onAbilityEffectRemoved(object, effect);
}

bool AbilityEffectInterface::isAbilityEffectTimerRunning(Object & object, AbilityEffect const & effect)
{
	return AbilityEffectInterfaceNamespace::ms_implementation && AbilityEffectInterfaceNamespace::ms_implementation->isAbilityEffectTimerRunning(object, effect);
}

float AbilityEffectInterface::alterAbilityEffect(Object & object, AbilityEffect & effect, float const elapsedSeconds)
{
	return AbilityEffectInterfaceNamespace::ms_implementation ? AbilityEffectInterfaceNamespace::ms_implementation->alterAbilityEffect(object, effect, elapsedSeconds) : 0.0f;
}

std::shared_ptr<Object> AbilityEffectInterface::getAbilityEffectSource(Object & object, AbilityEffect const & effect)
{
	return AbilityEffectInterfaceNamespace::ms_implementation ? AbilityEffectInterfaceNamespace::ms_implementation->getAbilityEffectSource(object, effect) : nullptr;
}

void AbilityEffectInterface::beginAbilityEffectActions(std::shared_ptr<Object> const & source)
{
	if (AbilityEffectInterfaceNamespace::ms_implementation)
		AbilityEffectInterfaceNamespace::ms_implementation->beginAbilityEffectActions(source);
}

void AbilityEffectInterface::endAbilityEffectActions()
{
	if (AbilityEffectInterfaceNamespace::ms_implementation)
		AbilityEffectInterfaceNamespace::ms_implementation->endAbilityEffectActions();
}

void AbilityEffectInterface::installCategoryAnswer(CategoryAnswer * const answer)
{
	AbilityEffectInterfaceNamespace::ms_categoryAnswer = answer;
}

bool AbilityEffectInterface::hasAbilityEffectCategory(Object const & object, CrcString const & category)
{
	return AbilityEffectInterfaceNamespace::ms_categoryAnswer && AbilityEffectInterfaceNamespace::ms_categoryAnswer->hasAbilityEffectCategory(object, category);
}

bool AbilityEffectInterface::hasAbilityEffect(Object & object, AbilityEffectTemplate const & effectTemplate)
{
	return GetAbilityEffectQuery::get().ask(object, nullptr, effectTemplate.getName()) != nullptr;
}

void AbilityEffectInterface::removeAllAbilityEffects(Object & object)
{
	std::vector<std::shared_ptr<AbilityEffect>> effects;
	static_cast<void>(GetAbilityEffectsQuery::get().ask(object, false, effects));
	Object const * const outer = AbilityEffectInterfaceNamespace::ms_clearing;
	AbilityEffectInterfaceNamespace::ms_clearing = &object;
	for (std::shared_ptr<AbilityEffect> const & effect : effects)
		if (effect && effect->getTemplate())
			static_cast<void>(removeAbilityEffect(object, effect->getTemplate()->getName()));
	AbilityEffectInterfaceNamespace::ms_clearing = outer;
}
