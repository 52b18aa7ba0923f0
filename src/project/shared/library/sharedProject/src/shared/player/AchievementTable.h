#ifndef INCLUDED_AchievementTable_H
#define INCLUDED_AchievementTable_H

#include "shared/core/Types.h"

// The achievement table's client-effect events, by achievement id (the CRC-32C of the
// achievement's name). The table that reads them from the game data installs its
// implementation here; until then no achievement has an effect.
class AchievementTable
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual uint32 getClientEffectEventId(uint32 achievementId) const = 0;
	};

	// Not owned: whoever installs it takes it out again (null) before it dies.
	static void install(Implementation const * implementation);
	// The CRC-32C of the row's client-effect event name; 0 when no row has the id.
	static uint32 getClientEffectEventId(uint32 achievementId);
};

#endif
