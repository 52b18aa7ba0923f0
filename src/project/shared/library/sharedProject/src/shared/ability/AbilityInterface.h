#ifndef INCLUDED_AbilityInterface_H
#define INCLUDED_AbilityInterface_H

#include <memory>

class AbilityTemplate;
class Object;

// What the ability rules leave to the application at the stages of an ability's charge and
// activation: one installed implementation. Every facade call does nothing, or answers an
// empty result, while none is installed.
class AbilityInterface
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// While the ability charges, once per level; the ability keeps the answer weakly.
		virtual std::shared_ptr<Object> createChargeEffect(Object & /*caster*/, AbilityTemplate const & /*abilityTemplate*/, int /*chargeLevel*/) { return {}; }
		virtual void onChargeInterrupted(Object & /*caster*/, AbilityTemplate const & /*abilityTemplate*/, int /*chargeLevel*/) {}
		virtual void reserved1() {}
		// With the template of the current charge level.
		virtual void onActivationStarted(Object & /*caster*/, AbilityTemplate const & /*abilityTemplate*/) {}
		virtual void onActivationEnded(Object & /*caster*/, AbilityTemplate const & /*abilityTemplate*/) {}
		// The server reports that the caster's ability hit the target (empty when unknown here).
		virtual void onPerformedOnTarget(Object & /*caster*/, std::shared_ptr<Object> const & /*target*/, AbilityTemplate const & /*abilityTemplate*/) {}
		virtual void * reserved2() { return nullptr; }
	};

	// Replaces (and releases) the earlier implementation; empty takes it out.
	static void install(std::shared_ptr<Implementation> const & implementation);
	static Implementation * getImplementation();

	static std::shared_ptr<Object> createChargeEffect(Object & caster, AbilityTemplate const & abilityTemplate, int chargeLevel);
	static void onChargeInterrupted(Object & caster, AbilityTemplate const & abilityTemplate, int chargeLevel);
	static void onActivationStarted(Object & caster, AbilityTemplate const & abilityTemplate);
	static void onActivationEnded(Object & caster, AbilityTemplate const & abilityTemplate);
	static void onPerformedOnTarget(Object & caster, std::shared_ptr<Object> const & target, AbilityTemplate const & abilityTemplate);
};

#endif
