/*
 * Puts the client's quester template in the template kind's binding under the game library's class
 * name, so every property it makes is the quest log.
 */
#include "shared/quest/ClientQuesterPropertyTemplate.h"

#include "shared/quest/ClientQuesterProperty.h"

#include "shared/property/ClientPropertyTemplateKind.h"

void ClientQuesterPropertyTemplate::install()
{
	ClientPropertyTemplateKind::rebind<ClientQuesterPropertyTemplate>(QuesterPropertyTemplateNamespace::ms_className);
}

ClientQuesterPropertyTemplate::~ClientQuesterPropertyTemplate() = default;

std::shared_ptr<Property> ClientQuesterPropertyTemplate::createProperty(Object & owner) const
{
	return ClientPropertyTemplateKind::createProperty<ClientQuesterProperty>(*this, owner);
}
