#ifndef INCLUDED_DataEncoderFactory_H
#define INCLUDED_DataEncoderFactory_H

#include "shared/data/TagBindings.h"

#include <memory>

class DataEncoder;

// Tag to create-from-encoder function: how an editor rebuilds a data-driven kind from its
// editing form.
template <typename T>
class DataEncoderFactory : public TagBindings<std::shared_ptr<T> (*)(DataEncoder const & encoder)>
{
public:
	typedef std::shared_ptr<T> (*CreateFunction)(DataEncoder const & encoder);

	// The name (a literal, not copied) appears in messages.
	DataEncoderFactory(char const * name, bool reportUnknownTags) : TagBindings<CreateFunction>(name, reportUnknownTags) {}

	void bind(Tag const tag, CreateFunction const createFunction)
	{
		FATAL(!createFunction, ("createFunction is null"));
		TagBindings<CreateFunction>::bind(tag, createFunction);
	}

	// Empty for a tag that is not bound, unless the factory reports unknown tags (fatal).
	std::shared_ptr<T> create(Tag const tag, DataEncoder const & encoder) const
	{
		CreateFunction const function = this->find(tag);
		return function ? function(encoder) : std::shared_ptr<T>();
	}
};

#endif
