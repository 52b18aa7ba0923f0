// Messages that name assets by the CRC of their file names find the names among the files the
// file system knows, warn where the game wants to hear of a missing one, and still write back
// the bytes they were read from.
#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/CharacterMessages.h"
#include "shared/message/MessageReader.h"
#include "shared/message/StoreMessages.h"
#include "shared/message/ZoneMessages.h"

#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace AssetNameTestNamespace
{
	// Sixteen bytes of 0x11, written raw wherever a wire layout below carries a 16-byte id; no
	// case reads it back.
	std::string const cs_id(16, '\x11');

	// Lets a case name the CRC of a file that SetUp writes, so it matches the name the lookup
	// should find.
	uint32 crcOf(char const * const name)
	{
		return Crc::calculate(name);
	}

	// Packs into a fresh writer and copies out exactly getSize() bytes, so the result compares
	// byte for byte with the bytes that were read.
	std::string pack(MessageBase const & message)
	{
		BufferedMessageWriter writer;
		message.pack(writer);
		return std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
	}

	// Builds the warning text the lookup is expected to give, with the CRC as eight lowercase hex
	// digits: 0x11223344 with "dungeon template, ZoneSetupMessage" gives "...crc 0x11223344
	// (dungeon template, ZoneSetupMessage)".
	std::string unableWarning(uint32 const crc, char const * const what)
	{
		char text[160];
		snprintf(text, sizeof(text), "Unable to determine asset name for asset crc 0x%08x (%s)", crc, what);
		return text;
	}

	class AssetNameTest : public ::testing::Test
	{
	protected:
		// Writes one file of each kind (.dng, .obt, .vnd) before the engine is installed, so each
		// kind of lookup can find its name. Clearing last drops any warnings raised while
		// installing, so tests count only their own.
		void SetUp() override
		{
			m_data.writeFile("dungeon/crypt.dng", "d");
			m_data.writeFile("object/hero.obt", "o");
			m_data.writeFile("vendor/smith.vnd", "v");
			SetupSharedEngine::Data data;
			data.installObjectSystems = false;
			m_data.installEngine(data);
			m_errors.clear();
		}

		void TearDown() override
		{
			// Runs the exit chain so that what installEngine set up is torn down before the next
			// test installs it again.
			ExitChain::run();
		}

		// Reads the bytes as the message and checks that it packs back to them.
		template <typename Message>
		Message read(char const * const wireName, std::string const & bytes)
		{
			MessageReader reader(wireName, bytes.data(), bytes.size());
			Message message(reader);
			// Uses EXPECT rather than ASSERT, so the message is still returned and the caller's
			// checks still run after a failed read.
			EXPECT_FALSE(reader.hasFailed());
			EXPECT_EQ(pack(message), bytes);
			return message;
		}

		// Declared before m_data, so the handler is built first and destroyed last, outliving the
		// kit.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_data;
	};

	std::string zoneSetupBytes(uint32 const dungeonTemplateCrc)
	{
		// The dungeon template CRC comes first and the player network id 7 second; the fields
		// after cs_id are fixed and are not checked.
		return WireBuilder().u32(dungeonTemplateCrc).u32(7).raw(cs_id).u8(1).u32(0).u16(0).u32(0).u8(0).bytes();
	}
}

using namespace AssetNameTestNamespace;

TEST_F(AssetNameTest, theZoneSetupFindsItsDungeonTemplateOrWarns)
{
	struct Case
	{
		uint32 crc;
		char const * name;
		bool warns;
	};
	// A zero CRC reads as an empty name without a warning, while an unknown CRC reads as an empty
	// name with one warning.
	Case const cases[] =
	{
		{crcOf("dungeon/crypt.dng"), "dungeon/crypt.dng", false},
		// No lookup for 0.
		{0, "", false},
		{0x11223344u, "", true},
		// A known file of another kind is not a dungeon template.
		{crcOf("object/hero.obt"), "", true},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.crc);
		// Cleared per row, so each row's warning count covers only its own read.
		m_errors.clear();
		ZoneSetupMessage const message = read<ZoneSetupMessage>("ZoneSetup", zoneSetupBytes(row.crc));
		EXPECT_EQ(message.getDungeonTemplateName().getStdString(), row.name);
		EXPECT_EQ(message.getPlayerNetworkId(), 7u);
		if (row.warns)
		{
			ASSERT_EQ(m_errors.warnings().size(), 1u);
			EXPECT_TRUE(m_errors.hasWarningContaining(unableWarning(row.crc, "dungeon template, ZoneSetupMessage")));
		}
		else
			EXPECT_TRUE(m_errors.warnings().empty());
	}
}

