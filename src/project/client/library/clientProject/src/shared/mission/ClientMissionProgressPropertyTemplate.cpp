/*
 * Binds the client's mission progress template kind, so that every owner it builds for gets a
 * ClientMissionProgressProperty.
 */
#include "shared/mission/ClientMissionProgressPropertyTemplate.h"

#include "shared/mission/ClientMissionProgressProperty.h"
#include "shared/property/ClientPropertyTemplateKind.h"

void ClientMissionProgressPropertyTemplate::install()
{
	// rebind replaces whatever kind was bound under this class name, so the binding that runs last
	// is the one that holds.
	ClientPropertyTemplateKind::rebind<ClientMissionProgressPropertyTemplate>(MissionProgressPropertyTemplateNamespace::ms_className);
}

ClientMissionProgressPropertyTemplate::~ClientMissionProgressPropertyTemplate() = default;

std::shared_ptr<Property> ClientMissionProgressPropertyTemplate::createProperty(Object & owner) const
{
	return ClientPropertyTemplateKind::createProperty<ClientMissionProgressProperty>(*this, owner);
}
