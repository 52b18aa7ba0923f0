#ifndef INCLUDED_RawMessage_H
#define INCLUDED_RawMessage_H

#include "shared/message/MessageBase.h"
#include "shared/message/MessageWriter.h"

#include <string>

// A message of any type id whose payload is the given bytes, for the network tests to send
// what no message class makes.
class RawMessage : public MessageBase
{
public:
	RawMessage(uint32 type, std::string const & payload, bool encrypted = false) : m_type(type), m_payload(payload), m_encrypted(encrypted) {}
	uint32 getType() const override { return m_type; }
	void pack(MessageWriter & writer) const override { writer.write(m_payload.data(), m_payload.size()); }
	bool isEncrypted() const override { return m_encrypted; }

private:
	uint32 const m_type;
	std::string const m_payload;
	bool const m_encrypted;
};

#endif
