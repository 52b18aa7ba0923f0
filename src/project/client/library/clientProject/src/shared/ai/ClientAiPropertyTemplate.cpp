/*
 * Client template for AI creatures. On install it replaces the shared template's file binding for
 * its tag with one whose factory builds this class. Each template fetches the overhead and target
 * pages once, at construction. createProperty hands the template to each new ClientAiProperty as a
 * shared pointer.
 */
#include "shared/ai/ClientAiPropertyTemplate.h"

#include "shared/ai/ClientAiProperty.h"

#include "shared/property/PropertyTemplateList.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

namespace ClientAiPropertyTemplateNamespace
{
	char const * const cs_aiPropertyTemplateClassName = "AiPropertyTemplate";

	std::shared_ptr<UiPage> fetchAiPage(char const * const name)
	{
		// Without the page list, the page stays empty and the overhead skips drawing it.
		return UiPageList::isInstalled() ? UiPageList::fetch(CrcString(name)) : std::shared_ptr<UiPage>();
	}
}

using namespace ClientAiPropertyTemplateNamespace;

char const * const ClientAiPropertyTemplate::cms_overheadPageName = "ui/hud/overhead_ai.uip";
char const * const ClientAiPropertyTemplate::cms_targetPageName = "ui/hud/target.uip";

void ClientAiPropertyTemplate::install()
{
	// Only a binding the shared template made is taken over; its exit step removes the one
	// made here, so that the tag is unbound once.
	Tag const tag = cms_tag;
	if (PropertyTemplateList::getExternalClassNames().count(tag) == 0)
		return;
	PropertyTemplateList::removeBinding(tag);
	PropertyTemplateList::assignExternalPropertyTemplateBinding(tag, cs_aiPropertyTemplateClassName, nullptr, &ClientAiPropertyTemplate::createFromFile, CrcString(AiPropertyTemplate::getDefaultFileName()), false);
}

std::shared_ptr<PropertyTemplate> ClientAiPropertyTemplate::createFromFile(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientAiPropertyTemplate>(fileName, reader);
}

ClientAiPropertyTemplate::ClientAiPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AiPropertyTemplate(fileName, reader),
	m_overheadPage(fetchAiPage(cms_overheadPageName)),
	m_targetPage(fetchAiPage(cms_targetPageName))
{
}

ClientAiPropertyTemplate::~ClientAiPropertyTemplate() = default;

// shared_from_this needs this template to be owned by a shared_ptr, as createFromFile makes it;
// each property keeps that pointer, so the template lives at least as long as its properties.
std::shared_ptr<Property> ClientAiPropertyTemplate::createProperty(Object & owner) const
{
	// Through the property's own allocation, as every property is made.
	std::shared_ptr<ClientAiPropertyTemplate const> const self = std::static_pointer_cast<ClientAiPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ClientAiProperty(owner, self));
}

UiPage * ClientAiPropertyTemplate::getOverheadPage() const
{
	// The raw pointer stays valid only while this template holds its shared_ptr.
	return m_overheadPage.get();
}

UiPage * ClientAiPropertyTemplate::getTargetPage() const
{
	return m_targetPage.get();
}
