#ifndef INCLUDED_MissionChoiceGoalTask_H
#define INCLUDED_MissionChoiceGoalTask_H

#include "shared/core/Types.h"
#include "shared/goal/GoalTask.h"

#include <memory>

class MissionTemplate;

// MHGT: completing a mission with one of its iteration choices (an index from 0).
//
//   FORM "MHGT" > CHUNK "0000" (mission file name, choice int32)
class MissionChoiceGoalTask : public GoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	MissionChoiceGoalTask();
	explicit MissionChoiceGoalTask(DataFileReadInterface & reader);

	CrcString const & getMission() const;
	int32 getChoice() const;

	Tag getTag() const override;
	// The mission must be in a campaign and the choice an index of its template's choices.
	void validate(CrcString const & sequenceName, CrcString const & goalId) const override;
	void write(DataFileWriteInterface & writer) const override;
	// Offers "0" to the mission's number of choices - 1, from a template cached until the
	// mission changes.
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;

private:
	CrcString m_mission;
	int32 m_choice;
	// The editor's; never written.
	mutable std::shared_ptr<MissionTemplate const> m_missionTemplate;
};

#endif
