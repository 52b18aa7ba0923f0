#include "shared/quest/ClientQuesterPropertyTemplate.h"

#include "shared/quest/ClientQuesterProperty.h"

#include "shared/property/ClientPropertyTemplateBinding.h"

void ClientQuesterPropertyTemplate::install()
{
	ClientPropertyTemplateBinding::rebind<ClientQuesterPropertyTemplate>(QuesterPropertyTemplateNamespace::ms_className, "ClientQuesterPropertyTemplate");
}

std::shared_ptr<PropertyTemplate> ClientQuesterPropertyTemplate::create()
{
	return std::make_shared<ClientQuesterPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> ClientQuesterPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientQuesterPropertyTemplate>(fileName, reader);
}

ClientQuesterPropertyTemplate::~ClientQuesterPropertyTemplate() = default;

std::shared_ptr<Property> ClientQuesterPropertyTemplate::createProperty(Object & owner) const
{
	// Through the property's own allocation, as every property is made.
	return std::shared_ptr<Property>(new ClientQuesterProperty(owner, std::static_pointer_cast<PropertyTemplate const>(shared_from_this())));
}
