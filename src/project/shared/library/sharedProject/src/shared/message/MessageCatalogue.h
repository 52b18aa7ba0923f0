#ifndef INCLUDED_MessageCatalogue_H
#define INCLUDED_MessageCatalogue_H

#include "shared/core/Types.h"

#include <memory>

class MessageBase;
class MessageReader;

// Every message class of the zone and patch catalogue, with its wire name and a way to read it.
// Two classes may share a type id (a request and its answer under one wire name).
class MessageCatalogue
{
public:
	struct Entry
	{
		char const * className;
		char const * wireName;
		uint32 (*getType)();
		std::unique_ptr<MessageBase> (*read)(MessageReader & reader);
	};

	static Entry const * getEntries();
	static size_t getNumberOfEntries();
};

#endif
