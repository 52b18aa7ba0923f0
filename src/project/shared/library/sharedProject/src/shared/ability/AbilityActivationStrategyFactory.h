#ifndef INCLUDED_AbilityActivationStrategyFactory_H
#define INCLUDED_AbilityActivationStrategyFactory_H

#include "shared/data/Tag.h"

#include <memory>

class AbilityActivationStrategy;
class AbilityActivationStrategyTemplate;
class AbilityTemplate;
class Object;

// The builders of activation strategies, by the tag of their strategy template's form. One
// builder per tag: registering a registered tag, or unregistering an unregistered one, is
// fatal. A caller that replaces a kind's builder (the client does for "PROJ") unregisters it
// and registers its own; strategies built before keep their class.
class AbilityActivationStrategyFactory
{
public:
	class AbilityActivationStrategyBuilder
	{
	public:
		virtual ~AbilityActivationStrategyBuilder();
		virtual std::shared_ptr<AbilityActivationStrategy> create(std::shared_ptr<AbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster) const = 0;
	};

	template <typename StrategyTemplate>
	class TypedAbilityActivationStrategyBuilder : public AbilityActivationStrategyBuilder
	{
	public:
		typedef std::shared_ptr<AbilityActivationStrategy> (*CreateFunction)(std::shared_ptr<StrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);

		explicit TypedAbilityActivationStrategyBuilder(CreateFunction const createFunction) : m_createFunction(createFunction) {}

		std::shared_ptr<AbilityActivationStrategy> create(std::shared_ptr<AbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster) const override
		{
			return m_createFunction(std::static_pointer_cast<StrategyTemplate const>(strategyTemplate), abilityTemplate, caster);
		}

	private:
		CreateFunction m_createFunction;
	};

	template <typename StrategyTemplate>
	static void registerBuilder(typename TypedAbilityActivationStrategyBuilder<StrategyTemplate>::CreateFunction createFunction)
	{
		registerBuilder(StrategyTemplate::getStaticTag(), std::make_shared<TypedAbilityActivationStrategyBuilder<StrategyTemplate>>(createFunction));
	}

	template <typename StrategyTemplate>
	static void unregisterBuilder()
	{
		unregisterBuilder(StrategyTemplate::getStaticTag());
	}

	static bool isBound(Tag tag);
	// Empty, with a warning naming the tag, for a template whose tag no builder holds; empty
	// without a template.
	static std::shared_ptr<AbilityActivationStrategy> create(std::shared_ptr<AbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);

private:
	static void registerBuilder(Tag tag, std::shared_ptr<AbilityActivationStrategyBuilder> const & builder);
	static void unregisterBuilder(Tag tag);
};

#endif
