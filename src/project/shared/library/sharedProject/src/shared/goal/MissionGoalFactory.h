#ifndef INCLUDED_MissionGoalFactory_H
#define INCLUDED_MissionGoalFactory_H

// Adds the two generated mission goal sequences, "action_goals" and "mission_goals", to the goal
// table at every run of the ProjectInitializeChain, while the shared game configuration
// enables them. Installed after the goal table, so its entry runs after the table's load.
class MissionGoalFactory
{
public:
	// Puts initialize on the ProjectInitializeChain under "MissionGoalFactory".
	static void install();

private:
	static void initialize();
};

#endif
