#ifndef INCLUDED_ClientSkillProperty_H
#define INCLUDED_ClientSkillProperty_H

#include "shared/player/skill/SkillProperty.h"

// The skill property the client makes: the zone server fills the ranks, the slots and the
// unspent points that the game library's property keeps, first from the baselines, then
// through the skill-rank, respec and level events on the owner. The unspent points are always
// those granted up to the owner's level ("GetLevelQuery", 1 unanswered) less the sum of the
// ranks.
//
// Baselines: bool present; when present, uint8 count, that many {uint32 skill file CRC, uint8
// rank}, then one uint32 skill file CRC per slot (0 for none). A CRC that names no ".skl" file
// is warned about and skipped; every entry has a fixed width, so the rest is read in step. A
// block shorter than its fields changes nothing, with the reader's one warning.
class ClientSkillProperty : public SkillProperty
{
public:
	ClientSkillProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~ClientSkillProperty() override;

	void unpackBaselines(MessageReader & reader) override;

private:
	void subscribeAll(bool subscribe);
	void updateNumberOfSkillPoints();

	void onPlayerAdvancedLevel();
	// Of both respec events: the ranks go, the slots stay. Sets the result only when a rank
	// went, as every subscriber of the shared result does.
	void onRespec(bool & changed);
	void onSkillRankChanged(CrcString const & skillName, uint8 rank);
};

#endif
