/*
 * Tests the login messages' wire formats against byte strings built by hand with WireBuilder. Most
 * cases pack a message, compare the result with the expected bytes, and then read those bytes back
 * through read, which also requires that the reader neither fails nor leaves bytes unread. Further
 * cases cover type ids and encryption flags, device texts scrambled by the shared random
 * generator, statuses clamped or collapsed when out of range, masking of the install id, and a
 * list count larger than its payload.
 */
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
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/random/Random.h"
#include "shared/random/RandomGenerator.h"

#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LoginMessagesTestNamespace
{
	// One id in two forms, text and its sixteen raw bytes, so the expected wire bytes can embed
	// the packed id directly.
	std::string const cs_idText = "00112233-4455-6677-8899-aabbccddeeff";
	std::string const cs_idBytes("\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff", 16);

	// Parses a fresh UniqueId from the text each time, for comparison with what a read message
	// returns.
	UniqueId id()
	{
		return UniqueId(cs_idText);
	}

	// Copies exactly getSize bytes from the writer's buffer, so zero bytes inside the payload
	// survive in the returned string.
	std::string pack(MessageBase const & message)
	{
		BufferedMessageWriter writer;
		message.pack(writer);
		return std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
	}

	// Reads a message from bytes and checks that it took all of them and no more.
	template <typename Message>
	Message read(std::string const & bytes)
	{
		// The reader's name "test" is the prefix its warnings carry, as the oversized-list test
		// checks.
		MessageReader reader("test", bytes.data(), bytes.size());
		Message message(reader);
		EXPECT_FALSE(reader.hasFailed());
		// Catches a read that stops short of the end, which the pack comparison alone would not
		// reveal.
		EXPECT_EQ(reader.getBytesRemaining(), 0u);
		return message;
	}

	// A scrambled text as the process-wide generator's seed makes it: the seed, the length,
	// then each byte XORed with the next draw.
	std::string scrambled(std::string const & text, int32 const seed)
	{
		// Builds the expected bytes independently of the message code: a 32-bit seed, a 16-bit
		// length, then the XORed bytes.
		WireBuilder bytes;
		bytes.u32(static_cast<uint32_t>(seed)).u16(static_cast<uint16_t>(text.size()));
		// A new generator per call, so every text is keyed from the same first draw; an empty text
		// still gets its six header bytes.
		RandomGenerator key(seed);
		for (char const c : text)
			bytes.u8(static_cast<uint8_t>(static_cast<uint8_t>(c) ^ key.random(0, 255)));
		return bytes.bytes();
	}

	// Builds the wire form of a parameter or property list: a 16-bit count, then each name and
	// value as strings, with no sorting or removal of duplicates.
	std::string pairs(std::vector<std::pair<std::string, std::string>> const & list)
	{
		WireBuilder bytes;
		bytes.u16(static_cast<uint16_t>(list.size()));
		for (auto const & pair : list)
			bytes.str(pair.first).str(pair.second);
		return bytes.bytes();
	}
}

using namespace LoginMessagesTestNamespace;

TEST(LoginMessages, typeIdsAreTheCrcsOfTheVersionedWireNames)
{
	struct Row
	{
		uint32 type;
		char const * wireName;
		bool encrypted;
	};
	// Several wire names differ from their class names; for example, UserAuthenticateSuccess_0001
	// has no Message suffix. The id must come from the wire name, or peers would not recognise the
	// message.
	Row const rows[] = {
		{ClientVersionMessage_0001::getStaticType(), "ClientVersionMessage_0001", false},
		{ClientVersionResponseMessage_1_7_1::getStaticType(), "ClientVersionResponseMessage_1_7_1", false},
		{ClientInstallIdMessage::getStaticType(), "ClientInstallIdMessage", false},
		{DeviceInfoMessage_0006::getStaticType(), "DeviceInfoMessage_0006", false},
		{LoginStatusMessage_1_7_1::getStaticType(), "LoginStatusMessage_1_7_1", false},
		{UserCredentialsMessage_0002::getStaticType(), "UserCredentialsMessage_0002", true},
		{UserAuthenticateSuccessMessage_0001::getStaticType(), "UserAuthenticateSuccess_0001", false},
		{UserAuthenticateFailureMessage::getStaticType(), "UserAuthenticateFailure", false},
		{RequestAccountCreateMessage_1_7_3::getStaticType(), "RequestAccountCreate_1_7_3", true},
		{RequestAccountCreateResponseMessage::getStaticType(), "RequestAccountCreateResponse", false},
		{EncryptedAccountRecoverRequestMessage::getStaticType(), "EncryptedAccountRecoverRequest", true},
		{AccountRecoverResponseMessage::getStaticType(), "AccountRecoverResponse", false},
		{PatchServerAddressRequestMessage::getStaticType(), "PatchServerAddressRequest", false},
		{PatchServerAddressResponseMessage::getStaticType(), "PatchServerAddressResponse", false},
		{ChooseClusterMessage::getStaticType(), "ChooseCluster", false},
		{ConnectToZoneServiceMessage::getStaticType(), "ConnectToZoneService", false},
	};
	for (Row const & row : rows)
		EXPECT_EQ(row.type, wireTypeId(row.wireName)) << row.wireName;

	// isEncrypted is checked on instances with arbitrary arguments. The credential,
	// account-creation and recovery requests report true, while the version and cluster messages
	// report false.
	EXPECT_FALSE(ClientVersionMessage_0001(id(), 1, 2, 3, 4).isEncrypted());
	EXPECT_TRUE(UserCredentialsMessage_0002(id(), 0, "a", "b", "", 0).isEncrypted());
	EXPECT_TRUE(RequestAccountCreateMessage_1_7_3("e", "f", "l", "p", id(), true).isEncrypted());
	EXPECT_TRUE(EncryptedAccountRecoverRequestMessage("e").isEncrypted());
	EXPECT_FALSE(ChooseClusterMessage("c").isEncrypted());
}

