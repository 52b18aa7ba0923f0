/*
 * Holds one player's progress on one mission as plain fields plus the shared mission template, and
 * derives yes/no answers from the state number and the template's counts. A record is built by a
 * constructor, updated with set when newer values arrive, or built by unpack. unpack reads one
 * baseline record and resolves its mission CRC to a template file. Questions that need the player,
 * such as action points and unlocking, go to queries and to the campaigns table with the object
 * passed in.
 */
#include "shared/mission/MissionProgress.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/message/MissionMessages.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/player/PlayerEvents.h"

#include "shared/file/FileSystem.h"
#include "shared/message/MessageReader.h"

#include <limits>

// Delegates with zero iterations, state 0, choice 0 and loot 0, and starts the timer at
// construction time.
MissionProgress::MissionProgress(CrcString const & missionTag, std::shared_ptr<MissionTemplate const> const & missionTemplate) :
	MissionProgress(missionTag, missionTemplate, 0, 0, 0, Timestamp::now(), 0)
{
}

MissionProgress::MissionProgress(CrcString const & missionTag, std::shared_ptr<MissionTemplate const> const & missionTemplate, int32 const iterationsCompleted,
	int32 const state, int32 const iterationChoiceIndex, Timestamp const & timerStart, uint32 const lootItemCrc) :
	m_missionTag(missionTag),
	m_missionTemplate(missionTemplate),
	m_iterationsCompleted(iterationsCompleted),
	m_state(state),
	m_iterationChoiceIndex(iterationChoiceIndex),
	m_timerStart(timerStart),
	m_lootItemCrc(lootItemCrc)
{
}

// Replaces every progress field at once. The tag and the template stay as built.
void MissionProgress::set(int32 const iterationsCompleted, int32 const state, int32 const iterationChoiceIndex, Timestamp const & timerStart, uint32 const lootItemCrc)
{
	m_iterationsCompleted = iterationsCompleted;
	m_state = state;
	m_iterationChoiceIndex = iterationChoiceIndex;
	m_timerStart = timerStart;
	m_lootItemCrc = lootItemCrc;
}

Timestamp const & MissionProgress::getTimerStart() const { return m_timerStart; }
uint32 MissionProgress::getLootItemCrc() const { return m_lootItemCrc; }

bool MissionProgress::hasDungeon() const
{
	return m_missionTemplate && m_missionTemplate->hasDungeon();
}

CrcString const & MissionProgress::getDungeon() const
{
	// Static, so the returned reference stays valid after the call when there is no template.
	static CrcString const s_none;
	return m_missionTemplate ? m_missionTemplate->getDungeon() : s_none;
}

bool MissionProgress::isWaiting() const
{
	return m_state == 1 || m_state == 3;
}

bool MissionProgress::isReadyToComplete() const
{
	return m_state == 2 || m_state == 4;
}

bool MissionProgress::isMissionComplete() const
{
	// Example: a template of 3 iterations with 3 completed gives true; with 2 completed it gives
	// false.
	return m_missionTemplate && m_iterationsCompleted >= m_missionTemplate->getNumberOfIterations();
}

bool MissionProgress::isCompleteOrFinishing() const
{
	if (!m_missionTemplate)
		return false;
	// Wide, so a count at the top of the range does not wrap when the running one is added.
	int64 const running = (m_state == 1 || m_state == 2 || m_state == 4) ? 1 : 0;
	// Example with 3 iterations and 2 completed: state 2 gives 2 + 1 >= 3, so true. State 3 gives
	// 2 + 0, so false, because a state-3 iteration is not counted.
	return static_cast<int64>(m_iterationsCompleted) + running >= m_missionTemplate->getNumberOfIterations();
}

bool MissionProgress::isActionPointCostAffordable(EventContextOwner & player) const
{
	// The 0 passed to the query is the answer used when nothing answers. An unanswered player
	// therefore affords only a cost of 0 or less.
	return m_missionTemplate && GetActionPointsQuery::ask(player, 0) >= m_missionTemplate->getActionPointCost();
}

bool MissionProgress::canActivate(EventContextOwner & player) const
{
	// State and template are tested first, so the campaigns table is never asked about a missing
	// template.
	if (m_state != 0 || !m_missionTemplate)
		return false;
	// The template's own resource name is used explicitly, because it is the ".mis" file name the
	// table is keyed by.
	if (!DungeonCategoryMissionsTable::isMissionUnlocked(player, m_missionTemplate->FileResource::getName()))
		return false;
	return isActionPointCostAffordable(player);
}

std::shared_ptr<MissionProgress> MissionProgress::unpack(MessageReader & reader)
{
	uint32 missionCrc = 0;
	uint32 iterationsCompleted = 0;
	uint8 state = 0;
	uint8 choiceIndex = 0;
	int64 elapsedSeconds = 0;
	// The fields are read in wire order, and failure is checked once after all five.
	reader >> missionCrc >> iterationsCompleted >> state >> choiceIndex >> elapsedSeconds;
	if (reader.hasFailed())
		return std::shared_ptr<MissionProgress>();

	CrcString name;
	// The CRC is looked up among ".mis" file names. No match gives an empty record.
	if (!FileSystem::findFileNameByCrc(missionCrc, "mis", name))
		return std::shared_ptr<MissionProgress>();
	std::shared_ptr<MissionTemplate const> const missionTemplate = MissionTemplateList::fetch(name);
	if (!missionTemplate)
		return std::shared_ptr<MissionProgress>();

	// The count is unsigned on the wire: held at the top of the signed range, not wrapped.
	int32 const iterations = iterationsCompleted > static_cast<uint32>(std::numeric_limits<int32>::max()) ? std::numeric_limits<int32>::max() : static_cast<int32>(iterationsCompleted);
	// A state number above the highest known state is read as idle (0).
	int32 const readState = state > MissionProgressMessage::cms_highestState ? 0 : state;
	// The timer start is rebuilt as now minus the elapsed seconds: 60 seconds elapsed puts the
	// start one minute before this unpack. The loot CRC is not on the wire, so it is 0. The tag
	// comes from the campaigns table by file name.
	return std::make_shared<MissionProgress>(DungeonCategoryMissionsTable::getMissionTag(name), missionTemplate, iterations, readState, choiceIndex,
		MissionProgressMessage::subtractSaturated(Timestamp::now(), elapsedSeconds), 0);
}
