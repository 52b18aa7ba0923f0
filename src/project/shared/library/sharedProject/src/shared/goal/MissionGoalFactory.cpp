/*
 * Queues an initialize step that, only while the shared game configuration enables mission goal
 * sequences, adds two generated sequences to the goal table.
 */
#include "shared/goal/MissionGoalFactory.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/goal/GoalTable.h"
#include "shared/goal/MissionGoalSequence.h"

#include <memory>

void MissionGoalFactory::install()
{
	ProjectInitializeChain::add(initialize, "MissionGoalFactory");
}

void MissionGoalFactory::initialize()
{
	if (!SharedGameConfig::isMissionGoalSequenceEnabled())
		return;
	// The bool is withoutDungeon: "action_goals" takes missions without a dungeon, and
	// "mission_goals" takes those with one.
	GoalTable::addGeneratedGoalSequence(std::make_shared<MissionGoalSequence const>(CrcString("action_goals"), true));
	GoalTable::addGeneratedGoalSequence(std::make_shared<MissionGoalSequence const>(CrcString("mission_goals"), false));
}
