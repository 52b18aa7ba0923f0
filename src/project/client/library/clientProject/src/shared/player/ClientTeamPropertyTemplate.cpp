/*
 * Makes the client's team property template kind create ClientTeamProperty objects, which hang
 * team indicators; this install must follow the game library's own binding.
 */
#include "shared/player/ClientTeamPropertyTemplate.h"

#include "shared/player/ClientTeamProperty.h"
#include "shared/property/ClientPropertyTemplateKind.h"

void ClientTeamPropertyTemplate::install()
{
	ClientPropertyTemplateKind::rebind<ClientTeamPropertyTemplate>(TeamPropertyTemplateNamespace::ms_className);
}

ClientTeamPropertyTemplate::~ClientTeamPropertyTemplate() = default;

std::shared_ptr<Property> ClientTeamPropertyTemplate::createProperty(Object & owner) const
{
	return ClientPropertyTemplateKind::createProperty<ClientTeamProperty>(*this, owner);
}
