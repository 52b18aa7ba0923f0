#ifndef INCLUDED_MessageBase_H
#define INCLUDED_MessageBase_H

#include "shared/core/Types.h"

class MessageWriter;

// Every protocol message: a type id, a way to write itself and whether it must travel
// encrypted. Received messages read themselves in a constructor that takes a MessageReader,
// in the same order as pack writes.
class MessageBase
{
public:
	virtual ~MessageBase();
	virtual uint32 getType() const = 0;
	virtual void pack(MessageWriter & writer) const = 0;
	virtual bool isEncrypted() const;

	// The type id of a wire name: its CRC-32C.
	static uint32 calculateType(char const * wireName);
};

// In a message class body: MESSAGE_TYPE("WireName") gives the cached static id that handler
// registration uses and the getType that answers the same value.
#define MESSAGE_TYPE(wireName) \
	public: \
		static uint32 getStaticType() \
		{ \
			static uint32 const type = MessageBase::calculateType(wireName); \
			return type; \
		} \
		uint32 getType() const override { return getStaticType(); } \
	private:

#endif
