#ifndef INCLUDED_ClientMissionProgressPropertyTemplate_H
#define INCLUDED_ClientMissionProgressPropertyTemplate_H

#include "shared/mission/MissionProgressPropertyTemplate.h"

// The mission progress property template as the client binds it under "MISP": the game
// library's data (none), making a ClientMissionProgressProperty.
class ClientMissionProgressPropertyTemplate : public MissionProgressPropertyTemplate
{
public:
	// Binds "MISP" again, under "MissionProgressPropertyTemplate", to this kind; after the game
	// library's set-up.
	static void install();

	using MissionProgressPropertyTemplate::MissionProgressPropertyTemplate;
	~ClientMissionProgressPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;
};

#endif
