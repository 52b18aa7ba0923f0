/*
 * Makes the client's player property template kind create ClientPlayerProperty objects while it
 * reads the same data as the game library's player template.
 */
#include "shared/player/ClientPlayerPropertyTemplate.h"

#include "shared/player/ClientPlayerProperty.h"
#include "shared/property/ClientPropertyTemplateKind.h"

void ClientPlayerPropertyTemplate::install()
{
	// This must run after the game library binds the name, or that binding stays in place.
	ClientPropertyTemplateKind::rebind<ClientPlayerPropertyTemplate>(PlayerPropertyTemplateNamespace::ms_className);
}

ClientPlayerPropertyTemplate::~ClientPlayerPropertyTemplate() = default;

std::shared_ptr<Property> ClientPlayerPropertyTemplate::createProperty(Object & owner) const
{
	return ClientPropertyTemplateKind::createProperty<ClientPlayerProperty>(*this, owner);
}
