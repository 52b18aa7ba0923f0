#include "shared/interaction/ClientBarkPropertyTemplate.h"

#include "shared/interaction/ClientBarkProperty.h"

#include "shared/property/PropertyTemplateList.h"

void ClientBarkPropertyTemplate::install()
{
	PropertyTemplateList::removeBinding(cms_tag);
	PropertyTemplateList::assignBinding(cms_tag, BarkPropertyTemplateNamespace::ms_className, static_cast<PropertyTemplateList::DefaultCreateFunction>(create),
		static_cast<PropertyTemplateList::CreateFunction>(create), false);
}

std::shared_ptr<PropertyTemplate> ClientBarkPropertyTemplate::create()
{
	return std::make_shared<ClientBarkPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> ClientBarkPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientBarkPropertyTemplate>(fileName, reader);
}

ClientBarkPropertyTemplate::~ClientBarkPropertyTemplate() = default;

std::shared_ptr<Property> ClientBarkPropertyTemplate::createProperty(Object & owner) const
{
	// Through the property's own allocation, as every property is made.
	std::shared_ptr<BarkPropertyTemplate const> const self = std::static_pointer_cast<BarkPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ClientBarkProperty(owner, self));
}
