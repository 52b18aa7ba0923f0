// Splits the input into frames and decodes each with the login message of its type id (or,
// for an unknown id, the message the id picks), then checks that what was read packs to bytes
// that read back the same.
#include "shared/AccountRecoverResponseMessage.h"
#include "shared/ChooseClusterMessage.h"
#include "shared/ClientInstallIdMessage.h"
#include "shared/ClientVersionMessage_0001.h"
#include "shared/ClientVersionResponseMessage_1_7_1.h"
#include "shared/ConnectToZoneServiceMessage.h"
#include "shared/DeviceInfoMessage_0006.h"
#include "shared/EncryptedAccountRecoverRequestMessage.h"
#include "shared/LoginStatusMessage_1_7_1.h"
#include "shared/PatchServerAddressRequestMessage.h"
#include "shared/PatchServerAddressResponseMessage.h"
#include "shared/RequestAccountCreateMessage_1_7_3.h"
#include "shared/RequestAccountCreateResponseMessage.h"
#include "shared/UserAuthenticateFailureMessage.h"
#include "shared/UserAuthenticateSuccessMessage_0001.h"
#include "shared/UserCredentialsMessage_0002.h"
#include "shared/message/MessageReader.h"

#include "testSupport/FuzzFrameFeeder.h"

#include <cstdint>
#include <memory>

namespace LoginMessageFuzzNamespace
{
	// Pairs a message type's static id with a function that builds that message from a reader, so
	// one table can decode every listed type.
	struct Entry
	{
		uint32 (*getType)();
		std::unique_ptr<MessageBase> (*read)(MessageReader & reader);
	};

	// Whatever the Message reader constructor throws passes straight to the caller.
	template <typename Message>
	std::unique_ptr<MessageBase> readMessage(MessageReader & reader)
	{
		return std::make_unique<Message>(reader);
	}

	template <typename Message>
	Entry entry()
	{
		return Entry{&Message::getStaticType, &readMessage<Message>};
	}

	// Order matters only for unknown ids, which pick an entry by id modulo the entry count.
	Entry const cs_entries[] = {
		entry<ClientVersionMessage_0001>(),
		entry<ClientVersionResponseMessage_1_7_1>(),
		entry<ClientInstallIdMessage>(),
		entry<DeviceInfoMessage_0006>(),
		entry<LoginStatusMessage_1_7_1>(),
		entry<UserCredentialsMessage_0002>(),
		entry<UserAuthenticateSuccessMessage_0001>(),
		entry<UserAuthenticateFailureMessage>(),
		entry<RequestAccountCreateMessage_1_7_3>(),
		entry<RequestAccountCreateResponseMessage>(),
		entry<EncryptedAccountRecoverRequestMessage>(),
		entry<AccountRecoverResponseMessage>(),
		entry<PatchServerAddressRequestMessage>(),
		entry<PatchServerAddressResponseMessage>(),
		entry<ChooseClusterMessage>(),
		entry<ConnectToZoneServiceMessage>(),
	};

	void decode(Entry const & entry, unsigned char const * const payload, uint32_t const length)
	{
		FuzzFrameFeeder::checkMessage(entry.getType(), entry.read, payload, length, true);
	}

	// Known ids decode with their own message. Any other id still runs a reader: with these 16
	// entries, id 35 picks entry 3, DeviceInfoMessage_0006.
	void handleFrame(uint32_t const type, unsigned char const * const payload, uint32_t const length)
	{
		size_t const count = sizeof(cs_entries) / sizeof(cs_entries[0]);
		for (Entry const & entry : cs_entries)
		{
			// getType is asked for each entry in turn, and the first match wins.
			if (entry.getType() == type)
			{
				decode(entry, payload, length);
				return;
			}
		}
		decode(cs_entries[type % count], payload, length);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	// A function-local static runs the install once, on the first input, before any frame is
	// decoded.
	static bool const installed = (FuzzFrameFeeder::installQuietErrorHandler(), true);
	static_cast<void>(installed);
	// feed calls handleFrame once per frame. A return of 0 is what libFuzzer expects for an input
	// it has processed.
	FuzzFrameFeeder::feed(data, size, &LoginMessageFuzzNamespace::handleFrame);
	return 0;
}
