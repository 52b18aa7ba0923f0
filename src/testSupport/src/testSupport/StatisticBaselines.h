#ifndef INCLUDED_StatisticBaselines_H
#define INCLUDED_StatisticBaselines_H

#include "testSupport/WireBytes.h"

#include <cstdint>
#include <string>
#include <vector>

// A statistic property's baseline block written out by hand, field by field in the order the
// block lays them out; every field has a distinct value by default. Shares no code with the
// property's reader or writer.
struct StatisticBaselines
{
	struct Build
	{
		std::string name;
		int32_t strength;
		int32_t dexterity;
		int32_t intelligence;
	};

	int32_t spentStrength = 3;
	int32_t spentDexterity = 2;
	int32_t spentIntelligence = 1;
	int32_t availablePoints = 9;
	// As many as the count says: twelve, or a count of another length.
	std::vector<float> modifiers = {1.0f, 2.0f, 3.0f, 0.5f, 0.25f, 0.125f, 40.0f, 4.0f, 30.0f, 3.0f, 7.0f, 8.0f};
	bool includeBuilds = false;
	// Written only with includeBuilds: one for each build slot of the receiver.
	std::vector<Build> builds;

	std::string bytes() const
	{
		WireBuilder wire;
		wire.u32(static_cast<uint32_t>(spentStrength)).u32(static_cast<uint32_t>(spentDexterity)).u32(static_cast<uint32_t>(spentIntelligence));
		wire.u32(static_cast<uint32_t>(availablePoints));
		wire.u16(static_cast<uint16_t>(modifiers.size()));
		for (float const value : modifiers)
			wire.f32(value);
		wire.u8(includeBuilds ? 1 : 0);
		if (includeBuilds)
			for (Build const & build : builds)
				wire.str(build.name).u32(static_cast<uint32_t>(build.strength)).u32(static_cast<uint32_t>(build.dexterity)).u32(static_cast<uint32_t>(build.intelligence));
		return wire.bytes();
	}
};

#endif
