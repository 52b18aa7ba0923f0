/*
 * Checks message typing and dispatch. A type id is the CRC of the wire name, so classes that share
 * a name share an id. Registration keeps the first handler for an id. MessageProcessor::receive
 * runs the handler's validator and hands the payload to handle through a reader named after the
 * handler. It warns about unread bytes or reads past the end, and a typed handler drops a message
 * whose fields could not all be read. ProcessorFixture installs a DefaultMessageProcessor and a
 * connection before each test; TearDown drops the connection and runs the exit chain, which
 * removes the processor.
 */
#include "shared/core/CallChain.h"
#include "shared/message/MessageBase.h"
#include "shared/message/MessageHandler.h"
#include "shared/message/MessageProcessor.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageValidator.h"
#include "shared/message/MessageWriter.h"
#include "shared/network/NetworkConnection.h"
#include "shared/network/TimeSyncRequestMessage.h"
#include "shared/network/TimeSyncResponseMessage.h"

#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

namespace MessageHandlerTestNamespace
{
	// This class and SecondPing share the wire name, and so the type id.
	class FirstPing : public MessageBase
	{
		MESSAGE_TYPE("Ping")
	public:
		void pack(MessageWriter &) const override {}
	};

	class SecondPing : public MessageBase
	{
		MESSAGE_TYPE("Ping")
	public:
		void pack(MessageWriter &) const override {}
	};

	// Reads a fixed number of bytes and remembers what it saw.
	class CountingHandler : public MessageHandler
	{
	public:
		CountingHandler(char const * name, MessageValidator * validator, size_t bytesToRead) :
			MessageHandler(name, validator),
			m_bytesToRead(bytesToRead)
		{
		}

		// Records the call, the bytes available and the reader's name, then reads its fixed
		// amount. Asking for more than was delivered leaves the reader failed.
		void handle(NetworkConnection &, MessageReader & reader) override
		{
			++calls;
			remainingAtStart = reader.getBytesRemaining();
			readerName = reader.getName();
			std::string bytes(m_bytesToRead, '\0');
			reader.read(bytes.data(), bytes.size());
			failed = reader.hasFailed();
		}

		int calls = 0;
		size_t remainingAtStart = 0;
		std::string readerName;
		bool failed = false;

	private:
		size_t const m_bytesToRead;
	};

	// Refuses every message, so handle is never reached.
	class RejectingValidator : public MessageValidator
	{
	public:
		bool validate(NetworkConnection *, MessageReader &) override { return false; }
	};

	// Two uint32 fields, read by the typed handler.
	struct PairMessage
	{
		// Reads the two fields in order. On a short payload the second read fails the reader.
		explicit PairMessage(MessageReader & reader) { reader >> first >> second; }
		uint32 first = 0;
		uint32 second = 0;
	};

	class PairHandler : public TypedMessageHandler<PairMessage>
	{
	public:
		PairHandler(MessageValidator * validator) : TypedMessageHandler<PairMessage>("PairHandler", validator) {}
		// Records only the second field, so a dropped message leaves the list empty.
		void handleMessage(NetworkConnection &, PairMessage const & message) override { acted.push_back(message.second); }
		std::vector<uint32> acted;
	};

	// Always-accepting validator shared by the tests.
	MessageValidatorTrue ms_validator;

	class ProcessorFixture : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Installing twice is fatal, so each test relies on TearDown's exit chain to remove
			// this processor.
			MessageProcessor::install(new DefaultMessageProcessor);
			connection = std::make_shared<NetworkConnection>(settings);
		}

		void TearDown() override
		{
			// The connection is released before the exit chain runs.
			connection.reset();
			ExitChain::run();
		}

		void deliver(MessageHandler & handler, std::string const & payload)
		{
			MessageProcessor::getInstance()->receive(connection, &handler, reinterpret_cast<unsigned char const *>(payload.data()), static_cast<uint32>(payload.size()));
		}

		ScopedThrowingErrorHandler errors;
		NetworkConnection::Settings settings;
		std::shared_ptr<NetworkConnection> connection;
	};
}

using namespace MessageHandlerTestNamespace;

TEST(MessageBase, typeIdsAreTheCrcOfTheWireName)
{
	// 0x0350DD62 is the id written in the frame layout's own example.
	EXPECT_EQ(TimeSyncRequestMessage::getStaticType(), 0x0350DD62u);
	EXPECT_EQ(wireTypeId("TimeSyncRequest"), 0x0350DD62u);
	EXPECT_EQ(TimeSyncResponseMessage::getStaticType(), wireTypeId("TimeSyncResponse"));
	EXPECT_EQ(TimeSyncRequestMessage(5).getType(), TimeSyncRequestMessage::getStaticType());

	// Two classes with one wire name share one id, and so one table entry.
	EXPECT_EQ(FirstPing::getStaticType(), SecondPing::getStaticType());
	// Messages are not encrypted by default.
	EXPECT_FALSE(TimeSyncRequestMessage(1).isEncrypted());
}

