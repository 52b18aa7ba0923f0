/*
 * Puts the client's conversation template in the property template list under the game library's
 * tag, so that each conversation template read becomes this subclass and makes the client's
 * conversation property. Reading stays with the inherited constructors; this subclass adds only
 * the factories and the property.
 */
#include "shared/interaction/ClientConversationPropertyTemplate.h"

#include "shared/interaction/ClientConversationProperty.h"

#include "shared/property/PropertyTemplateList.h"

void ClientConversationPropertyTemplate::install()
{
	// Whatever is bound to the tag is cleared first, so the client's binding replaces it; the
	// default file name is passed with the new binding.
	PropertyTemplateList::removeBinding(cms_tag);
	PropertyTemplateList::assignExternalPropertyTemplateBinding(cms_tag, ConversationPropertyTemplateNamespace::ms_className, static_cast<PropertyTemplateList::DefaultCreateFunction>(create),
		static_cast<PropertyTemplateList::CreateFunction>(create), CrcString(cms_defaultFileName), false);
}

std::shared_ptr<PropertyTemplate> ClientConversationPropertyTemplate::create()
{
	return std::make_shared<ClientConversationPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> ClientConversationPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientConversationPropertyTemplate>(fileName, reader);
}

ClientConversationPropertyTemplate::~ClientConversationPropertyTemplate() = default;

std::shared_ptr<Property> ClientConversationPropertyTemplate::createProperty(Object & owner) const
{
	// Through the property's own allocation, as every property is made.
	std::shared_ptr<ConversationPropertyTemplate const> const self = std::static_pointer_cast<ConversationPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ClientConversationProperty(owner, self));
}
