#ifndef INCLUDED_MoveToAbilityAction_H
#define INCLUDED_MoveToAbilityAction_H

#include "shared/ability/abilityAction/AbilityAction.h"

#include "shared/core/CrcString.h"
#include "shared/objectAction/ObjectAction.h"

// A move of the caster ("MTAA") to the target or to a point in the world, towards a hardpoint,
// at a multiple of its speed; at the end, object actions and client effect events for the
// caster and for the target, and a time the caster stays attached. The zone server moves.
//
//   FORM "MTAA" > FORM "0001" > CHUNK "DATA": int8 "Destination Mode", string "Destination
//                                  Hardpoint", float "Speed Multiplier", string "End Caster
//                                  Client Effect Event", string "End Target Client Effect
//                                  Event", float "Attachment Duration"
//                               > FORM "ACTL": the end caster object actions (optional)
//                               > FORM "ACTL": the end target object actions (optional)
//   "0000": the DATA chunk holds the mode and the hardpoint only.
//
// The first list read is the caster's: with caster actions none, but target actions some, an
// empty caster list is written, so that the target's actions read back as the target's.
class MoveToAbilityAction : public AbilityAction
{
public:
	enum DestinationMode
	{
		DM_target = 0,
		DM_world = 1
	};

	static Tag const cms_tag;
	static char const * const cms_className;

	// Registers "MTAA" with the AbilityActionFactory; its unregistering goes on the ExitChain.
	static void install();

	MoveToAbilityAction();
	explicit MoveToAbilityAction(DataFileReadInterface & reader);

	Tag getTag() const override;
	char const * getName() const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder) const override;
	void perform(Object & caster, Object & target) const override;
	void validate(CrcString const & ownerName) const override;
	// An operation nothing in the client calls.
	virtual void reserved() const;

	// As read: a byte other than 0 or 1 has no meaning, and the editor selects nothing for it.
	int getDestinationMode() const { return m_destinationMode; }
	CrcString const & getDestinationHardpoint() const { return m_destinationHardpoint; }
	float getSpeedMultiplier() const { return m_speedMultiplier; }
	ObjectAction::List const & getEndCasterObjectActions() const { return m_endCasterObjectActions; }
	ObjectAction::List const & getEndTargetObjectActions() const { return m_endTargetObjectActions; }
	CrcString const & getEndCasterClientEffectEvent() const { return m_endCasterClientEffectEvent; }
	CrcString const & getEndTargetClientEffectEvent() const { return m_endTargetClientEffectEvent; }
	float getAttachmentDuration() const { return m_attachmentDuration; }

private:
	void readVersion(DataFileReadInterface & reader, Tag version);

	int m_destinationMode = DM_target;
	CrcString m_destinationHardpoint;
	float m_speedMultiplier = 1.0f;
	ObjectAction::List m_endCasterObjectActions;
	ObjectAction::List m_endTargetObjectActions;
	CrcString m_endCasterClientEffectEvent;
	CrcString m_endTargetClientEffectEvent;
	float m_attachmentDuration = 0.0f;
};

#endif
