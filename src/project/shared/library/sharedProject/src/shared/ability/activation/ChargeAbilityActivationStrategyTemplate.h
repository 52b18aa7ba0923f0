#ifndef INCLUDED_ChargeAbilityActivationStrategyTemplate_H
#define INCLUDED_ChargeAbilityActivationStrategyTemplate_H

#include "shared/ability/AbilityActivationStrategyTemplate.h"

// The data of a charge activation ("Charge"): how fast the caster runs at its target, and how
// far short of a target object it stops:
//
//   FORM "CHRG" > CHUNK "0001": float "Speed", float "Distance From Target"
//   CHUNK "0000": the speed alone (the distance stays 0)
class ChargeAbilityActivationStrategyTemplate : public AbilityActivationStrategyTemplate
{
public:
	static Tag const cms_tag;

	static Tag getStaticTag();
	// Registers "CHRG" with the template factory and puts its unregistering on the ExitChain.
	static void install();

	ChargeAbilityActivationStrategyTemplate();
	explicit ChargeAbilityActivationStrategyTemplate(DataFileReadInterface & reader);

	Tag getTag() const override;
	std::string getName() const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(AbilityTemplate const & owner) const override;

	float getSpeed() const { return m_speed; }
	float getDistanceFromTarget() const { return m_distanceFromTarget; }
	void setSpeed(float const speed) { m_speed = speed; }
	void setDistanceFromTarget(float const distanceFromTarget) { m_distanceFromTarget = distanceFromTarget; }

private:
	float m_speed = 0.0f;
	float m_distanceFromTarget = 0.0f;
};

#endif
