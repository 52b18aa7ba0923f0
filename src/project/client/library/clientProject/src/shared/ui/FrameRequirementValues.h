#ifndef INCLUDED_FrameRequirementValues_H
#define INCLUDED_FrameRequirementValues_H

#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/core/Types.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/player/statistic/StatisticData.h"

class Object;

// What an object's item requirement tests read, read once a frame: the rows of a page test
// every item against the same values.
struct FrameRequirementValues
{
	Object const * object = nullptr;
	uint32 frame = 0;
	int32 level = 0;
	CrcString className;
	StatisticData statistics;

	FrameRequirementValues const & of(Object & of)
	{
		uint32 const now = Os::getFrameNumber();
		if (object != &of || frame != now)
		{
			object = &of;
			frame = now;
			ItemTemplate::getRequirementValues(of, level, statistics);
			className = ItemTemplate::getObjectClass(of);
		}
		return *this;
	}

	bool meets(ItemTemplate const & itemTemplate, Object & of)
	{
		FrameRequirementValues const & values = this->of(of);
		return itemTemplate.meetsRequirements(values.level, values.className, values.statistics);
	}
};

#endif
