// The player's requests that name no object, sent on the session's zone connection and read
// field by field by the loopback server, and the emotes a swipe or a shake sends: one per
// usable group of the emote table that holds the emote, once the session's countdown has run.
#include "SessionTopicsFixture.h"

#include "shared/core/GestureTable.h"

#include "shared/player/EmoteTable.h"
#include "shared/player/PlayerMessages.h"

using namespace SessionTestKitNamespace;

namespace SessionPlayerRequestsTestNamespace
{
	class PlayerRequestsFixture : public SessionTopicsFixture
	{
	protected:
		void SetUp() override
		{
			SessionTopicsFixture::SetUp();
			// The free group, a group the account holds and one it does not; "wave" is in each.
			DataFileBuilder emotes;
			emotes.form("EMOT").form("0000").chunk("FGRP").str("").str("").str("cheer").str("").str("").str("wave").end();
			emotes.chunk("PGRP").str("premium").str("").str("").str("bow").str("").str("").str("wave").end();
			emotes.chunk("PGRP").str("locked").str("").str("").str("wave").end();
			emotes.end().end();
			m_data.writeFile(EmoteTable::cms_fileName, emotes.toIff());
			// A two-finger swipe right waves, one down bows, the shake waves.
			DataFileBuilder gestures;
			gestures.form("GEST").form("0001").chunk("SHAK").i32(0).str("wave").end();
			gestures.chunk("DATA").i32(2).i32(0).i32(0).str("wave").end();
			gestures.chunk("DATA").i32(1).i32(2).i32(0).str("bow").end();
			gestures.chunk("DATA").i32(3).i32(0).i32(0).str("").end();
			gestures.end().end();
			m_data.writeFile("system/gesture_table.xml", gestures.toIff());
			EmoteTable::install();
			GestureTable::install();
			runProjectInitializeChain();
		}

		// The emote's group and place, as the server reads them.
		std::pair<uint32_t, uint32_t> nextEmote()
		{
			WireFrame const frame = nextFrame();
			EXPECT_EQ(frame.type, wireTypeId("Emote"));
			WireParser fields(frame.payload);
			uint32_t const group = fields.u32();
			uint32_t const emote = fields.u32();
			EXPECT_EQ(fields.remaining(), 0u);
			return {group, emote};
		}

		// The countdown run out, as frames of the world would run it.
		void endCountdown()
		{
			Os::incrementFrameNumber();
			m_model->alterWorld(ClientGameConfig::getCountdownSeconds() + 1.0f);
			ASSERT_TRUE(m_model->isCountdownElapsed());
		}
	};
}

using namespace SessionPlayerRequestsTestNamespace;

TEST_F(SessionTopicsFixture, theRequestsWithoutAnObjectTravelFieldByField)
{
	makeSession();
	connect();
	ZoneConnection & connection = *m_model->getZoneConnection();
	connection.send(EmoteMessage(2, 7));
	connection.send(SetTitleDisplayCharacterOptionMessage(Crc::calculate("_guildName")));
	connection.send(UseHealthPotionMessage());
	connection.send(UseManaPotionMessage());

	WireFrame frame = nextFrame();
	EXPECT_EQ(frame.type, wireTypeId("Emote"));
	EXPECT_EQ(frame.payload, WireBuilder().u32(2).u32(7).bytes());
	frame = nextFrame();
	EXPECT_EQ(frame.type, wireTypeId("SetTitleDisplayCharacterOption"));
	EXPECT_EQ(WireParser(frame.payload).u32(), wireTypeId("_guildName"));
	EXPECT_EQ(frame.payload.size(), 4u);
	for (char const * const potion : {"UseHealthPotion", "UseManaPotion"})
	{
		frame = nextFrame();
		EXPECT_EQ(frame.type, wireTypeId(potion));
		EXPECT_EQ(frame.payload, std::string(8, '\0')) << potion;
	}
}

TEST_F(PlayerRequestsFixture, aShakeSendsTheEmoteOfEachUsableGroupOnceTheCountdownHasRun)
{
	TestDynamicData & model = makeSession();
	connect();
	model.setAccountFlags({Crc::calculate("premium")});
	ASSERT_TRUE(model.isCountdownElapsed());

	// The free group and the premium group; the locked one is skipped.
	GestureTable::performShake(&model);
	EXPECT_EQ(nextEmote(), std::make_pair(0u, 1u));
	EXPECT_EQ(nextEmote(), std::make_pair(1u, 1u));
	// The countdown restarted: nothing within it, and it is not restarted by the attempt.
	EXPECT_FALSE(model.isCountdownElapsed());
	GestureTable::performShake(&model);
	GestureTable::performGesture(1, 2, &model);
	expectNothingSent();

	// A swipe's emote, of the premium group alone.
	endCountdown();
	GestureTable::performGesture(1, 2, &model);
	EXPECT_EQ(nextEmote(), std::make_pair(1u, 0u));

	// A swipe the table lacks, an action without a name or a session without a player does
	// nothing and leaves the countdown alone.
	endCountdown();
	GestureTable::performGesture(1, 0, &model);
	GestureTable::performGesture(3, 0, &model);
	GestureTable::performShake(nullptr);
	m_player.reset();
	fireDestroy(9, false);
	ASSERT_FALSE(model.getPlayer());
	GestureTable::performShake(&model);
	EXPECT_TRUE(model.isCountdownElapsed());
	expectNothingSent();
}