TEST(LoginMessages, clientRequestsPackToTheirHandWrittenBytesAndReadBack)
{
	{
		// -2 is written as 0xFFFFFFFE, its 32-bit two's-complement pattern, and reads back as -2.
		ClientVersionMessage_0001 const message(id(), 0x01020304u, 0xA0B0C0D0u, 62020, -2);
		// The raw id comes first, then four 32-bit fields in constructor order.
		std::string const bytes = WireBuilder().raw(cs_idBytes).u32(0x01020304u).u32(0xA0B0C0D0u).u32(62020).u32(0xFFFFFFFEu).bytes();
		EXPECT_EQ(pack(message), bytes);
		ClientVersionMessage_0001 const back = read<ClientVersionMessage_0001>(bytes);
		EXPECT_EQ(back.getGameId(), id());
		EXPECT_EQ(back.getPlatformCrc(), 0x01020304u);
		EXPECT_EQ(back.getDeviceCrc(), 0xA0B0C0D0u);
		EXPECT_EQ(back.getCodeVersion(), 62020);
		EXPECT_EQ(back.getClientVersion(), -2);
	}
	{
		UserCredentialsMessage_0002 const message(id(), 1, "user", "secret", "token!", 2);
		// The account type and launch reason travel as 32-bit values on either side of the three
		// strings.
		std::string const bytes = WireBuilder().raw(cs_idBytes).u32(1).str("user").str("secret").str("token!").u32(2).bytes();
		EXPECT_EQ(pack(message), bytes);
		UserCredentialsMessage_0002 const back = read<UserCredentialsMessage_0002>(bytes);
		EXPECT_EQ(back.getLoginId(), id());
		EXPECT_EQ(back.getAccountType(), 1);
		EXPECT_EQ(back.getName(), "user");
		EXPECT_EQ(back.getPassword(), "secret");
		EXPECT_EQ(back.getToken(), "token!");
		EXPECT_EQ(back.getLaunchReason(), 2);
	}
	{
		RequestAccountCreateMessage_1_7_3 const message("a@b.c", "Ann", "Bee", "pw", id(), true);
		// Here the id follows the four strings, and the opt-in boolean is the single byte 1.
		std::string const bytes = WireBuilder().str("a@b.c").str("Ann").str("Bee").str("pw").raw(cs_idBytes).u8(1).bytes();
		EXPECT_EQ(pack(message), bytes);
		RequestAccountCreateMessage_1_7_3 const back = read<RequestAccountCreateMessage_1_7_3>(bytes);
		EXPECT_EQ(back.getEmailAddress(), "a@b.c");
		EXPECT_EQ(back.getFirstName(), "Ann");
		EXPECT_EQ(back.getLastName(), "Bee");
		EXPECT_EQ(back.getPassword(), "pw");
		EXPECT_EQ(back.getGameId(), id());
		EXPECT_TRUE(back.getEmailOptIn());
	}
	{
		EncryptedAccountRecoverRequestMessage const message("lost@example.com");
		std::string const bytes = WireBuilder().str("lost@example.com").bytes();
		EXPECT_EQ(pack(message), bytes);
		EXPECT_EQ(read<EncryptedAccountRecoverRequestMessage>(bytes).getEmailAddress(), "lost@example.com");
	}
	{
		// The request has no fields of its own, yet it packs eight zero bytes.
		EXPECT_EQ(pack(PatchServerAddressRequestMessage()), std::string(8, '\0'));
		// Reading consumes eight bytes whatever they hold, because read would flag any bytes left
		// over.
		read<PatchServerAddressRequestMessage>(WireBuilder().u32(5).u32(6).bytes());
	}
	{
		ChooseClusterMessage const message("Europe");
		std::string const bytes = WireBuilder().str("Europe").bytes();
		EXPECT_EQ(pack(message), bytes);
		EXPECT_EQ(read<ChooseClusterMessage>(bytes).getClusterName(), "Europe");
	}
}

