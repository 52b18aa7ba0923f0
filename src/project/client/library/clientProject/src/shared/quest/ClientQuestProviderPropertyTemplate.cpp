/*
 * Swaps the client's own property into the quest giver template. install rebinds the game
 * library's class name to this class, and createProperty builds a ClientQuestProviderProperty that
 * shares ownership of this template.
 */
#include "shared/quest/ClientQuestProviderPropertyTemplate.h"

#include "shared/quest/ClientQuestProviderProperty.h"

#include "shared/property/ClientPropertyTemplateKind.h"

void ClientQuestProviderPropertyTemplate::install()
{
	ClientPropertyTemplateKind::rebind<ClientQuestProviderPropertyTemplate>(QuestProviderPropertyTemplateNamespace::ms_className);
}

ClientQuestProviderPropertyTemplate::~ClientQuestProviderPropertyTemplate() = default;

// shared_from_this needs this template to be owned by a shared pointer already.
std::shared_ptr<Property> ClientQuestProviderPropertyTemplate::createProperty(Object & owner) const
{
	// Through the property's own allocation, as every property is made.
	return std::shared_ptr<Property>(new ClientQuestProviderProperty(owner, std::static_pointer_cast<ClientQuestProviderPropertyTemplate const>(shared_from_this())));
}
