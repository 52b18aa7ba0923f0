#ifndef INCLUDED_ClientPropertyTemplateBinding_H
#define INCLUDED_ClientPropertyTemplateBinding_H

#include "shared/core/CallChain.h"
#include "shared/data/Tag.h"
#include "shared/property/PropertyTemplateList.h"

// The client's subclass of a game-library property template kind, bound to the kind's tag and
// class name in place of the game library's binding, whose exit step then unbinds the tag.
// Where the game library bound none (a partial set-up), the client's own exit step, under its
// own name, does.
namespace ClientPropertyTemplateBinding
{
	template <typename Kind>
	void removeBinding()
	{
		PropertyTemplateList::removeBinding(Kind::cms_tag);
	}

	template <typename Kind>
	void rebind(char const * const className, char const * const ownName)
	{
		// Copied: the map's look-up takes a reference, which the class constant has no home for.
		Tag const tag = Kind::cms_tag;
		bool const bound = PropertyTemplateList::getClassNames().count(tag) != 0;
		if (bound)
			PropertyTemplateList::removeBinding(tag);
		PropertyTemplateList::assignBinding(tag, className, static_cast<PropertyTemplateList::DefaultCreateFunction>(&Kind::create),
			static_cast<PropertyTemplateList::CreateFunction>(&Kind::create), false);
		if (!bound)
			ExitChain::add(&removeBinding<Kind>, ownName);
	}
}

#endif
