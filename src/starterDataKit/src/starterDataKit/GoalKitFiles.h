#ifndef INCLUDED_GoalKitFiles_H
#define INCLUDED_GoalKitFiles_H

#include <string>

// The goal files of the starter data kit: a goal table naming the default goal sequence, and
// that sequence of one goal without a task or an action.
namespace GoalKitFiles
{
	char const * const cms_goalTableName = "system/goal_table.xml";
	char const * const cms_defaultGoalSequenceName = "goal/default.gol";

	std::string makeGoalTable();
	std::string makeDefaultGoalSequence();
}

#endif
