/*
 * Makes the client's goal property from the goal template, once install has moved the game
 * library's class name over to this kind.
 */
#include "shared/goal/ClientGoalPropertyTemplate.h"

#include "shared/goal/ClientGoalProperty.h"
#include "shared/property/ClientPropertyTemplateKind.h"

void ClientGoalPropertyTemplate::install()
{
	// Rebinds the existing class name, so templates already named in data produce this client
	// kind.
	ClientPropertyTemplateKind::rebind<ClientGoalPropertyTemplate>(GoalPropertyTemplateNamespace::ms_className);
}

ClientGoalPropertyTemplate::~ClientGoalPropertyTemplate() = default;

std::shared_ptr<Property> ClientGoalPropertyTemplate::createProperty(Object & owner) const
{
	return ClientPropertyTemplateKind::createProperty<ClientGoalProperty>(*this, owner);
}
