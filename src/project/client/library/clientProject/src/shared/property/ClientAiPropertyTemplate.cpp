#include "shared/property/ClientAiPropertyTemplate.h"

#include "shared/ai/AiProperty.h"

#include "shared/property/PropertyTemplateList.h"

namespace ClientAiPropertyTemplateNamespace
{
	char const * const cs_className = "AiPropertyTemplate";
}

using namespace ClientAiPropertyTemplateNamespace;

void ClientAiPropertyTemplate::install()
{
	// The shared template's exit step removes the binding taken over here: it is removed once.
	PropertyTemplateList::removeBinding(cms_tag);
	PropertyTemplateList::assignExternalPropertyTemplateBinding(cms_tag, cs_className, nullptr, &ClientAiPropertyTemplate::createFromFile, CrcString(AiPropertyTemplate::getDefaultFileName()), false);
}

std::shared_ptr<PropertyTemplate> ClientAiPropertyTemplate::createFromFile(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientAiPropertyTemplate>(fileName, reader);
}

ClientAiPropertyTemplate::ClientAiPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AiPropertyTemplate(fileName, reader)
{
}

ClientAiPropertyTemplate::~ClientAiPropertyTemplate() = default;

std::shared_ptr<Property> ClientAiPropertyTemplate::createProperty(Object & owner) const
{
	std::shared_ptr<AiPropertyTemplate const> const self = std::static_pointer_cast<AiPropertyTemplate const>(shared_from_this());
	return std::make_shared<AiProperty>(owner, self);
}
