/*
 * Checks the ability messages against their exact wire bytes. A target message packs its two ids
 * and is typed by the CRC of its wire name. Lists whose counts outrun the bytes keep what was sent
 * and fail the reader. A cast keeps only the ground position and heading of its transform, with a
 * one-byte charge level. Each message is packed with MessageTestBytes and read back through a
 * MessageReader given its wire name.
 */
#include "shared/core/Crc.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"

#include "MessageTestBytes.h"

#include <gtest/gtest.h>

TEST(AbilityMessagesTest, setAbilityTargetTravelsAsTwoIdsUnderItsWireName)
{
	// Object id 1, then target 0xDEADBEEF, four bytes each with the low byte first, as the pack
	// comparison below checks.
	std::string const bytes = MessageTestBytes::parse("01 00 00 00 EF BE AD DE");
	SetAbilityTargetMessage const sent(1u, 0xDEADBEEFu);
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(sent)), MessageTestBytes::hex(bytes));
	// The message type is the CRC of "SetAbilityTarget", the same wire name the reader below is
	// given.
	EXPECT_EQ(sent.getType(), Crc::calculate("SetAbilityTarget"));
	EXPECT_FALSE(sent.isEncrypted());

	MessageReader reader("SetAbilityTarget", bytes.data(), bytes.size());
	SetAbilityTargetMessage const read(reader);
	EXPECT_FALSE(reader.hasFailed());
	EXPECT_EQ(read.getObjectId(), 1u);
	EXPECT_EQ(read.getTargetId(), 0xDEADBEEFu);

	// A short message reads its missing field as zero.
	MessageReader shortReader("SetAbilityTarget", bytes.data(), 4);
	SetAbilityTargetMessage const truncated(shortReader);
	EXPECT_EQ(truncated.getObjectId(), 1u);
	EXPECT_EQ(truncated.getTargetId(), 0u);
}

TEST(AbilityMessagesTest, aListCountBeyondTheBytesLeftKeepsTheEntriesSentAndFailsTheReader)
{
	// Two CRCs where 65535 are promised, and one stored effect where two are.
	std::string const resets = MessageTestBytes::parse("FF FF 01 00 00 00 02 00 00 00");
	MessageReader resetReader("ResetAbilities", resets.data(), resets.size());
	ResetAbilitiesMessage const reset(resetReader);
	EXPECT_TRUE(resetReader.hasFailed());
	EXPECT_EQ(reset.getAbilityNameCrcs().size(), 2u);

	std::string const persisted = MessageTestBytes::parse("04 00 00 00 02 00 0D 0C 0B 0A 3F 80 00 00");
	MessageReader persistedReader("AddPersistedAbilityEffects", persisted.data(), persisted.size());
	AddPersistedAbilityEffectsMessage const effects(persistedReader);
	EXPECT_TRUE(persistedReader.hasFailed());
	EXPECT_EQ(effects.getObjectId(), 4u);
	EXPECT_EQ(effects.getEffects().size(), 1u);
}

TEST(AbilityMessagesTest, aCastSendsTheGroundPositionAndHeadingOfTheWholeTransform)
{
	struct Case
	{
		char const * what;
		float yaw;
		int level;
		float heading;
		int8 levelRead;
	};
	float const quarter = 1.5707964f;
	// The level is read back as an int8, so 255 becomes -1 and 0x102 keeps only 2.
	Case const cases[] = {
		{"facing +z", 0.0f, 2, 0.0f, 2},
		{"facing +x", quarter, 255, quarter, -1},
		{"a level beyond 8 bits keeps its low byte", 0.0f, 0x102, 0.0f, 2},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.what);
		// The caster stands at height 9, which the wire drops, so the position reads back with y
		// 0.
		Transform transform(Vector(3.0f, 9.0f, -4.0f));
		transform.yaw_l(row.yaw);
		CastAbilityMessage const sent(5u, transform, CrcString("ability/bolt.abt"), row.level);
		EXPECT_EQ(sent.getType(), Crc::calculate("CastAbility"));
		std::string const bytes = MessageTestBytes::pack(sent);
		// Every row packs to 21 bytes, so neither yaw nor level changes the layout.
		ASSERT_EQ(bytes.size(), 21u);
		MessageReader reader("CastAbility", bytes.data(), bytes.size());
		CastAbilityMessage const read(reader);
		EXPECT_FALSE(reader.hasFailed());
		EXPECT_EQ(read.getCasterId(), 5u);
		EXPECT_EQ(read.getCasterTransform().getPosition(), Vector(3.0f, 0.0f, -4.0f));
		// Heading is compared as the theta of the K axis: yaw 0 faces +z at 0, and a quarter turn
		// faces +x at the quarter.
		EXPECT_NEAR(read.getCasterTransform().getAxisK().theta(), row.heading, 1e-6f);
		EXPECT_EQ(read.getAbilityNameCrc(), Crc::calculate("ability/bolt.abt"));
		EXPECT_EQ(read.getChargeLevel(), row.levelRead);
	}
}
