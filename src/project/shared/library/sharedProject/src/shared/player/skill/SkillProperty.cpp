/*
 * Keeps one character's granted skills, their ranks, the slot assignments and the unspent points,
 * and serves them through events and queries on the owner. The constructor subscribes eight
 * handlers and the destructor unsubscribes the same eight, so no event table keeps a pointer to a
 * destroyed property. Grants and slot placements arrive as events, while ranks and points change
 * only through the protected setters. Slot placement goes through canAssignToSlot. The unlock test
 * hands the ranks, with the owner's level and flags, to SkillRules::checkRank.
 */
#include "shared/player/skill/SkillProperty.h"

#include "shared/advancement/AdvancementTable.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/player/CharacterFlagList.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillList.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <limits>

namespace SkillPropertyNamespace
{
	char const * const cs_skillPropertyName = "SkillProperty";
	// Computed once during static initialization from the name, so the class id, the instance id
	// and isPropertyId always agree.
	uint32 const cs_skillPropertyId = Crc::calculate(cs_skillPropertyName);

}

using namespace SkillPropertyNamespace;

size_t SkillProperty::getNumberOfSlots()
{
	// The clamp runs on the signed value before the cast, so a negative setting gives 0 slots
	// instead of wrapping to a huge size; e.g. 300 gives 256 and -1 gives 0.
	return static_cast<size_t>(std::clamp(SharedGameConfig::getNumberOfSkillSlots(), 0, cms_maximumSlots));
}

uint32 SkillProperty::getPropertyClassId()
{
	return cs_skillPropertyId;
}

SkillProperty::SkillProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_skills(),
	m_ranks(),
	m_unspentSkillPoints(0),
	m_slots(getNumberOfSlots())
{
	AddSkillEvent::get().subscribe(owner, this, &SkillProperty::onAddSkill);
	GetNumberOfSkillPointsQuery::get().subscribe(owner, this, &SkillProperty::answerNumberOfSkillPoints);
	GetSkillRankQuery::get().subscribe(owner, this, &SkillProperty::answerSkillRank);
	GetSkillSlotQuery::get().subscribe(owner, this, &SkillProperty::answerSkillSlot);
	GetSkillsQuery::get().subscribe(owner, this, &SkillProperty::answerSkills);
	GetSpentSkillPointsQuery::get().subscribe(owner, this, &SkillProperty::answerSpentSkillPoints);
	IsSkillUnlockedQuery::get().subscribe(owner, this, &SkillProperty::answerSkillUnlocked);
	SetSkillSlotEvent::get().subscribe(owner, this, &SkillProperty::onSetSkillSlot);
}

SkillProperty::~SkillProperty()
{
	Object & owner = getOwner();
	AddSkillEvent::get().unsubscribe(owner, this, &SkillProperty::onAddSkill);
	GetNumberOfSkillPointsQuery::get().unsubscribe(owner, this, &SkillProperty::answerNumberOfSkillPoints);
	GetSkillRankQuery::get().unsubscribe(owner, this, &SkillProperty::answerSkillRank);
	GetSkillSlotQuery::get().unsubscribe(owner, this, &SkillProperty::answerSkillSlot);
	GetSkillsQuery::get().unsubscribe(owner, this, &SkillProperty::answerSkills);
	GetSpentSkillPointsQuery::get().unsubscribe(owner, this, &SkillProperty::answerSpentSkillPoints);
	IsSkillUnlockedQuery::get().unsubscribe(owner, this, &SkillProperty::answerSkillUnlocked);
	SetSkillSlotEvent::get().unsubscribe(owner, this, &SkillProperty::onSetSkillSlot);
}

uint32 SkillProperty::getPropertyId() const
{
	return cs_skillPropertyId;
}

char const * SkillProperty::getPropertyName() const
{
	return cs_skillPropertyName;
}

bool SkillProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_skillPropertyId;
}

bool SkillProperty::needsAlter() const
{
	return false;
}

SkillRules::Skills const & SkillProperty::getSkills() const
{
	return m_skills;
}

SkillRules::Ranks const & SkillProperty::getRanks() const
{
	return m_ranks;
}

std::vector<CrcString> const & SkillProperty::getSlots() const
{
	return m_slots;
}

int32 SkillProperty::getNumberOfSkillPoints() const
{
	return m_unspentSkillPoints;
}

int32 SkillProperty::getSkillRank(CrcString const & skillName) const
{
	SkillRules::Ranks::const_iterator const entry = m_ranks.find(skillName);
	// A skill with no entry reads as rank 0, the same as an entry that holds 0.
	return entry != m_ranks.end() ? entry->second : 0;
}

