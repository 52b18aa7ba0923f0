// The game records that travel inside messages, against bytes written out by hand from their
// layouts: the game instance, the lobby's filter and list entry, and the character list entry.
#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/GameInstanceInfo.h"
#include "shared/core/JoinableDungeon.h"
#include "shared/core/JoinableDungeonsFilter.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/player/CharacterListEntry.h"

#include "MessageTestBytes.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace GameRecordsTestNamespace
{
	// The id whose sixteen bytes, in order, are those of ID_A.
	UniqueId idA() { return UniqueId("00112233-4455-6677-8899-aabbccddeeff"); }

	// Padded with spaces so the macro joins neighbouring literals into one hex text.
	#define ID_A " 00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF "
	#define ZERO_ID " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "

	template <typename Record>
	std::string hexOf(Record const & record)
	{
		BufferedMessageWriter writer;
		// Uses the record's own write(), not a message pack, so only the record's bytes are
		// compared.
		record.write(writer);
		return MessageTestBytes::hex(std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize()));
	}

	// Reads the whole of the bytes into a record, which must neither fail nor leave bytes.
	template <typename Record>
	Record readAll(char const * const text)
	{
		std::string const bytes = MessageTestBytes::parse(text);
		MessageReader reader("record", bytes.data(), bytes.size());
		// Default-constructed and then read, so each record read here needs a default constructor.
		Record record;
		record.read(reader);
		EXPECT_FALSE(reader.hasFailed());
		EXPECT_EQ(reader.getBytesRemaining(), 0u);
		return record;
	}
}

using namespace GameRecordsTestNamespace;

TEST(GameInstanceInfo, theDefaultIsOpenToAllAndNotInAGame)
{
	GameInstanceInfo const record;
	// Dungeon id and mission id in 4 bytes each, the 16-byte instance, then the password flag, the
	// level and the open-to-all flag in one byte each: 27 bytes.
	EXPECT_EQ(hexOf(record), MessageTestBytes::hex(MessageTestBytes::parse("00 00 00 00 00 00 00 00" ZERO_ID "00 00 01")));
	EXPECT_TRUE(record.isOpenToAll());
	EXPECT_FALSE(record.isInGame());
	EXPECT_EQ(GameInstanceInfo::cms_default, record);
	EXPECT_EQ(readAll<GameInstanceInfo>("00 00 00 00 00 00 00 00" ZERO_ID "00 00 01"), record);
}

TEST(GameInstanceInfo, readsEveryFieldAndALevelByteOfFFAs255)
{
	// Dungeon 10, mission -2 (FE FF FF FF), the id, password 1, level FF and open-to-all 0.
	char const * const bytes = "0A 00 00 00 FE FF FF FF" ID_A "01 FF 00";
	GameInstanceInfo const record = readAll<GameInstanceInfo>(bytes);
	EXPECT_EQ(record.getDungeonId(), 10);
	EXPECT_EQ(record.getMissionId(), -2);
	EXPECT_EQ(record.getInstanceId(), idA());
	EXPECT_TRUE(record.hasPassword());
	// The level byte reads unsigned, so FF gives 255, not -1.
	EXPECT_EQ(record.getLevel(), 255u);
	EXPECT_FALSE(record.isOpenToAll());
	EXPECT_EQ(hexOf(record), MessageTestBytes::hex(MessageTestBytes::parse(bytes)));
}

TEST(GameInstanceInfo, isInAGameOnlyWithADungeonAndAnInstance)
{
	struct Case
	{
		int32 dungeonId;
		UniqueId instanceId;
		bool inGame;
	};
	// Both the dungeon id and the instance must be non-zero; the last row shows a dungeon of -1
	// counts, and so does an instance whose only set byte is the last.
	Case const cases[] =
	{
		{0, UniqueId(), false},
		{5, UniqueId(), false},
		{0, idA(), false},
		{5, idA(), true},
		// Any non-zero byte of the instance counts.
		{-1, UniqueId("00000000-0000-0000-0000-000000000001"), true},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.dungeonId);
		EXPECT_EQ(GameInstanceInfo(row.dungeonId, 0, row.instanceId, false, 0, true).isInGame(), row.inGame);
	}
}

