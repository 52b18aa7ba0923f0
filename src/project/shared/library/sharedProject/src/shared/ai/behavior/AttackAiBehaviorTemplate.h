#ifndef INCLUDED_AttackAiBehaviorTemplate_H
#define INCLUDED_AttackAiBehaviorTemplate_H

#include "shared/ai/behavior/AiBehaviorTemplateKind.h"

#include "shared/core/CrcString.h"

// Attack with one of the graph's abilities.
//
//   FORM "ATAK" > FORM "0000"|"0001" > CHUNK "DATA": "Ability", "Attack Timer", float "Attack
//   Chance"; "0001" adds floats "Pre-Cast Wait", "Post-Cast Wait"
//
// The editor selects the ability among the graph's allowed abilities and the timer among the
// empty name and the graph's timers.
class AttackAiBehaviorTemplate : public AiBehaviorTemplateKind<AttackAiBehaviorTemplate>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	AttackAiBehaviorTemplate();

	CrcString const & getAbility() const;
	CrcString const & getAttackTimer() const;
	float getAttackChance() const;
	float getPreCastWait() const;
	float getPostCastWait() const;

	void validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const & owner) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder, std::shared_ptr<FileResource const> const & owner) const override;
	void decodeData(DataEncoder const & encoder) override;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_ability;
	CrcString m_attackTimer;
	float m_attackChance;
	float m_preCastWait;
	float m_postCastWait;
};

#endif
