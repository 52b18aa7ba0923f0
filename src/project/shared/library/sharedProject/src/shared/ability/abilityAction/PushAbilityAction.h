#ifndef INCLUDED_PushAbilityAction_H
#define INCLUDED_PushAbilityAction_H

#include "shared/ability/abilityAction/AbilityAction.h"

// A push ("PUSA"): a forward speed for the caster, a speed along the line from the caster to
// the target, and whether the target turns to face the caster. The zone server pushes.
//
//   FORM "PUSA" > CHUNK "0001": float "caster forward speed", float "caster to target speed",
//                               int8 "face caster"
class PushAbilityAction : public AbilityAction
{
public:
	static Tag const cms_tag;
	static char const * const cms_className;

	// Registers "PUSA" with the AbilityActionFactory; its unregistering goes on the ExitChain.
	static void install();

	PushAbilityAction();
	explicit PushAbilityAction(DataFileReadInterface & reader);

	Tag getTag() const override;
	char const * getName() const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder) const override;
	void perform(Object & caster, Object & target) const override;

	float getCasterForwardSpeed() const { return m_casterForwardSpeed; }
	float getCasterToTargetSpeed() const { return m_casterToTargetSpeed; }
	bool isFaceCaster() const { return m_faceCaster; }

private:
	float m_casterForwardSpeed = 0.0f;
	float m_casterToTargetSpeed = 10.0f;
	bool m_faceCaster = false;
};

#endif
