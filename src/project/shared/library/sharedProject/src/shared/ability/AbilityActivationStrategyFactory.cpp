/*
 * Keeps one builder per strategy-template tag and builds strategies by looking up a template's
 * tag. Registering a tag twice, or unregistering an unknown one, is fatal; an unknown tag at
 * creation gives an empty strategy with a warning.
 */
#include "shared/ability/AbilityActivationStrategyFactory.h"

#include "shared/ability/AbilityActivationStrategy.h"
#include "shared/ability/AbilityActivationStrategyTemplate.h"
#include "shared/core/ErrorReporter.h"

#include <map>

namespace AbilityActivationStrategyFactoryNamespace
{
	std::map<Tag, std::shared_ptr<AbilityActivationStrategyFactory::AbilityActivationStrategyBuilder>> & getBuilders()
	{
		// A function-local static exists on first use, so builders may register from any other
		// static initializer without depending on file order.
		static std::map<Tag, std::shared_ptr<AbilityActivationStrategyFactory::AbilityActivationStrategyBuilder>> s_builders;
		return s_builders;
	}
}

AbilityActivationStrategyFactory::AbilityActivationStrategyBuilder::~AbilityActivationStrategyBuilder() = default;

void AbilityActivationStrategyFactory::registerBuilder(Tag const tag, std::shared_ptr<AbilityActivationStrategyBuilder> const & builder)
{
	FATAL(AbilityActivationStrategyFactoryNamespace::getBuilders().count(tag) != 0, ("Attempted to bind strategy template with tag [%s] which has already been bound", TagString(tag).c_str()));
	AbilityActivationStrategyFactoryNamespace::getBuilders()[tag] = builder;
}

void AbilityActivationStrategyFactory::unregisterBuilder(Tag const tag)
{
	FATAL(AbilityActivationStrategyFactoryNamespace::getBuilders().count(tag) == 0, ("Attempted to unbind strategy template with tag [%s] which has not been bound", TagString(tag).c_str()));
	AbilityActivationStrategyFactoryNamespace::getBuilders().erase(tag);
}

bool AbilityActivationStrategyFactory::isBound(Tag const tag)
{
	return AbilityActivationStrategyFactoryNamespace::getBuilders().count(tag) != 0;
}

std::shared_ptr<AbilityActivationStrategy> AbilityActivationStrategyFactory::create(std::shared_ptr<AbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster)
{
	if (!strategyTemplate)
		return {};
	Tag const tag = strategyTemplate->getTag();
	auto const found = AbilityActivationStrategyFactoryNamespace::getBuilders().find(tag);
	if (found == AbilityActivationStrategyFactoryNamespace::getBuilders().end())
	{
		WARNING(true, ("AbilityActivationStrategyFactory::create:  No builder registered for strategy template type [%s]", TagString(tag).c_str()));
		return {};
	}
	// The typed builder casts the template to its kind, which the matching tag vouches for.
	return found->second->create(strategyTemplate, abilityTemplate, caster);
}
