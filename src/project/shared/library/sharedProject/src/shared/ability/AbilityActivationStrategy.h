#ifndef INCLUDED_AbilityActivationStrategy_H
#define INCLUDED_AbilityActivationStrategy_H

#include "shared/data/Tag.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"

#include <memory>

class AbilityTemplate;
class Object;

// The data of one kind of activation strategy (charge, projectile, use, wait), named by the
// tag of its data-file form; the strategy factory builds strategies by that tag.
class AbilityActivationStrategyTemplate
{
public:
	virtual ~AbilityActivationStrategyTemplate();
	virtual Tag getTag() const = 0;
};

// How an ability's activation plays out, made per activation from the strategy template of
// the ability's charge level. It keeps the caster by reference: the ability that holds the
// strategy belongs to the caster.
class AbilityActivationStrategy
{
public:
	AbilityActivationStrategy(std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);
	virtual ~AbilityActivationStrategy();
	AbilityActivationStrategy(AbilityActivationStrategy const &) = delete;
	AbilityActivationStrategy & operator=(AbilityActivationStrategy const &) = delete;

	// 0 at the start of the activation, 1 at its end.
	virtual float getProgress() const;
	// Whether the player's client starts this activation itself; only the wait strategy does.
	virtual bool isActivatedByClient() const;
	virtual void activate();
	// -1 once the activation has finished, else 0.
	virtual int update(float elapsedSeconds);
	virtual void cancel();
	// Where the activation aims without a target: the caster's world position.
	virtual Vector getDefaultTargetPosition() const;

	// Taken when the activation is set up: where it starts from and what it aims at.
	void setup(Transform const & source, std::shared_ptr<Object> const & target);
	void setTargetPosition(Vector const & targetPosition);

	std::shared_ptr<AbilityTemplate const> const & getAbilityTemplate() const { return m_abilityTemplate; }
	Object & getCaster() const { return m_caster; }
	Transform const & getSource() const { return m_source; }
	std::shared_ptr<Object> const & getTarget() const { return m_target; }
	Vector const & getTargetPosition() const { return m_targetPosition; }

private:
	std::shared_ptr<AbilityTemplate const> m_abilityTemplate;
	Object & m_caster;
	Transform m_source;
	std::shared_ptr<Object> m_target;
	Vector m_targetPosition;
};

#endif
