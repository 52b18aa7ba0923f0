#include "shared/player/AchievementTable.h"

namespace AchievementTableNamespace
{
	AchievementTable::Implementation const * ms_implementation = nullptr;
}

AchievementTable::Implementation::~Implementation() = default;

void AchievementTable::install(Implementation const * const implementation)
{
	AchievementTableNamespace::ms_implementation = implementation;
}

uint32 AchievementTable::getClientEffectEventId(uint32 const achievementId)
{
	return AchievementTableNamespace::ms_implementation ? AchievementTableNamespace::ms_implementation->getClientEffectEventId(achievementId) : 0;
}