TEST(JoinableDungeonsFilter, theMaximumLevelIsNeverBelowTheMinimum)
{
	// cms_anyMinimumLevel gives 0. The 17 bytes are an empty string (2), minimum (4), maximum 5
	// (4), an empty string (2), a 4-byte zero and a 1-byte flag.
	JoinableDungeonsFilter const open("", JoinableDungeonsFilter::cms_anyMinimumLevel, 5, "", 0, false);
	EXPECT_EQ(open.getMinimumLevel(), 0u);
	EXPECT_EQ(open.getMaximumLevel(), 5u);
	EXPECT_EQ(hexOf(open), MessageTestBytes::hex(MessageTestBytes::parse("00 00 00 00 00 00 05 00 00 00 00 00 00 00 00 00 00")));

	// A maximum of 5 below a minimum of 10 is raised to 10, as the two 0A words show.
	JoinableDungeonsFilter const raised("Crypt", 10, 5, "Main", 3, true);
	EXPECT_EQ(raised.getMinimumLevel(), 10u);
	EXPECT_EQ(raised.getMaximumLevel(), 10u);
	EXPECT_EQ(hexOf(raised), MessageTestBytes::hex(MessageTestBytes::parse("05 00 'Crypt' 0A 00 00 00 0A 00 00 00 04 00 'Main' 03 00 00 00 01")));

	JoinableDungeonsFilter const unset;
	// An unset filter's maximum is 1000.
	EXPECT_EQ(unset.getMaximumLevel(), 1000u);
}

TEST(JoinableDungeon, carriesItsFieldsInOrder)
{
	// Population 7, ratio 0.75 (as a big-endian float), the further value 9, region -3.
	char const * const bytes = "04 00 'Game' 0A 00 00 00 00 00 00 00" ID_A "00 1E 01 07 00 00 00 3F 40 00 00 09 00 00 00 FD FF FF FF";
	// Level 30 travels as the byte 1E inside the instance's bytes.
	JoinableDungeon const built("Game", GameInstanceInfo(10, 0, idA(), false, 30, true), 7u, 0.75f, 9u, -3);
	EXPECT_EQ(hexOf(built), MessageTestBytes::hex(MessageTestBytes::parse(bytes)));

	JoinableDungeon const read = readAll<JoinableDungeon>(bytes);
	EXPECT_EQ(read, built);
	EXPECT_EQ(read.getName(), "Game");
	EXPECT_EQ(read.getInstance().getLevel(), 30u);
	EXPECT_EQ(read.getPopulation(), 7u);
	EXPECT_EQ(read.getCompletionRatio(), 0.75f);
	EXPECT_EQ(read.getFurtherValue(), 9u);
	EXPECT_EQ(read.getRegion(), -3);
	// A default entry holds the default instance.
	EXPECT_EQ(JoinableDungeon().getInstance(), GameInstanceInfo::cms_default);
}

// ======================================================================

namespace GameRecordsTestNamespace
{
	class CharacterListEntryTest : public ::testing::Test
	{
	protected:
		// Unlike AssetNameTest, no files are written; the lookups rely on the kit's own template.
		void SetUp() override
		{
			SetupSharedEngine::Data data;
			data.installObjectSystems = false;
			m_data.installEngine(data);
			m_errors.clear();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_data;
	};

