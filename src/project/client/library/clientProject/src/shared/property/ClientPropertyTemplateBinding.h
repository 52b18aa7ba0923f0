#ifndef INCLUDED_ClientPropertyTemplateBinding_H
#define INCLUDED_ClientPropertyTemplateBinding_H

#include "shared/core/CallChain.h"
#include "shared/property/PropertyTemplateList.h"

// Binds a tag of the game library's property templates again to the client's subclass, which
// keeps the tag, the class name and the form: every template read from then on is the
// client's. The game library's binding, when there is one, is taken off first, and its exit
// step takes the client's off in turn; without one (a test's partial set-up), the client's
// kind puts an exit step of its own under its class name.
namespace ClientPropertyTemplateBinding
{
	template <typename Kind>
	void removeBinding()
	{
		PropertyTemplateList::removeBinding(Kind::cms_tag);
	}

	template <typename Kind>
	void rebind(char const * const className, char const * const clientClassName)
	{
		// A copy: the class constant has no storage of its own.
		Tag const tag = Kind::cms_tag;
		bool const bound = PropertyTemplateList::getClassNames().count(tag) != 0;
		if (bound)
			PropertyTemplateList::removeBinding(tag);
		PropertyTemplateList::assignBinding(tag, className, static_cast<PropertyTemplateList::DefaultCreateFunction>(&Kind::create),
			static_cast<PropertyTemplateList::CreateFunction>(&Kind::create), false);
		if (!bound)
			ExitChain::add(&removeBinding<Kind>, clientClassName);
	}
}

#endif
