#ifndef INCLUDED_AiBehaviorTemplateKind_H
#define INCLUDED_AiBehaviorTemplateKind_H

#include "shared/ai/behavior/AiBehaviorTemplate.h"
#include "shared/ai/behavior/AiBehaviorTemplateFactory.h"

#include "shared/core/CallChain.h"

// What every behaviour kind shares, given its tag and class name as the constants cms_tag
// and cms_name: install puts remove on the ExitChain under the class name and registers the
// kind with the factory; remove unregisters it.
//
//   class WanderAiBehaviorTemplate : public AiBehaviorTemplateKind<WanderAiBehaviorTemplate>
template <class Kind>
class AiBehaviorTemplateKind : public AiBehaviorTemplate
{
public:
	static void install()
	{
		ExitChain::add(&remove, Kind::cms_name);
		AiBehaviorTemplateFactory::registerAiBehaviorTemplate(Kind::cms_tag, Kind::cms_name, &AiBehaviorTemplate::defaultCreate<Kind>, &AiBehaviorTemplate::fileCreate<Kind>);
	}

	static void remove()
	{
		AiBehaviorTemplateFactory::unregisterAiBehaviorTemplate(Kind::cms_tag, Kind::cms_name);
	}

	Tag getTag() const override
	{
		return Kind::cms_tag;
	}

	char const * getTypeName() const override
	{
		return Kind::cms_name;
	}
};

#endif
