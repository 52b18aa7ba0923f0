#include "shared/powerup/PowerupTable.h"

#include "shared/core/CrcString.h"

bool PowerupTable::isPowerupAbilityEffect(CrcString const &)
{
	return false;
}
