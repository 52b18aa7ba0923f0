#ifndef INCLUDED_GenericFactory_H
#define INCLUDED_GenericFactory_H

#include "shared/data/TagBindings.h"

#include <memory>

// Tag to default-create function: how editors make a data-driven kind without data.
template <typename T>
class GenericFactory : public TagBindings<std::shared_ptr<T> (*)()>
{
public:
	typedef std::shared_ptr<T> (*CreateFunction)();

	GenericFactory(char const * name, bool reportUnknownTags) : TagBindings<CreateFunction>(name, reportUnknownTags) {}

	// Empty for a tag that is not bound or bound to no function, unless the factory reports
	// unknown tags (fatal).
	std::shared_ptr<T> create(Tag const tag) const
	{
		CreateFunction const function = this->find(tag);
		return function ? function() : std::shared_ptr<T>();
	}
};

#endif
