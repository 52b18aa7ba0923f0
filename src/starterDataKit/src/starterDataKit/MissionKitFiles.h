#ifndef INCLUDED_MissionKitFiles_H
#define INCLUDED_MissionKitFiles_H

#include <cstdint>
#include <string>

// The mission files of the starter data kit: one mission type, "story", an empty item-reward
// effect table, the mission list's default template "mission/default.mis" of that type in the
// tutorial dungeon with a small reward, the campaign "tutorial" whose one rank holds that
// mission, and another mission in the tutorial dungeon that rewards a little gold and
// experience, "mission/sample_dungeon.mis".
namespace MissionKitFiles
{
	char const * const cms_missionTypeTableName = "system/missiontype_table.xml";
	char const * const cms_itemRewardEffectTableName = "system/mission_item_reward_effect_table.xml";
	char const * const cms_defaultMissionName = "mission/default.mis";
	char const * const cms_missionType = "story";
	// The mission reward of the default mission.
	int32_t const cms_defaultMissionCash = 15;
	int32_t const cms_defaultMissionExperience = 25;
	char const * const cms_campaignTableName = "system/dungeoncategorymissions_table.xml";
	char const * const cms_sampleDungeonMissionName = "mission/sample_dungeon.mis";
	// The mission reward of the sample dungeon's mission.
	int32_t const cms_sampleDungeonMissionCash = 10;
	int32_t const cms_sampleDungeonMissionExperience = 20;

	std::string makeMissionTypeTable();
	std::string makeItemRewardEffectTable();
	std::string makeDefaultMission();
	// The default mission's fields without its dungeon and reward: a mission played outside
	// any dungeon.
	std::string makeMissionWithoutDungeon();
	std::string makeCampaignTable();
	std::string makeSampleDungeonMission();
}

#endif
