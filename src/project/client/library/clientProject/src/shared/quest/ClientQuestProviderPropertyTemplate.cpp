#include "shared/quest/ClientQuestProviderPropertyTemplate.h"

#include "shared/quest/ClientQuestProviderProperty.h"

#include "shared/property/ClientPropertyTemplateBinding.h"

void ClientQuestProviderPropertyTemplate::install()
{
	ClientPropertyTemplateBinding::rebind<ClientQuestProviderPropertyTemplate>(QuestProviderPropertyTemplateNamespace::ms_className, "ClientQuestProviderPropertyTemplate");
}

std::shared_ptr<PropertyTemplate> ClientQuestProviderPropertyTemplate::create()
{
	return std::make_shared<ClientQuestProviderPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> ClientQuestProviderPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientQuestProviderPropertyTemplate>(fileName, reader);
}

ClientQuestProviderPropertyTemplate::~ClientQuestProviderPropertyTemplate() = default;

std::shared_ptr<Property> ClientQuestProviderPropertyTemplate::createProperty(Object & owner) const
{
	// Through the property's own allocation, as every property is made.
	return std::shared_ptr<Property>(new ClientQuestProviderProperty(owner, std::static_pointer_cast<ClientQuestProviderPropertyTemplate const>(shared_from_this())));
}
