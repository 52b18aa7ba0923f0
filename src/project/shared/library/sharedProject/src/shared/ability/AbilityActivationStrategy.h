#ifndef INCLUDED_AbilityActivationStrategy_H
#define INCLUDED_AbilityActivationStrategy_H

#include "shared/math/Transform.h"
#include "shared/math/Vector.h"

#include <memory>

class AbilityTemplate;
class Object;

// How one activation of one ability plays out for one caster: it waits, moves the caster to
// its target, flies a projectile or waits for a use, and tells its ability when it is over.
// The strategy factory builds one per charge level from the strategy template of that level's
// ability template, and the same strategy serves every activation of its level:
//
//   setup (and perhaps setTargetPosition), activate, alter every frame until it answers -1,
//   then deactivate (which a reset of the ability may also call at any time).
//
// It keeps the caster by reference: the ability that holds the strategy belongs to the caster.
class AbilityActivationStrategy
{
public:
	AbilityActivationStrategy(std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster);
	virtual ~AbilityActivationStrategy() = 0;
	AbilityActivationStrategy(AbilityActivationStrategy const &) = delete;
	AbilityActivationStrategy & operator=(AbilityActivationStrategy const &) = delete;

	// The running activation's progress, normally from 0 to 1.
	virtual float getActivationRatio() const;
	// Whether the player's client starts this kind of activation itself.
	virtual bool isActivatedLocally() const;
	// Where the activation aims when setup has no target object: the caster's world position.
	virtual Vector getDefaultTargetPosition() const;

	// The caster's transform (its k axis the forward one) and what the activation aims at;
	// the target position becomes the target object's world position, or the default one.
	void setup(Transform const & casterTransform, std::shared_ptr<Object> const & targetObject);
	// Replaces the target position that setup chose.
	void setTargetPosition(Vector const & targetPosition);
	void activate();
	// -1 once the activation is over, any other value while it runs.
	float alter(float elapsedSeconds);
	// Ends the activation and lets the target object go.
	void deactivate();

	std::shared_ptr<AbilityTemplate const> const & getAbilityTemplate() const { return m_abilityTemplate; }
	Object & getCaster() const { return m_caster; }
	Transform const & getTransform() const { return m_transform; }
	std::shared_ptr<Object> getTargetObject() const { return m_targetObject; }
	Vector const & getTargetPosition() const { return m_targetPosition; }

protected:
	virtual void onActivate();
	// -1 when the activation is over; the base has nothing to run.
	virtual float onAlter(float elapsedSeconds);
	virtual void onDeactivate();

private:
	std::shared_ptr<AbilityTemplate const> m_abilityTemplate;
	Object & m_caster;
	Transform m_transform;
	std::shared_ptr<Object> m_targetObject;
	Vector m_targetPosition;
};

#endif
