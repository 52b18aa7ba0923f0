#ifndef INCLUDED_WorldTargetingServices_H
#define INCLUDED_WorldTargetingServices_H

#include "shared/game/SessionAccountCollaborators.h"

// What targeting reads, for the game: the "TARP" template's box, whether the player's use
// ability of a "USAP" template is idle ("GetAbilityQuery"), and the game camera's ray and
// radius. A camera out of the world gives no ray and no radius.
class WorldTargetingServices : public TargetingServices::Implementation
{
public:
	// Installed until the ExitChain's "WorldTargetingServices".
	static void install();

	bool getTargetBox(PropertyTemplate const & targetArea, Vector & minimum, Vector & maximum) override;
	bool isUsableAbilityIdle(PropertyTemplate const & usable, Object & player) override;
	Vector reverseProject(Object const & camera, int32 screenX, int32 screenY) override;
	float computeRadius(Object const & camera, Vector const & position_c, float screenUnits) override;

private:
	static void remove();
};

#endif
