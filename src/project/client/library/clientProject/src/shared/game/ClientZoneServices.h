#ifndef INCLUDED_ClientZoneServices_H
#define INCLUDED_ClientZoneServices_H

#include "shared/game/SessionCollaborators.h"

// The client's answers to the zone setup: the player-name property's process-wide settings,
// the carrier object of the shadow blobs, the zone's ability effect and the newbie dungeon's
// tutorial manager. The set-up installs one; the exit chain takes it out.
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
	// The ability effect template of that name, as its list answers it (for a name the data
	// lacks, the list's default).
	std::shared_ptr<void const> fetchAbilityEffect(CrcString const & name) override;
	// A new TutorialManager on the session's context.
	std::shared_ptr<void> createTutorialManager(std::shared_ptr<LocalEventContext> const & sessionContext) override;

private:
	static void remove();
};

#endif
