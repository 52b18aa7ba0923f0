#ifndef INCLUDED_PlayerBaselines_H
#define INCLUDED_PlayerBaselines_H

#include "testSupport/WireBytes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A player property's baseline block written out by hand, field by field in the order the
// block lays them out; every field has a distinct value by default. Shares no code with the
// property's reader or writer.
struct PlayerBaselines
{
	uint8_t characterId[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
	std::string name = "Aria";
	uint32_t nameColor = 0xff102030u;
	std::string guildName = "Wardens";
	uint32_t guildRank = 0xffffffffu;
	uint32_t level = 4;
	float levelFraction = 0.25f;
	float healthRatio = 0.5f;
	float manaRatio = 0.75f;
	uint32_t cash = 1234;
	uint32_t healthPotions = 5;
	uint32_t manaPotions = 6;
	bool busy = false;
	// deaths, kills, ctfDeaths, ctfGoals, ctfKills, dmDeaths, dmKills, inventorySlots,
	// auctionSlotsInUse, auctionSlotsTotal, actionPoints, actionPointLimit.
	uint32_t counters[12] = {11, 12, 13, 14, 15, 16, 17, 60, 2, 8, 3, 9};
	// Seconds to the next action point.
	int64_t span = 90;
	std::vector<std::pair<uint32_t, int32_t>> avatar = {{1, 10}, {2, -20}};
	uint32_t achievementPoints = 77;
	bool ignoreDamage = true;
	float killContinuity = 2.5f;
	std::vector<uint32_t> flags = {30, 10, 30};
	std::vector<uint32_t> achievements = {500, 400};
	std::vector<uint32_t> titles = {9, 3, 7};
	std::vector<std::pair<uint32_t, int32_t>> options = {{100, 1}, {200, -2}};

	PlayerBaselines();
	std::string bytes() const;
};

#endif
