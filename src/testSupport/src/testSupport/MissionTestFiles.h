#ifndef INCLUDED_MissionTestFiles_H
#define INCLUDED_MissionTestFiles_H

#include "shared/core/Types.h"

#include "testSupport/DataFileBuilder.h"

#include <string>
#include <utility>
#include <vector>

// Mission templates and the campaigns table laid out by hand, for the tests of mission
// progress and of the campaigns, and for their benchmark.
namespace MissionTestFiles
{
	// The fields the campaign rules read; the rest are fixed.
	struct Mission
	{
		std::string dungeon;
		int32 iterations = 1;
		int32 level = 1;
		std::vector<std::string> requiredMissions;
		bool requiredForCampaign = true;
		int32 actionPointCost = 1;
		// The iteration choices' durations.
		std::vector<int32> choiceSeconds = {300};
	};

	// Version "0011", the choices unnamed.
	inline DataFileBuilder makeMission(Mission const & mission)
	{
		DataFileBuilder tree;
		tree.form("MIST").form("0011").chunk("DATA").str("Name").str("Desc").str("").str("Done").str("story").str("").i8(mission.requiredForCampaign ? 1 : 0)
			.i32(mission.actionPointCost).i32(mission.iterations).i32(10).str(mission.dungeon).str("").str("").end();
		tree.chunk("REQS").i32(mission.level);
		for (std::string const & required : mission.requiredMissions)
			tree.str(required);
		tree.end();
		tree.form("REWD").form("0002").chunk("DATA").i32(0).i32(0).str("").end().end().end();
		tree.form("ACTV").end().form("RCOM").end();
		for (int32 const seconds : mission.choiceSeconds)
		{
			tree.form("CHOI").form("0000").chunk("DATA").str("").i32(seconds).str("").i32(5).end();
			tree.form("REWD").form("0002").chunk("DATA").i32(0).i32(0).str("").end().end().end();
			tree.end().end();
		}
		tree.end().end();
		return tree;
	}

	struct Campaign
	{
		std::string name;
		int32 level = 1;
		std::string requirement;
		std::string uiScene;
		// Per rank, (mission tag, mission) in order.
		std::vector<std::vector<std::pair<std::string, std::string>>> ranks;
	};

	// One record of the mission-progress baselines, little-endian: mission CRC, iterations
	// completed, state, choice index, seconds since the timer started.
	inline std::string makeProgressRecord(uint32 const crc, uint32 const iterations, uint8 const state, uint8 const choice, int64 const elapsed)
	{
		std::string bytes;
		for (int shift = 0; shift < 32; shift += 8)
			bytes += static_cast<char>((crc >> shift) & 0xff);
		for (int shift = 0; shift < 32; shift += 8)
			bytes += static_cast<char>((iterations >> shift) & 0xff);
		bytes += static_cast<char>(state);
		bytes += static_cast<char>(choice);
		for (int shift = 0; shift < 64; shift += 8)
			bytes += static_cast<char>((static_cast<uint64>(elapsed) >> shift) & 0xff);
		return bytes;
	}

	// Form "DCMT", version "0001"; the rank version is a parameter for the fatal cases.
	inline DataFileBuilder makeCampaignTable(std::vector<Campaign> const & campaigns, std::string const & rankVersion = "0001")
	{
		DataFileBuilder tree;
		tree.form("DCMT").form("0001");
		for (Campaign const & campaign : campaigns)
		{
			tree.form("CATM").chunk("NAME").str(campaign.name).end();
			tree.form("RNKS").form("0003").chunk("DATA").i32(campaign.level).str(campaign.requirement).str(campaign.uiScene).end();
			for (auto const & rank : campaign.ranks)
			{
				tree.form("RANK").chunk(rankVersion);
				for (auto const & [tag, mission] : rank)
					tree.str(tag).str(mission);
				tree.end().end();
			}
			tree.end().end().end();
		}
		tree.end().end();
		return tree;
	}
}

#endif