TEST(LoginMessages, deviceInfoScramblesEachTextWithTheGeneratorState)
{
	// A fixed seed makes the scrambled bytes reproducible, and the seed read back is the one
	// scrambled is given.
	Random::setSeed(0x12345678);
	int32 const seed = Random::getSeed();
	DeviceInfoMessage_0006::Data data;
	data.installId = 77;
	data.deviceId = "iid:77";
	data.deviceModel = "Desktop";
	data.systemVersion = "6.1";
	data.applicationVersion = "1.7.3";
	data.countryCode = "US";
	data.languageCode = "en";
	data.pushToken = "";
	data.source = "web";
	// The second identifier's empty text still produces a seed and a zero length on the wire.
	data.identifiers = {DeviceIdentifier{0xCAFEF00Du, "abc-123"}, DeviceIdentifier{7, ""}};

	WireBuilder bytes;
	// The install id goes out unscrambled as a plain 32-bit value, followed by the eight texts in
	// field order.
	bytes.u32(77);
	for (char const * text : {"iid:77", "Desktop", "6.1", "1.7.3", "US", "en", "", "web"})
		bytes.raw(scrambled(text, seed));
	// The identifier list is a 16-bit count, then each identifier's 32-bit value and its scrambled
	// text.
	bytes.u16(2).u32(0xCAFEF00Du).raw(scrambled("abc-123", seed)).u32(7).raw(scrambled("", seed));

	EXPECT_EQ(pack(DeviceInfoMessage_0006(data)), bytes.bytes());
	// The texts are not readable on the wire.
	EXPECT_EQ(pack(DeviceInfoMessage_0006(data)).find("Desktop"), std::string::npos);
	// Reading descrambles every text, so the whole Data compares equal to what was packed.
	EXPECT_EQ(read<DeviceInfoMessage_0006>(bytes.bytes()).getData(), data);
}

TEST(LoginMessages, serverRepliesReadFromTheirHandWrittenBytesAndPackBack)
{
	{
		// pack writes 66 as the second word, so this byte string round-trips only because it
		// already holds 66.
		std::string const bytes = WireBuilder().u32(3).u32(66).bytes();
		EXPECT_EQ(read<ClientVersionResponseMessage_1_7_1>(bytes).getStatus(), 3);
		EXPECT_EQ(pack(ClientVersionResponseMessage_1_7_1(3)), bytes);
		// The second value is dropped whatever it holds.
		EXPECT_EQ(read<ClientVersionResponseMessage_1_7_1>(WireBuilder().u32(1).u32(12345).bytes()).getStatus(), 1);
	}
	{
		// The available flag and the status are single bytes, followed by two 32-bit words that
		// pack writes as 0 and 66.
		std::string const bytes = WireBuilder().u8(1).u8(2).u32(0).u32(66).bytes();
		LoginStatusMessage_1_7_1 const back = read<LoginStatusMessage_1_7_1>(bytes);
		EXPECT_TRUE(back.getAvailable());
		EXPECT_EQ(back.getStatus(), 2);
		EXPECT_EQ(pack(LoginStatusMessage_1_7_1(true, 2)), bytes);
	}
	{
		std::vector<std::pair<std::string, std::string>> const list = {{"%TU", "you"}, {"%DI", "3"}};
		// Three reply types share one byte string because their layout is the same: a 32-bit
		// result followed by the parameter list.
		std::string const bytes = WireBuilder().u32(0xDEADBEEFu).raw(pairs(list)).bytes();
		std::vector<ParameterPair> const expected = {{"%TU", "you"}, {"%DI", "3"}};

		UserAuthenticateFailureMessage const failure = read<UserAuthenticateFailureMessage>(bytes);
		EXPECT_EQ(failure.getResult(), 0xDEADBEEFu);
		EXPECT_EQ(failure.getParameters(), expected);
		EXPECT_EQ(pack(failure), bytes);

		RequestAccountCreateResponseMessage const created = read<RequestAccountCreateResponseMessage>(bytes);
		EXPECT_EQ(created.getResult(), 0xDEADBEEFu);
		EXPECT_EQ(created.getParameters(), expected);
		EXPECT_EQ(pack(created), bytes);

		AccountRecoverResponseMessage const recovered = read<AccountRecoverResponseMessage>(bytes);
		EXPECT_EQ(recovered.getResult(), 0xDEADBEEFu);
		EXPECT_EQ(recovered.getParameters(), expected);
		EXPECT_EQ(pack(recovered), bytes);
	}
	{
		// 10.1.2.3:7000 and 192.168.0.1:80, first octet in the most significant byte.
		std::string const bytes = WireBuilder().u16(2).u32(0x0A010203u).u16(7000).u32(0xC0A80001u).u16(80).bytes();
		// Both address replies use this layout: a 16-bit count, then each address as a 32-bit
		// value and a 16-bit port.
		std::vector<NetworkAddress> const expected = {NetworkAddress(0x0A010203u, 7000), NetworkAddress(0xC0A80001u, 80)};
		PatchServerAddressResponseMessage const patch = read<PatchServerAddressResponseMessage>(bytes);
		EXPECT_EQ(patch.getAddresses(), expected);
		EXPECT_EQ(pack(patch), bytes);
		ConnectToZoneServiceMessage const zone = read<ConnectToZoneServiceMessage>(bytes);
		EXPECT_EQ(zone.getAddresses(), expected);
		EXPECT_EQ(pack(zone), bytes);
	}
}

