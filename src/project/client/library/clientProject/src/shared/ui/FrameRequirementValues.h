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

	// The holder's values, read again when it or the frame changed.
	FrameRequirementValues const & of(Object & holder)
	{
		uint32 const now = Os::getFrameNumber();
		if (object != &holder || frame != now)
		{
			object = &holder;
			frame = now;
			ItemTemplate::getRequirementValues(holder, level, statistics);
			className = ItemTemplate::getObjectClass(holder);
		}
		return *this;
	}

	// Whether the holder meets the template's requirements.
	bool meets(ItemTemplate const & itemTemplate, Object & holder)
	{
		of(holder);
		return itemTemplate.meetsRequirements(level, className, statistics);
	}
};

#endif
