/*
 * Replaces the game library's bark template binding with this class, so that every bark template
 * made creates the client's bark property.
 */
#include "shared/interaction/ClientBarkPropertyTemplate.h"

#include "shared/interaction/ClientBarkProperty.h"
#include "shared/interaction/ClientPropertyTemplateBinding.h"

void ClientBarkPropertyTemplate::install()
{
	// Rebinds the game library's class name to this kind under the client's own name.
	ClientPropertyTemplateBinding::rebind<ClientBarkPropertyTemplate>(BarkPropertyTemplateNamespace::ms_className, "ClientBarkPropertyTemplate");
}

// The two factories make a default template or one read from a file; the binding uses them.
std::shared_ptr<PropertyTemplate> ClientBarkPropertyTemplate::create()
{
	return std::make_shared<ClientBarkPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> ClientBarkPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientBarkPropertyTemplate>(fileName, reader);
}

ClientBarkPropertyTemplate::~ClientBarkPropertyTemplate() = default;

// The template must already be held by a shared pointer for shared_from_this to work here.
std::shared_ptr<Property> ClientBarkPropertyTemplate::createProperty(Object & owner) const
{
	// Through the property's own allocation, as every property is made.
	std::shared_ptr<BarkPropertyTemplate const> const self = std::static_pointer_cast<BarkPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ClientBarkProperty(owner, self));
}
