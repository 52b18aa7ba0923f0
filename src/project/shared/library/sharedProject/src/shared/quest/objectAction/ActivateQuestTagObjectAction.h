#ifndef INCLUDED_ActivateQuestTagObjectAction_H
#define INCLUDED_ActivateQuestTagObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

#include "shared/core/CrcString.h"

// Activates a quest tag on the player, on the zone's spawners, or both. The zone server acts
// on it; performing does nothing in the client. Version "0000" holds the tag alone (both
// switches on); it is written as "0001":
//
//   FORM "AQTA" > CHUNK "0001": string "quest tag", bool "affect self", bool "affect zone spawners"
class ActivateQuestTagObjectAction : public GameObjectAction<ActivateQuestTagObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	CrcString const & getQuestTag() const;
	bool getAffectSelf() const;
	bool getAffectZoneSpawners() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	// Takes each entry the encoder holds.
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// "<class name> <quest tag>".
	std::string describe() const override;
	// Warns "[%s] references bad quest tag [%s]" (owner, tag) for a tag the table lacks, then
	// "%s: %s (%s) does not affect anything" (owner, class name, tag) with both switches off.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_questTag;
	bool m_affectSelf = true;
	bool m_affectZoneSpawners = true;
};

#endif