TEST(LoginMessages, authenticationSuccessCarriesFilesAndClusters)
{
	// With empty lists: code version, second, two zero counts around the account id, the flag.
	std::string const empty = WireBuilder().u32(62020).u32(9).u16(0).raw(cs_idBytes).u16(0).u8(0).bytes();
	// 4 + 4 + 2 + 16 + 2 + 1 gives 29 bytes.
	EXPECT_EQ(empty.size(), 29u);
	UserAuthenticateSuccessMessage_0001 const none = read<UserAuthenticateSuccessMessage_0001>(empty);
	EXPECT_EQ(none.getCodeVersion(), 62020);
	EXPECT_EQ(none.getSecond(), 9);
	EXPECT_TRUE(none.getFiles().empty());
	EXPECT_EQ(none.getAccountId(), id());
	EXPECT_TRUE(none.getClusters().empty());
	EXPECT_FALSE(none.getFlag());
	EXPECT_EQ(pack(none), empty);

	WireBuilder bytes;
	bytes.u32(62019).u32(0);
	// Each file record is a string followed by two 32-bit values, and two records follow the count
	// of 2.
	bytes.u16(2).str("system/a.xml").u32(0x11223344u).u32(100).str("ios001.pak").u32(5).u32(0);
	bytes.raw(cs_idBytes);
	bytes.u16(3);
	// Statuses below 0 read as 0 and above 3 as 3; a repeated property name keeps the later value.
	bytes.str("east").u32(0xFFFFFFFEu).raw(pairs({{"lang", "en"}, {"lang", "de"}, {"age", "1"}}));
	// Status 9 is above the range and reads as 3. An empty property list is only its zero count.
	bytes.str("west").u32(9).raw(pairs({}));
	bytes.str("north").u32(2).raw(pairs({{"k", "v"}}));
	bytes.u8(1);

	UserAuthenticateSuccessMessage_0001 const message = read<UserAuthenticateSuccessMessage_0001>(bytes.bytes());
	EXPECT_EQ(message.getCodeVersion(), 62019);
	ASSERT_EQ(message.getFiles().size(), 2u);
	EXPECT_EQ(message.getFiles()[0], (AuthFileRecord{CrcString("system/a.xml"), 0x11223344u, 100}));
	EXPECT_EQ(message.getFiles()[1], (AuthFileRecord{CrcString("ios001.pak"), 5, 0}));
	ASSERT_EQ(message.getClusters().size(), 3u);
	EXPECT_EQ(message.getClusters()[0].name, "east");
	// 0xFFFFFFFE is -2 as an int32, so it is clamped up to 0.
	EXPECT_EQ(message.getClusters()[0].status, 0);
	// The properties land in a map, so the duplicate "lang" keeps "de" and iteration runs by name,
	// which puts "age" first.
	EXPECT_EQ(message.getClusters()[0].properties, (std::map<std::string, std::string>{{"age", "1"}, {"lang", "de"}}));
	EXPECT_EQ(message.getClusters()[1].status, 3);
	EXPECT_TRUE(message.getClusters()[1].properties.empty());
	EXPECT_EQ(message.getClusters()[2].status, 2);
	EXPECT_TRUE(message.getFlag());

	// Packed again, the clusters carry their clamped statuses and their properties in name order.
	WireBuilder repacked;
	repacked.u32(62019).u32(0);
	repacked.u16(2).str("system/a.xml").u32(0x11223344u).u32(100).str("ios001.pak").u32(5).u32(0);
	repacked.raw(cs_idBytes).u16(3);
	// east now carries status 0 and its two properties sorted by name, with the duplicate gone.
	repacked.str("east").u32(0).raw(pairs({{"age", "1"}, {"lang", "de"}}));
	repacked.str("west").u32(3).raw(pairs({}));
	repacked.str("north").u32(2).raw(pairs({{"k", "v"}}));
	repacked.u8(1);
	EXPECT_EQ(pack(message), repacked.bytes());
}

