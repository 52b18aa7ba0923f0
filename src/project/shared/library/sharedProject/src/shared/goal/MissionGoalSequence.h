#ifndef INCLUDED_MissionGoalSequence_H
#define INCLUDED_MissionGoalSequence_H

#include "shared/goal/GoalSequence.h"

#include <unordered_map>

// A goal sequence generated from the missions: one goal per mission, "complete the mission",
// for the missions without a dungeon ("action_goals") or with one ("mission_goals"). The list
// is built from the campaigns on first use; a single goal on the first ask of its id, found
// among the ".mis" files. Answers are kept only for ids that name a mission file, so ids that
// name none (they come from the zone server) never grow the map.
class MissionGoalSequence : public GoalSequence
{
public:
	MissionGoalSequence(CrcString const & name, bool withoutDungeon);
	~MissionGoalSequence() override;

	CrcString const & getName() const override;
	// Scans the campaigns again while no mission qualifies.
	GoalTemplates const & getGoalTemplates() const override;
	std::shared_ptr<GoalTemplate const> getGoalTemplate(uint32 goalId) const override;

	// The mission's goal; empty when the list has no such template or its dungeon rule puts
	// the mission in the other sequence.
	std::shared_ptr<GoalTemplate const> createGoalTemplate(CrcString const & missionName) const;

	size_t getNumberOfMappedGoals() const;

private:
	CrcString m_name;
	bool m_withoutDungeon;
	mutable GoalTemplates m_goals;
	mutable std::unordered_map<uint32, std::shared_ptr<GoalTemplate const>> m_goalMap;
};

#endif
