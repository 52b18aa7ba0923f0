/*
 * Client template for behaviour-driven AI. install binds its two create functions to the tag in
 * PropertyTemplateList and adds an exit step that removes the binding. Both constructors let the
 * base read its data and then fetch the overhead, target and engaged pages. createProperty hands
 * the template itself, as a shared pointer, to each new ClientAiBehaviorProperty. The pages are
 * held as const shared pointers and handed out as mutable raw pointers for drawing.
 */
#include "shared/ai/ClientAiBehaviorPropertyTemplate.h"

#include "shared/ai/ClientAiBehaviorProperty.h"
#include "shared/ai/ClientAiPropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

namespace ClientAiBehaviorPropertyTemplateNamespace
{
	std::shared_ptr<UiPage const> fetchAiConstPage(char const * const name)
	{
		// Without the page list every page is an empty pointer, so templates can still be built
		// and the page getters then return null.
		return UiPageList::isInstalled() ? UiPageList::fetchConst(CrcString(name)) : std::shared_ptr<UiPage const>();
	}

	UiPage * drawableAiPage(std::shared_ptr<UiPage const> const & page)
	{
		// Casts away const so drawing code can call the page's non-const render; an empty pointer
		// gives null.
		return const_cast<UiPage *>(page.get());
	}
}

using namespace ClientAiBehaviorPropertyTemplateNamespace;

char const * const ClientAiBehaviorPropertyTemplate::cms_engagedPageName = "ui/hud/engaged.uip";

void ClientAiBehaviorPropertyTemplate::install()
{
	// The casts pick between the two create overloads: the one without arguments becomes the
	// default creator and the reader overload the data-file creator.
	PropertyTemplateList::assignBinding(cms_tag, AiBehaviorPropertyTemplateNamespace::ms_className, static_cast<PropertyTemplateList::DefaultCreateFunction>(create),
		static_cast<PropertyTemplateList::CreateFunction>(create), false);
	ExitChain::add(remove, "ClientAiBehaviorPropertyTemplate");
}

void ClientAiBehaviorPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> ClientAiBehaviorPropertyTemplate::create()
{
	// A default template has an empty file name.
	return std::make_shared<ClientAiBehaviorPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> ClientAiBehaviorPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientAiBehaviorPropertyTemplate>(fileName, reader);
}

ClientAiBehaviorPropertyTemplate::ClientAiBehaviorPropertyTemplate(CrcString const & fileName) :
	AiBehaviorPropertyTemplate(fileName)
{
	// Pages are fetched after the base constructor has run, once per template.
	fetchPages();
}

ClientAiBehaviorPropertyTemplate::ClientAiBehaviorPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AiBehaviorPropertyTemplate(fileName, reader)
{
	fetchPages();
}

ClientAiBehaviorPropertyTemplate::~ClientAiBehaviorPropertyTemplate() = default;

void ClientAiBehaviorPropertyTemplate::fetchPages()
{
	m_overheadPage = fetchAiConstPage(ClientAiPropertyTemplate::cms_overheadPageName);
	m_targetPage = fetchAiConstPage(ClientAiPropertyTemplate::cms_targetPageName);
	m_engagedPage = fetchAiConstPage(cms_engagedPageName);
}

// shared_from_this needs this template to be owned by a shared_ptr already, as the make_shared in
// create ensures; otherwise the call fails.
std::shared_ptr<Property> ClientAiBehaviorPropertyTemplate::createProperty(Object & owner) const
{
	// Through the property's own allocation, as every property is made.
	std::shared_ptr<ClientAiBehaviorPropertyTemplate const> const self = std::static_pointer_cast<ClientAiBehaviorPropertyTemplate const>(shared_from_this());
	// Each property holds the template, which keeps the template and its pages alive as long as
	// any of its properties.
	return std::shared_ptr<Property>(new ClientAiBehaviorProperty(owner, self));
}

UiPage * ClientAiBehaviorPropertyTemplate::getOverheadPage() const
{
	// Null when the page was not fetched.
	return drawableAiPage(m_overheadPage);
}

UiPage * ClientAiBehaviorPropertyTemplate::getTargetPage() const
{
	return drawableAiPage(m_targetPage);
}

UiPage * ClientAiBehaviorPropertyTemplate::getEngagedPage() const
{
	return drawableAiPage(m_engagedPage);
}
