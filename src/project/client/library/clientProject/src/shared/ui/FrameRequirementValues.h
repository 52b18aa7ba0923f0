#ifndef INCLUDED_FrameRequirementValues_H
#define INCLUDED_FrameRequirementValues_H

#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/core/Types.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/player/statistic/StatisticData.h"

class Object;

// What an object's item requirement tests read, read once a frame: the rows of a page test
// every item against the same values. The generation changes whenever a reading differs from
// the one before (another holder, level, class or statistic), so that answers made of the
// values may be kept while it stays.
struct FrameRequirementValues
{
	Object const * object = nullptr;
	uint32 frame = 0;
	uint32 generation = 0;
	int32 level = 0;
	CrcString className;
	StatisticData statistics;

	// The holder's values, read again when it or the frame changed.
	FrameRequirementValues const & of(Object & holder)
	{
		uint32 const now = Os::getFrameNumber();
		if (object != &holder || frame != now)
			read(holder, now);
		return *this;
	}

	// Whether the holder meets the template's requirements.
	bool meets(ItemTemplate const & itemTemplate, Object & holder)
	{
		of(holder);
		return itemTemplate.meetsRequirements(level, className, statistics);
	}

private:
	void read(Object & holder, uint32 const now)
	{
		int32 readLevel = 0;
		StatisticData readStatistics;
		ItemTemplate::getRequirementValues(holder, readLevel, readStatistics);
		CrcString const & readClass = ItemTemplate::getObjectClass(holder);
		if (object != &holder || readLevel != level || readClass != className || !isSame(readStatistics, statistics))
		{
			++generation;
			level = readLevel;
			className = readClass;
			statistics = readStatistics;
		}
		object = &holder;
		frame = now;
	}

	// Every statistic, not just those requirements name; NaN is never the same.
	static bool isSame(StatisticData const & a, StatisticData const & b)
	{
		for (int index = 0; index < StatisticData::cms_numberOfStatistics; ++index)
			if (!(a.getStatistic(index) == b.getStatistic(index)))
				return false;
		return true;
	}
};

#endif
