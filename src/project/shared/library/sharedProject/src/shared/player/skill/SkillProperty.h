#ifndef INCLUDED_SkillProperty_H
#define INCLUDED_SkillProperty_H

#include "shared/player/skill/SkillEvents.h"
#include "shared/player/skill/SkillRules.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/property/Property.h"

#include <memory>
#include <vector>

class Object;
class Skill;

// A player's skills: those granted ("AddSkillEvent", in the order granted, each once), the
// rank of each that has an entry, the skill in each slot (the play screen's skill buttons, as
// many as the shared game configuration's skill slots) and the unspent skill points. It
// answers the skill queries and places skills in slots ("SetSkillSlotEvent"); the client's
// subclass fills ranks and points from the server. This one reads and writes no baselines.
class SkillProperty : public Property
{
public:
	// The most slots a property holds, whatever the configuration says.
	static constexpr int32 cms_maximumSlots = 256;
	// The configuration's skill slots within 0..cms_maximumSlots: every holder of slots sizes by it.
	static size_t getNumberOfSlots();

	// The CRC-32C of "SkillProperty", under which Object::getProperty finds it.
	static uint32 getPropertyClassId();

	SkillProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~SkillProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;

	SkillRules::Skills const & getSkills() const;
	SkillRules::Ranks const & getRanks() const;
	std::vector<CrcString> const & getSlots() const;
	int32 getNumberOfSkillPoints() const;
	// 0 without an entry.
	int32 getSkillRank(CrcString const & skillName) const;
	// The sum of the rank entries.
	int32 getSpentSkillPoints() const;
	// The total points of a character of that level: the skill points of that record of the
	// advancement table of the owner's player template; 0 without one, or without records.
	int32 getSkillPointsForLevel(int32 level) const;
	// Granted, with a rank entry above 0, whose current rank has an ability.
	bool canAssignToSlot(CrcString const & skillName) const;
	// {no skill, 0} for an empty slot, an index outside the slots or a skill without an entry.
	GetSkillSlotQuery::Answer getSkillSlot(int32 slotIndex) const;
	// Whether the current rank (not the next) may be held; false without an entry.
	bool isSkillUnlocked(CrcString const & skillName) const;

protected:
	// For the client's subclass.
	SkillRules::Ranks & getRanksForChange();
	void setNumberOfSkillPoints(int32 points);
	void setSlot(int32 slotIndex, CrcString const & skillName);

private:
	void onAddSkill(CrcString const & skillName);
	int32 answerNumberOfSkillPoints();
	int32 answerSkillRank(CrcString const & skillName);
	GetSkillSlotQuery::Answer answerSkillSlot(int32 slotIndex);
	SkillRules::Skills const * answerSkills();
	int32 answerSpentSkillPoints();
	bool answerSkillUnlocked(CrcString const & skillName);
	void onSetSkillSlot(int32 slotIndex, CrcString const & skillName);

	SkillRules::Skills m_skills;
	SkillRules::Ranks m_ranks;
	int32 m_unspentSkillPoints;
	std::vector<CrcString> m_slots;
};

#endif