int32 SkillProperty::getSpentSkillPoints() const
{
	// Ranks come from the server: a sum past the range stays at its end.
	int64 sum = 0;
	// The int64 sum cannot wrap for int32 entries; e.g. 2147483647 and 5 sum to 2147483652 and
	// come back clamped to 2147483647.
	for (SkillRules::Ranks::value_type const & entry : m_ranks)
		sum += entry.second;
	return static_cast<int32>(std::clamp<int64>(sum, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
}

int32 SkillProperty::getSkillPointsForLevel(int32 const level) const
{
	// The cast yields null when the owner's template is of another kind, which gives 0 just like a
	// missing template.
	std::shared_ptr<PlayerPropertyTemplate const> const playerTemplate = std::dynamic_pointer_cast<PlayerPropertyTemplate const>(PlayerPropertyTemplate::find(getOwner()));
	if (!playerTemplate)
		return 0;
	std::shared_ptr<AdvancementTable const> const & table = playerTemplate->getAdvancementTable();
	// Refusing an empty table keeps getLevel from being asked for a record that cannot exist.
	if (!table || table->getNumberOfLevels() < 1)
		return 0;
	return table->getLevel(level).skillPoints;
}

bool SkillProperty::canAssignToSlot(CrcString const & skillName) const
{
	SkillRules::Skills::const_iterator const skill = std::find_if(m_skills.begin(), m_skills.end(), [&skillName](std::shared_ptr<Skill const> const & granted) { return granted->getName() == skillName; });
	if (skill == m_skills.end())
		return false;
	int32 const rank = getSkillRank(skillName);
	// A rank of 0, whether or not there is an entry, refuses before the skill's rank record is
	// consulted; otherwise the record for that rank must carry an ability template.
	return rank != 0 && (*skill)->getClampedRank(rank).abilityTemplate != nullptr;
}

GetSkillSlotQuery::Answer SkillProperty::getSkillSlot(int32 const slotIndex) const
{
	// The sign test comes first, so a negative index never reaches the size_t cast; e.g. with 4
	// slots, indexes -1 and 4 both give {nullptr, 0}.
	if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= m_slots.size())
		return GetSkillSlotQuery::Answer(nullptr, 0);
	CrcString const & skillName = m_slots[static_cast<size_t>(slotIndex)];
	SkillRules::Ranks::const_iterator const entry = m_ranks.find(skillName);
	if (skillName.isEmpty() || entry == m_ranks.end())
		return GetSkillSlotQuery::Answer(nullptr, 0);
	return GetSkillSlotQuery::Answer(SkillList::fetch(skillName), entry->second);
}

bool SkillProperty::isSkillUnlocked(CrcString const & skillName) const
{
	SkillRules::Ranks::const_iterator const entry = m_ranks.find(skillName);
	if (entry == m_ranks.end())
		return false;
	Object & owner = getOwner();
	// With nobody answering, the level defaults to 1 and the flags to the empty list.
	int32 const level = GetLevelQuery::query(owner, 1);
	CharacterFlagList const & flags = GetCharacterFlagsQuery::query(owner, CharacterFlagList::cms_empty);
	std::shared_ptr<Skill const> const skill = SkillList::fetch(skillName);
	// The rank already in the entry is tested, not the next one, so a skill whose requirements are
	// no longer met reads as locked.
	return SkillRules::checkRank(m_ranks, level, flags, *skill, entry->second) == SkillRules::SR_ok;
}

SkillRules::Ranks & SkillProperty::getRanksForChange()
{
	// Spent points are summed from these ranks on every call, so changes made through this
	// reference need no further bookkeeping.
	return m_ranks;
}

void SkillProperty::setNumberOfSkillPoints(int32 const points)
{
	m_unspentSkillPoints = points;
}

void SkillProperty::setSlot(int32 const slotIndex, CrcString const & skillName)
{
	// The index comes from the server: one outside the slots changes nothing.
	if (slotIndex >= 0 && static_cast<size_t>(slotIndex) < m_slots.size())
		m_slots[static_cast<size_t>(slotIndex)] = skillName;
}

void SkillProperty::onAddSkill(CrcString const & skillName)
{
	// A name already granted is ignored, so repeated grants keep one entry at its first position.
	bool const held = std::any_of(m_skills.begin(), m_skills.end(), [&skillName](std::shared_ptr<Skill const> const & skill) { return skill->getName() == skillName; });
	if (!held)
		m_skills.push_back(SkillList::fetch(skillName));
}

int32 SkillProperty::answerNumberOfSkillPoints()
{
	return getNumberOfSkillPoints();
}

int32 SkillProperty::answerSkillRank(CrcString const & skillName)
{
	return getSkillRank(skillName);
}

GetSkillSlotQuery::Answer SkillProperty::answerSkillSlot(int32 const slotIndex)
{
	return getSkillSlot(slotIndex);
}

SkillRules::Skills const * SkillProperty::answerSkills()
{
	return &m_skills;
}

int32 SkillProperty::answerSpentSkillPoints()
{
	return getSpentSkillPoints();
}

bool SkillProperty::answerSkillUnlocked(CrcString const & skillName)
{
	return isSkillUnlocked(skillName);
}

void SkillProperty::onSetSkillSlot(int32 const slotIndex, CrcString const & skillName)
{
	// An empty name clears the slot without checks; any other name must pass canAssignToSlot, and
	// setSlot bounds the index.
	if (!skillName.isEmpty() && !canAssignToSlot(skillName))
		return;
	setSlot(slotIndex, skillName);
}
