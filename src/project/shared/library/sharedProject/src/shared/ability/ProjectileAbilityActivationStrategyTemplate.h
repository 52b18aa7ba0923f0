#ifndef INCLUDED_ProjectileAbilityActivationStrategyTemplate_H
#define INCLUDED_ProjectileAbilityActivationStrategyTemplate_H

#include "shared/ability/AbilityActivationStrategy.h"
#include "shared/core/CrcString.h"

#include <memory>
#include <vector>

class DataFileReadInterface;
class ObjectTemplate;

// The data of a projectile activation (form "PROJ"): how long it waits before the launch, how
// fast the projectile flies, whether it stays on its caster, the projectile's object template
// (may be absent) and the caster's hardpoints it starts from, in turn.
class ProjectileAbilityActivationStrategyTemplate : public AbilityActivationStrategyTemplate
{
public:
	static Tag const cms_tag;

	ProjectileAbilityActivationStrategyTemplate();
	// Reads the form "PROJ" at the reader's position (version "0001", or "0000" without the
	// wait time) and fetches the object template it names.
	explicit ProjectileAbilityActivationStrategyTemplate(DataFileReadInterface & reader);

	Tag getTag() const override;

	float getWaitTime() const { return m_waitTime; }
	float getSpeed() const { return m_speed; }
	bool isStationary() const { return m_stationary; }
	std::shared_ptr<ObjectTemplate const> const & getObjectTemplate() const { return m_objectTemplate; }
	std::vector<CrcString> const & getHardpoints() const { return m_hardpoints; }

	void setWaitTime(float const waitTime) { m_waitTime = waitTime; }
	void setSpeed(float const speed) { m_speed = speed; }
	void setStationary(bool const stationary) { m_stationary = stationary; }
	void setObjectTemplate(std::shared_ptr<ObjectTemplate const> const & objectTemplate) { m_objectTemplate = objectTemplate; }
	// Empty names are skipped, as when the list is read.
	void setHardpoints(std::vector<CrcString> const & hardpoints);

private:
	float m_waitTime = 0.0f;
	float m_speed = 0.0f;
	bool m_stationary = false;
	std::shared_ptr<ObjectTemplate const> m_objectTemplate;
	std::vector<CrcString> m_hardpoints;
};

#endif
