/*
 * Replaces the shared "AI_P" binding with one whose file reader builds this subclass. Its
 * createProperty then gives each owner an AiProperty that holds the template.
 */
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
	// Only a binding the shared template made is taken over; its exit step removes the one
	// made here, so that the tag is unbound once.
	Tag const tag = cms_tag;
	// Without an existing external binding there is nothing to take over, and the tag stays
	// unbound here.
	if (PropertyTemplateList::getExternalClassNames().count(tag) == 0)
		return;
	PropertyTemplateList::removeBinding(tag);
	// No default-create function is given. Templates come only from files, with
	// AiPropertyTemplate's default file name as the fallback.
	PropertyTemplateList::assignExternalPropertyTemplateBinding(tag, cs_className, nullptr, &ClientAiPropertyTemplate::createFromFile, CrcString(AiPropertyTemplate::getDefaultFileName()), false);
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
	// shared_from_this works here because createFromFile makes the template with make_shared.
	std::shared_ptr<AiPropertyTemplate const> const self = std::static_pointer_cast<AiPropertyTemplate const>(shared_from_this());
	return std::make_shared<AiProperty>(owner, self);
}
