// The client's player property: a character option changed on the client reaches the zone
// server once, as the character, the option and the value; an unchanged value and a value the
// server set go nowhere.
#include "PlayerRecordsTestKit.h"

#include "shared/player/ClientPlayerProperty.h"

using namespace PlayerRecordsTestKitNamespace;

namespace ClientPlayerPropertyTestNamespace
{
	uint32 const cs_rejectGifts = wireTypeId("reject_gifts");
}

using namespace ClientPlayerPropertyTestNamespace;

TEST_F(PlayerRecordsFixture, anOptionChangedOnTheClientReachesTheServerOnceAndOneFromTheServerStays)
{
	Object & hero = createHero();
	ASSERT_TRUE(dynamic_cast<ClientPlayerProperty *>(PlayerProperty::find(hero)));
	static_cast<void>(sent("SetCharacterOption"));

	// A toggle to a new value, with the send flag.
	EXPECT_EQ(heard([&] { SetCharacterOptionEvent::fire(hero, cs_rejectGifts, 1, false, true); }),
		(std::vector<std::string>{"CharacterOptionChanged(reject_gifts,1)", "SetCharacterOption(reject_gifts,1,send)"}));
	EXPECT_EQ(sent("SetCharacterOption"), std::vector<std::string>{optionPayload(cs_heroId, "reject_gifts", 1)});

	// The same value again changes nothing and sends nothing.
	EXPECT_EQ(heard([&] { SetCharacterOptionEvent::fire(hero, cs_rejectGifts, 1, false, true); }), std::vector<std::string>{"SetCharacterOption(reject_gifts,1,send)"});
	EXPECT_EQ(sent("SetCharacterOption"), std::vector<std::string>());

	// The server's own value changes the option and is not sent back.
	EXPECT_EQ(exchange({ZoneFrames::setCharacterOption(cs_heroId, cs_rejectGifts, 0)}),
		(std::vector<std::string>{"CharacterOptionChanged(reject_gifts,0)", "SetCharacterOption(reject_gifts,0)"}));
	EXPECT_EQ(PlayerProperty::find(hero)->getCharacterOption(cs_rejectGifts), 0);
	EXPECT_EQ(sent("SetCharacterOption"), std::vector<std::string>());
}