TEST_F(AssetNameTest, characterListEntriesFindTheirObjectTemplatesOrWarn)
{
	// List value 0, an id and a count of 2, then each entry: id, template CRC, name, level and
	// rename cost. Ann's CRC is known; Bo's is 0xABCDEF01, which no file has.
	std::string const bytes = WireBuilder().u32(0).raw(cs_id).u32(2)
		.raw(cs_id).u32(crcOf("object/hero.obt")).str("Ann").u32(3).u32(0)
		.raw(cs_id).u32(0xABCDEF01u).str("Bo").u32(4).u32(0).bytes();
	// Read by hand rather than through read<>, since these bytes do not pack back to themselves.
	MessageReader reader("CharacterList", bytes.data(), bytes.size());
	CharacterListMessage const message(reader);
	EXPECT_FALSE(reader.hasFailed());
	ASSERT_EQ(message.getCharacters().size(), 2u);
	EXPECT_EQ(message.getCharacters()[0].getObjectTemplateName().getStdString(), "object/hero.obt");
	EXPECT_TRUE(message.getCharacters()[1].getObjectTemplateName().isEmpty());
	EXPECT_EQ(message.getCharacters()[1].getName(), "Bo");
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_TRUE(m_errors.hasWarningContaining(unableWarning(0xABCDEF01u, "object template, CharacterListEntry")));
	// The entry writes the CRC of the name it holds: none for the unknown template.
	std::string const written = WireBuilder().u32(0).raw(cs_id).u32(2)
		.raw(cs_id).u32(crcOf("object/hero.obt")).str("Ann").u32(3).u32(0)
		.raw(cs_id).u32(0).str("Bo").u32(4).u32(0).bytes();
	EXPECT_EQ(pack(message), written);
}

TEST_F(AssetNameTest, theStoreNamesItsVendorAndTheStatusWindowItsObjectWithoutWarnings)
{
	// An unknown vendor CRC leaves the name empty but keeps the CRC, so read<> still sees the
	// packed bytes match the ones read.
	DealOfTheDayResponseMessage const known = read<DealOfTheDayResponseMessage>("DealOfTheDayResponse", WireBuilder().u64(5).u32(crcOf("vendor/smith.vnd")).u32(9).bytes());
	EXPECT_EQ(known.getVendorName().getStdString(), "vendor/smith.vnd");
	DealOfTheDayResponseMessage const unknown = read<DealOfTheDayResponseMessage>("DealOfTheDayResponse", WireBuilder().u64(5).u32(0x0BADF00Du).u32(9).bytes());
	EXPECT_TRUE(unknown.getVendorName().isEmpty());
	EXPECT_EQ(unknown.getVendorCrc(), 0x0BADF00Du);

	struct Case
	{
		uint32 crc;
		char const * name;
		bool dropped;
	};
	// Zero, an unknown CRC and a known file of another kind all give an empty name; only the last
	// two are flagged as unknown. All four rows still pack back to their bytes.
	Case const cases[] =
	{
		{crcOf("object/hero.obt"), "object/hero.obt", false},
		{0, "", false},
		{0x0BADF00Du, "", true},
		{crcOf("vendor/smith.vnd"), "", true},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.crc);
		ShowStatusWindowMessage const message = read<ShowStatusWindowMessage>("ShowStatusWindow", WireBuilder().str("a").str("b").u32(row.crc).u32(1).bytes());
		EXPECT_EQ(message.getObjectTemplateName().getStdString(), row.name);
		EXPECT_EQ(message.isObjectTemplateUnknown(), row.dropped);
	}
	// Unlike the zone setup and the character list, neither of these messages warns about a name
	// it cannot find.
	EXPECT_TRUE(m_errors.warnings().empty());
}
