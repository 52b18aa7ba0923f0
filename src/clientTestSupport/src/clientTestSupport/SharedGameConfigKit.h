#ifndef INCLUDED_SharedGameConfigKit_H
#define INCLUDED_SharedGameConfigKit_H

#include "shared/core/Types.h"

#include "testSupport/DataFileBuilder.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class TestDataKit;

// The shared game configuration's file ("system/shared_game_config.xml", form "SHCF",
// version "0044") written by hand from its layout, every value of the "DATA" chunk at its
// default unless the test gives it, with one newbie dungeon; load writes it into a kit and
// runs the configuration's entry of the ProjectInitializeChain, installing the configuration
// first when it is not on the chain (the exit chain then brings the defaults back).
//
//   SharedGameConfigKit config;
//   config.set(SharedGameConfigKit::cms_joinLevelRange, 2);
//   config.load(m_data);
class SharedGameConfigKit
{
public:
	// The numbers of the "DATA" values that tests give (1 to 44 in the chunk's order).
	static int const cms_accountVerificationSupported = 1;
	static int const cms_joinLevelRange = 6;
	// Platinum.
	static int const cms_revivePlatinumCost = 23;
	static int const cms_revengePlatinumCost = 24;
	// Degrees, degrees and a factor.
	static int const cms_turnSlowdownStartAngle = 31;
	static int const cms_turnSlowdownEndAngle = 32;
	static int const cms_turnSlowdownSpeedFactor = 33;

	SharedGameConfigKit();

	// A switch, a whole number or a float (fields 31 and 32 in degrees).
	SharedGameConfigKit & set(int field, double value);
	// A name or a text.
	SharedGameConfigKit & setText(int field, std::string const & text);

	std::vector<std::string> dungeonObjectPropertyTags;
	std::vector<std::string> secondTags;
	std::vector<std::pair<int32, int32>> auctionDurations{{86400, 1000}};
	std::vector<std::string> regions;
	// {key, second name, dungeon name}.
	std::vector<std::array<std::string, 3>> newbieDungeons{{"newbie", "", "dungeon/newbie.dng"}};

	DataFileBuilder build() const;
	void load(TestDataKit const & kit) const;

private:
	struct Value
	{
		// 'b' a switch, 'i' a whole number, 'f' a float, 's' a name or text.
		char type;
		double number;
		std::string text;
	};

	Value & getValue(int field, bool text);

	std::vector<Value> m_values;
};

#endif
