/*
 * Binds the client's template class to the inventory property tag so that templates read from data
 * files build client-side inventory properties. install swaps the tag's binding for one that reads
 * files through createFromFile. It also queues remove on the exit chain, and remove restores the
 * base class's plain binding. Each template is made inside a shared_ptr, which createProperty
 * needs so that it can hand each new ClientInventoryProperty a shared pointer to its template.
 */
#include "shared/inventory/ClientInventoryPropertyTemplate.h"

#include "shared/inventory/ClientInventoryProperty.h"

#include "shared/core/CallChain.h"
#include "shared/property/PropertyTemplateList.h"

void ClientInventoryPropertyTemplate::install()
{
	// The tag's current binding goes first, and the one assigned next takes its place.
	PropertyTemplateList::removeBinding(cms_tag);
	// No default creator is given here, only the file reader, with cms_defaultFileName as the
	// tag's default file.
	PropertyTemplateList::assignExternalPropertyTemplateBinding(cms_tag, InventoryPropertyTemplateNamespace::ms_className, nullptr, createFromFile, CrcString(cms_defaultFileName), false);
	ExitChain::add(remove, "ClientInventoryPropertyTemplate");
}

void ClientInventoryPropertyTemplate::remove()
{
	// At exit the list may already be gone, and then there is nothing to rebind.
	if (!PropertyTemplateList::isInstalled())
		return;
	// The game library's classes again, for its own exit entry, which unbinds the tag: its
	// default file need not exist any more at exit, so the binding is the plain one.
	PropertyTemplateList::removeBinding(cms_tag);
	PropertyTemplateList::assignBinding(cms_tag, InventoryPropertyTemplateNamespace::ms_className, InventoryPropertyTemplate::createDefault, InventoryPropertyTemplate::createFromFile, false);
}

std::shared_ptr<PropertyTemplate> ClientInventoryPropertyTemplate::createFromFile(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientInventoryPropertyTemplate>(fileName, reader);
}

ClientInventoryPropertyTemplate::ClientInventoryPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	InventoryPropertyTemplate(fileName, reader)
{
}

ClientInventoryPropertyTemplate::~ClientInventoryPropertyTemplate() = default;

std::shared_ptr<Property> ClientInventoryPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this requires this template to be owned by a shared_ptr, as createFromFile makes
	// it; otherwise it throws std::bad_weak_ptr.
	std::shared_ptr<InventoryPropertyTemplate const> const self = std::static_pointer_cast<InventoryPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ClientInventoryProperty(owner, self));
}