	// "object/defaultobject.obt", a template of the test kit, has the CRC C3746DD8.
	char const * const cs_knownTemplate = "object/defaultobject.obt";
	// The same CRC as the entry writes it, low byte first.
	#define KNOWN_TEMPLATE_CRC " D8 6D 74 C3 "
}

TEST_F(CharacterListEntryTest, readsItsFieldsAndFindsTheTemplateByItsCrc)
{
	// Fails here if the kit's template changes, before the lookups give confusing results.
	ASSERT_EQ(Crc::calculate(cs_knownTemplate), 0xC3746DD8u);
	// Id, template CRC, a name of length 3, level 0x0C (12), rename cost 0x12C (300).
	char const * const bytes = ID_A KNOWN_TEMPLATE_CRC "03 00 'Ann' 0C 00 00 00 2C 01 00 00";
	CharacterListEntry const entry = readAll<CharacterListEntry>(bytes);
	EXPECT_EQ(entry.getCharacterId(), idA());
	EXPECT_EQ(entry.getObjectTemplateName().getStdString(), cs_knownTemplate);
	EXPECT_EQ(entry.getName(), "Ann");
	EXPECT_EQ(entry.getLevel(), 12u);
	EXPECT_EQ(entry.getRenameCost(), 300u);
	EXPECT_EQ(hexOf(entry), MessageTestBytes::hex(MessageTestBytes::parse(bytes)));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(CharacterListEntryTest, anUnknownTemplateWarnsOnceKeepsTheRestAndWritesCrcZero)
{
	// CRC 0xABCDEF01, low byte first; level FF FF FF FF reads as 0xFFFFFFFF. It is written back
	// with CRC 0.
	CharacterListEntry const entry = readAll<CharacterListEntry>(ID_A "01 EF CD AB 02 00 'Bo' FF FF FF FF 05 00 00 00");
	EXPECT_TRUE(entry.getObjectTemplateName().isEmpty());
	EXPECT_EQ(entry.getCharacterId(), idA());
	EXPECT_EQ(entry.getName(), "Bo");
	EXPECT_EQ(entry.getLevel(), 0xFFFFFFFFu);
	EXPECT_EQ(entry.getRenameCost(), 5u);
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_TRUE(m_errors.hasWarningContaining("Unable to determine asset name for asset crc 0xabcdef01 (object template, CharacterListEntry)"));
	EXPECT_EQ(hexOf(entry), MessageTestBytes::hex(MessageTestBytes::parse(ID_A "00 00 00 00 02 00 'Bo' FF FF FF FF 05 00 00 00")));
}

TEST_F(CharacterListEntryTest, aNameArrivesWithoutControlCharacters)
{
	// A length of 5 covers "A", 0x0A, "n", 0x07, "n"; dropping the two control bytes leaves "Ann".
	// Level 1 and rename cost 0 follow.
	CharacterListEntry const entry = readAll<CharacterListEntry>(ID_A KNOWN_TEMPLATE_CRC "05 00 'A' 0A 'n' 07 'n' 01 00 00 00 00 00 00 00");
	EXPECT_EQ(entry.getName(), "Ann");
}

TEST_F(CharacterListEntryTest, theSessionRenamesAndLevelsAnEntry)
{
	// Built as Ann at level 3; the write shows both setters took effect.
	CharacterListEntry entry(idA(), CrcString(cs_knownTemplate), "Ann", 3, 0);
	entry.setName("Anna");
	entry.setLevel(4);
	EXPECT_EQ(hexOf(entry), MessageTestBytes::hex(MessageTestBytes::parse(ID_A KNOWN_TEMPLATE_CRC "04 00 'Anna' 04 00 00 00 00 00 00 00")));
	EXPECT_TRUE(CharacterListEntry().getObjectTemplateName().isEmpty());
	// Zero id, CRC 0, an empty name (00 00), level 0 and cost 0: 16 + 4 + 2 + 4 + 4 = 30 bytes.
	EXPECT_EQ(hexOf(CharacterListEntry()), MessageTestBytes::hex(MessageTestBytes::parse(ZERO_ID "00 00 00 00 00 00 00 00 00 00 00 00 00 00")));
}
