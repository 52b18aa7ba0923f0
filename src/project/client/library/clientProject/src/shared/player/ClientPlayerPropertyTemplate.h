#ifndef INCLUDED_ClientPlayerPropertyTemplate_H
#define INCLUDED_ClientPlayerPropertyTemplate_H

#include "shared/player/PlayerPropertyTemplate.h"

// The player property template as the client binds it under "PLAY": it reads what the game
// library's reads and makes a ClientPlayerProperty.
class ClientPlayerPropertyTemplate : public PlayerPropertyTemplate
{
public:
	// Binds "PLAY" again, under "PlayerPropertyTemplate", to this kind; after the game library's set-up.
	static void install();

	using PlayerPropertyTemplate::PlayerPropertyTemplate;
	~ClientPlayerPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;
};

#endif