TEST(MessageHandler, registrationKeepsTheFirstHandlerOfAnId)
{
	MessageHandlerMap handlers;
	auto const first = std::make_shared<CountingHandler>("First", &ms_validator, 0);
	auto const second = std::make_shared<CountingHandler>("Second", &ms_validator, 0);
	EXPECT_TRUE(MessageHandler::registerHandler(handlers, FirstPing::getStaticType(), first));
	// The id already holds the first handler, so registration returns false and stores nothing;
	// the test's pointer stays the only owner of the second, with use_count 1.
	EXPECT_FALSE(MessageHandler::registerHandler(handlers, SecondPing::getStaticType(), second));
	EXPECT_EQ(MessageHandler::findHandler(handlers, FirstPing::getStaticType()), first.get());
	// An id never registered finds nullptr.
	EXPECT_EQ(MessageHandler::findHandler(handlers, 12345), nullptr);
	EXPECT_EQ(second.use_count(), 1);
}

TEST(MessageHandler, baseAnswersOfTheMiddleOperations)
{
	CountingHandler handler("Base", &ms_validator, 0);
	EXPECT_FALSE(handler.isEncrypted());
	EXPECT_FALSE(handler.namesObjects());
	std::vector<uint32> ids = {7};
	unsigned char const byte = 1;
	MessageReader reader("ids", &byte, 1);
	// The base appendObjectIds leaves the list as it was.
	handler.appendObjectIds(reader, ids);
	EXPECT_EQ(ids, std::vector<uint32>{7});
	EXPECT_STREQ(handler.getName(), "Base");
}

TEST_F(ProcessorFixture, payloadsReachHandlersThroughReadersNamedAfterThem)
{
	CountingHandler empty("EmptyHandler", &ms_validator, 0);
	// An empty payload is still delivered, once, with 0 bytes remaining.
	deliver(empty, "");
	EXPECT_EQ(empty.calls, 1);
	EXPECT_EQ(empty.remainingAtStart, 0u);
	EXPECT_EQ(empty.readerName, "EmptyHandler");
	EXPECT_TRUE(errors.warnings().empty());

	CountingHandler partial("PartialHandler", &ms_validator, 5);
	// Reading 5 of 6 bytes leaves one unread, which draws a warning prefixed with the handler's
	// name.
	deliver(partial, "123456");
	EXPECT_EQ(partial.calls, 1);
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_NE(errors.warnings()[0].find("PartialHandler: Did not read all of message"), std::string::npos);
}

TEST_F(ProcessorFixture, aRejectingValidatorDropsTheMessageWithAnInformation)
{
	RejectingValidator rejecting;
	CountingHandler handler("Rejected", &rejecting, 0);
	// The validator runs before handle; a rejection is logged as an information, not a warning.
	deliver(handler, "abc");
	EXPECT_EQ(handler.calls, 0);
	ASSERT_EQ(errors.informations().size(), 1u);
	EXPECT_NE(errors.informations()[0].find("Rejected: validator rejected message"), std::string::npos);
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(ProcessorFixture, aMessageThatEndsEarlyIsReportedOnceAndNotActedOn)
{
	// The raw handler is told through the reader.
	CountingHandler raw("RawHandler", &ms_validator, 8);
	deliver(raw, "abc");
	EXPECT_TRUE(raw.failed);
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_NE(errors.warnings()[0].find("RawHandler: read past end of message"), std::string::npos);

	// A typed handler drops the message instead of acting on the zeros.
	errors.clear();
	PairHandler typed(&ms_validator);
	// The second u32 needs 4 bytes but only 2 follow, so the read fails and handleMessage is not
	// called.
	deliver(typed, WireBuilder().u32(1).u16(2).bytes());
	EXPECT_TRUE(typed.acted.empty());
	EXPECT_EQ(errors.warnings().size(), 1u);

	errors.clear();
	deliver(typed, WireBuilder().u32(1).u32(2).bytes());
	EXPECT_EQ(typed.acted, std::vector<uint32>{2});
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(MessageProcessor, installsOnceAndIsRemovedByTheExitChain)
{
	ScopedThrowingErrorHandler errors;
	EXPECT_FATAL(MessageProcessor::install(nullptr), "Attempt to assign a null MessageProcessor");
	MessageProcessor::install(new DefaultMessageProcessor);
	EXPECT_NE(MessageProcessor::getInstance(), nullptr);
	DefaultMessageProcessor * const second = new DefaultMessageProcessor;
	// The rejected second instance is not installed, so the test deletes it itself.
	EXPECT_FATAL(MessageProcessor::install(second), "Can't install MessageProcessor twice!");
	delete second;
	ExitChain::run();
	EXPECT_EQ(MessageProcessor::getInstance(), nullptr);
}
