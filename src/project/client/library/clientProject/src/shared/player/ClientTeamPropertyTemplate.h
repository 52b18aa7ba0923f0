#ifndef INCLUDED_ClientTeamPropertyTemplate_H
#define INCLUDED_ClientTeamPropertyTemplate_H

#include "shared/player/TeamPropertyTemplate.h"

// The team property template as the client binds it under "TEAM": the game library's data
// (none), making a ClientTeamProperty.
class ClientTeamPropertyTemplate : public TeamPropertyTemplate
{
public:
	// Binds "TEAM" again, under "TeamPropertyTemplate", to this kind; after the game library's set-up.
	static void install();

	using TeamPropertyTemplate::TeamPropertyTemplate;
	~ClientTeamPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;
};

#endif