TEST(LoginMessages, loginStatusOutsideItsRangeReadsAsFour)
{
	struct Case
	{
		uint8 byte;
		int32 status;
	};
	// Bytes 0 to 4 read unchanged, while 7, 128 and 255 all collapse to 4.
	Case const cases[] = {{0, 0}, {3, 3}, {4, 4}, {7, 4}, {255, 4}, {128, 4}};
	for (Case const & c : cases)
	{
		// The first byte is the available flag and the second is the status; the trailing words 1
		// and 2 are consumed whatever they hold.
		std::string const bytes = WireBuilder().u8(0).u8(c.byte).u32(1).u32(2).bytes();
		EXPECT_EQ(read<LoginStatusMessage_1_7_1>(bytes).getStatus(), c.status) << int(c.byte);
	}
	// Written, an unknown status is the byte FF.
	EXPECT_EQ(pack(LoginStatusMessage_1_7_1(false, 9)), WireBuilder().u8(0).u8(0xFF).u32(0).u32(66).bytes());
	// A negative status is written the same way as one that is too large.
	EXPECT_EQ(pack(LoginStatusMessage_1_7_1(false, -3)), WireBuilder().u8(0).u8(0xFF).u32(0).u32(66).bytes());
}

TEST(LoginMessages, aMaskedInstallIdReadsBackForAnyTickCount)
{
	// The tick counts include zero, 0x80000000 and the all-ones value, so masking must round-trip
	// at both ends of the range.
	uint32 const ticks[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 123456789u};
	uint32 const ids[] = {0u, 1u, 42u, 0xFFFFFFFFu, 0x80000001u};
	for (uint32 const tick : ticks)
	{
		for (uint32 const installId : ids)
		{
			// Each packed form is 8 bytes; the loop checks only that the id survives for every
			// pairing.
			std::string const bytes = pack(ClientInstallIdMessage(installId, tick));
			ASSERT_EQ(bytes.size(), 8u);
			EXPECT_EQ(read<ClientInstallIdMessage>(bytes).getInstallId(), installId) << tick;
		}
	}
	// The id does not travel in the clear, and another tick count masks it differently.
	std::string const one = pack(ClientInstallIdMessage(42, 1000));
	std::string const other = pack(ClientInstallIdMessage(42, 1001));
	EXPECT_NE(one, other);
	// Bytes 4 to 7 must not hold the id as a plain 32-bit value.
	EXPECT_NE(WireParser(one.substr(4)).u32(), 42u);
	// The one-argument constructor also gives bytes that read back to the same id.
	EXPECT_EQ(read<ClientInstallIdMessage>(pack(ClientInstallIdMessage(31337))).getInstallId(), 31337u);
}

TEST(LoginMessages, anOversizedListCountKeepsTheEntrySentAndTheShortPayloadFailsTheReader)
{
	// Scoped to this test, so the reader's warning can be looked up afterwards.
	ScopedThrowingErrorHandler errors;
	// A file list that claims 60,000 entries in a handful of bytes: the one sent is kept, no
	// other is made, and the cluster list after it reads past the end.
	std::string const bytes = WireBuilder().u32(62020).u32(0).u16(60000).str("x").u32(1).u32(2).bytes();
	// The reader is built directly rather than through read, because this read is expected to
	// fail.
	MessageReader reader("test", bytes.data(), bytes.size());
	UserAuthenticateSuccessMessage_0001 const message(reader);
	EXPECT_TRUE(reader.hasFailed());
	// Only the entry actually sent is kept; no placeholders are made for the other claimed
	// entries.
	ASSERT_EQ(message.getFiles().size(), 1u);
	EXPECT_TRUE(message.getClusters().empty());
	EXPECT_TRUE(errors.hasWarningContaining("test: list count 60000 ends with the payload after 1 entries"));
}
