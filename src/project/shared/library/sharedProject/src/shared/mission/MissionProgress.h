#ifndef INCLUDED_MissionProgress_H
#define INCLUDED_MissionProgress_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/time/Timestamp.h"

#include <memory>

class EventContextOwner;
class MessageReader;
class MissionTemplate;

// Where the player stands in one mission: the zone server's state as the client last heard
// it. States: 0 idle, 1 and 3 waiting on the iteration timer, 2 ready for completion, 4 ready
// for completion but failed. The client never changes a state on its own.
class MissionProgress
{
public:
	// A fresh idle record, its timer starting now.
	MissionProgress(CrcString const & missionTag, std::shared_ptr<MissionTemplate const> const & missionTemplate);
	MissionProgress(CrcString const & missionTag, std::shared_ptr<MissionTemplate const> const & missionTemplate, int32 iterationsCompleted, int32 state,
		int32 iterationChoiceIndex, Timestamp const & timerStart, uint32 lootItemCrc);

	void set(int32 iterationsCompleted, int32 state, int32 iterationChoiceIndex, Timestamp const & timerStart, uint32 lootItemCrc);

	// In line, with the template's counts: mission lists read them for every row's labels.
	CrcString const & getMissionTag() const { return m_missionTag; }
	std::shared_ptr<MissionTemplate const> const & getMissionTemplate() const { return m_missionTemplate; }
	int32 getNumberOfIterationsCompleted() const { return m_iterationsCompleted; }
	int32 getState() const { return m_state; }
	int32 getIterationChoiceIndex() const { return m_iterationChoiceIndex; }
	Timestamp const & getTimerStart() const;
	uint32 getLootItemCrc() const;

	bool hasDungeon() const;
	// Empty without a template.
	CrcString const & getDungeon() const;

	// States 1 and 3.
	bool isWaiting() const;
	// States 2 and 4.
	bool isReadyToComplete() const;
	// The completed iterations reach the template's; never without a template.
	bool isMissionComplete() const;
	// The same, counting a running iteration of state 1, 2 or 4 as done.
	bool isCompleteOrFinishing() const;

	// The player's action points ("GetActionPointsQuery", 0 unanswered) reach the cost.
	bool isActionPointCostAffordable(EventContextOwner & player) const;
	// Idle, unlocked by the campaigns table, and affordable.
	bool canActivate(EventContextOwner & player) const;

	// One record of the mission-progress baselines: mission CRC (uint32), iterations completed
	// (uint32), state (uint8), choice index (uint8), seconds since the timer started (int64).
	// Empty when the CRC names no ".mis" file or the message is cut short; the record's bytes
	// are consumed either way.
	static std::shared_ptr<MissionProgress> unpack(MessageReader & reader);

private:
	CrcString m_missionTag;
	std::shared_ptr<MissionTemplate const> m_missionTemplate;
	int32 m_iterationsCompleted;
	int32 m_state;
	int32 m_iterationChoiceIndex;
	Timestamp m_timerStart;
	uint32 m_lootItemCrc;
};

#endif
