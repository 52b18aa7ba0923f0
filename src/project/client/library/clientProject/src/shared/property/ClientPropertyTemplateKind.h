#ifndef INCLUDED_ClientPropertyTemplateKind_H
#define INCLUDED_ClientPropertyTemplateKind_H

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/property/Property.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"

#include <memory>

// What the client's kinds share that stand in for a game library's property template kind:
// the same tag, class name and data, but properties of the client's own class. The client's
// set-up runs after the game library's, takes the tag's binding off and binds it again to the
// client's kind; the game library's exit step still unbinds the tag, so the client's kind
// puts nothing on the exit chain.
namespace ClientPropertyTemplateKind
{
	template <typename Kind>
	std::shared_ptr<PropertyTemplate> createEmpty()
	{
		return std::make_shared<Kind>(CrcString());
	}

	template <typename Kind>
	std::shared_ptr<PropertyTemplate> createFromFile(CrcString const & fileName, DataFileReadInterface & reader)
	{
		return std::make_shared<Kind>(fileName, reader);
	}

	// The game library's binding must be there: a missing one is the list's fatal report.
	template <typename Kind>
	void rebind(char const * const className)
	{
		PropertyTemplateList::removeBinding(Kind::cms_tag);
		PropertyTemplateList::assignBinding(Kind::cms_tag, className, &createEmpty<Kind>, &createFromFile<Kind>, false);
	}

	// A property of the client's class holding the template, taken from its own weak
	// self-reference.
	template <typename ClientProperty>
	std::shared_ptr<Property> createProperty(PropertyTemplate const & propertyTemplate, Object & owner)
	{
		std::shared_ptr<PropertyTemplate const> const self = std::static_pointer_cast<PropertyTemplate const>(propertyTemplate.shared_from_this());
		return std::shared_ptr<Property>(new ClientProperty(owner, self));
	}
}

#endif
