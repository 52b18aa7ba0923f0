#ifndef INCLUDED_ProjectileAbilityActivationStrategyTemplate_H
#define INCLUDED_ProjectileAbilityActivationStrategyTemplate_H

#include "shared/ability/AbilityActivationStrategyTemplate.h"
#include "shared/core/CrcString.h"

#include <memory>
#include <vector>

class ObjectTemplate;

// The data of a projectile activation ("Projectile"): how long it waits before the launch, how
// fast the projectile flies, whether it stays on its caster, the projectile's object template
// (may be absent) and the caster's hardpoints it starts from, in turn:
//
//   FORM "PROJ" > CHUNK "0001": float "Wait Time", float "Speed", bool "Is Stationary",
//     string "ObjectTemplate" (empty: none), then one string "Hardpoint" per hardpoint to the
//     end of the chunk (empty names are dropped)
//   CHUNK "0000": the same without the wait time (0)
class ProjectileAbilityActivationStrategyTemplate : public AbilityActivationStrategyTemplate
{
public:
	static Tag const cms_tag;

	static Tag getStaticTag();
	// Registers "PROJ" with the template factory and puts its unregistering on the ExitChain.
	static void install();

	ProjectileAbilityActivationStrategyTemplate();
	// Reads the form at the reader's position and fetches the object template it names.
	explicit ProjectileAbilityActivationStrategyTemplate(DataFileReadInterface & reader);
	// The values that the older ability files kept in the ability template; no wait time.
	ProjectileAbilityActivationStrategyTemplate(bool stationary, std::shared_ptr<ObjectTemplate const> const & objectTemplate, std::vector<CrcString> const & hardpoints, float speed);

	Tag getTag() const override;
	std::string getName() const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(AbilityTemplate const & owner) const override;

	float getWaitTime() const { return m_waitTime; }
	float getSpeed() const { return m_speed; }
	bool isStationary() const { return m_stationary; }
	std::shared_ptr<ObjectTemplate const> getObjectTemplate() const { return m_objectTemplate; }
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
