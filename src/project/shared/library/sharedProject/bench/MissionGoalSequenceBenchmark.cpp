#include "BenchmarkKit.h"

#include "shared/goal/GoalTemplate.h"
#include "shared/goal/MissionGoalSequence.h"

#include "shared/core/CrcString.h"

#include "testSupport/MissionTestFiles.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MissionGoalSequenceBenchmarkNamespace
{
	int const cs_missions = 500;
	int const cs_askedIds = 1000;

	// 500 mission files, every other one with a dungeon, and the two generated sequences; each
	// sequence has been asked once for every mission's id, so 1000 ids are in the goal maps.
	struct Goals
	{
		MissionGoalSequence actions{CrcString("action_goals"), true};
		MissionGoalSequence missions{CrcString("mission_goals"), false};
		std::vector<uint32> ids;
	};

	Goals const & getGoals()
	{
		static Goals const * const goals = [] {
			TestDataKit & kit = getBenchmarkKit();
			installMissionTemplateListOnce();
			Goals * const made = new Goals();
			for (int mission = 0; mission < cs_missions; ++mission)
			{
				std::string const name = "mission/goal_bench_" + std::to_string(mission) + ".mis";
				MissionTestFiles::Mission file;
				file.dungeon = mission % 2 == 0 ? "" : "dungeon/bench.dng";
				kit.writeFile(name, MissionTestFiles::makeMission(file).toIff());
				made->ids.push_back(CrcString(name).getCrc());
			}
			for (uint32 const id : made->ids)
			{
				static_cast<void>(made->actions.getGoalTemplate(id));
				static_cast<void>(made->missions.getGoalTemplate(id));
			}
			return made;
		}();
		return *goals;
	}
}

using namespace MissionGoalSequenceBenchmarkNamespace;

// 1000 look-ups of ids already asked: 500 missions in each of the two sequences.
static void BM_MissionGoalSequenceGetGoalTemplate(benchmark::State & state)
{
	Goals const & goals = getGoals();
	for (auto _ : state)
		for (uint32 const id : goals.ids)
		{
			benchmark::DoNotOptimize(goals.actions.getGoalTemplate(id));
			benchmark::DoNotOptimize(goals.missions.getGoalTemplate(id));
		}
	state.SetItemsProcessed(state.iterations() * cs_askedIds);
}
BENCHMARK(BM_MissionGoalSequenceGetGoalTemplate);

// The reference: the same ids in two std::maps holding the same pointers.
static void BM_MissionGoalSequenceGetGoalTemplateReference(benchmark::State & state)
{
	Goals const & goals = getGoals();
	std::map<uint32, std::shared_ptr<GoalTemplate const>> actions;
	std::map<uint32, std::shared_ptr<GoalTemplate const>> missions;
	for (uint32 const id : goals.ids)
	{
		actions[id] = goals.actions.getGoalTemplate(id);
		missions[id] = goals.missions.getGoalTemplate(id);
	}
	for (auto _ : state)
		for (uint32 const id : goals.ids)
		{
			// A copy, as the sequence answers.
			std::shared_ptr<GoalTemplate const> action = actions.find(id)->second;
			std::shared_ptr<GoalTemplate const> mission = missions.find(id)->second;
			benchmark::DoNotOptimize(action);
			benchmark::DoNotOptimize(mission);
		}
	state.SetItemsProcessed(state.iterations() * cs_askedIds);
}
BENCHMARK(BM_MissionGoalSequenceGetGoalTemplateReference);
