#include "shared/core/Crc.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"

#include "MessageTestBytes.h"

#include <gtest/gtest.h>

TEST(AbilityMessagesTest, setAbilityTargetTravelsAsTwoIdsUnderItsWireName)
{
	std::string const bytes = MessageTestBytes::parse("01 00 00 00 EF BE AD DE");
	SetAbilityTargetMessage const sent(1u, 0xDEADBEEFu);
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(sent)), MessageTestBytes::hex(bytes));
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

TEST(AbilityMessagesTest, aListCountBeyondTheBytesLeftKeepsTheEntriesSent)
{
	// Two CRCs where 65535 are promised, and one stored effect where two are.
	std::string const resets = MessageTestBytes::parse("FF FF 01 00 00 00 02 00 00 00");
	MessageReader resetReader("ResetAbilities", resets.data(), resets.size());
	ResetAbilitiesMessage const reset(resetReader);
	EXPECT_FALSE(resetReader.hasFailed());
	EXPECT_EQ(reset.getAbilityNameCrcs().size(), 2u);

	std::string const persisted = MessageTestBytes::parse("04 00 00 00 02 00 0D 0C 0B 0A 3F 80 00 00");
	MessageReader persistedReader("AddPersistedAbilityEffects", persisted.data(), persisted.size());
	AddPersistedAbilityEffectsMessage const effects(persistedReader);
	EXPECT_FALSE(persistedReader.hasFailed());
	EXPECT_EQ(effects.getObjectId(), 4u);
	EXPECT_EQ(effects.getEffects().size(), 1u);
}
