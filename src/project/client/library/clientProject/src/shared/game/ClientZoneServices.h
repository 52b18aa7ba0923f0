#ifndef INCLUDED_ClientZoneServices_H
#define INCLUDED_ClientZoneServices_H

#include "shared/game/SessionCollaborators.h"

// The client's answers to the zone setup: the player-name property's process-wide settings
// and the carrier object of the shadow blobs. The ability-effect and tutorial slots answer
// empty until their parts fill them. The set-up installs one; the exit chain takes it out.
class ClientZoneServices : public ZoneServices::Implementation
{
public:
	static void install();

	// Stores the colour, the context and the guild icon's size (the two values, width then
	// height) in the player-name property; an empty context clears it.
	void configurePlayerNames(PackedArgb color, std::shared_ptr<LocalEventContext> const & sessionContext, float valueA, float valueB) override;
	// An object that is not yet in any world, whose ShadowBlobsAppearance draws with the
	// shader of that name in the graphics world it joins; empty when no shader has the name.
	std::shared_ptr<Object> createShadowBlob(CrcString const & shaderName) override;

private:
	static void remove();
};

#endif
