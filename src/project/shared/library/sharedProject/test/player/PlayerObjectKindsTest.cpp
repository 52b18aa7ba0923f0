// The player's action and prerequisite kinds on objects with the real player property: the
// ignore-damage action reaches the property, and the class prerequisite compares the class the
// property answers, the empty class included.
#include "PlayerPropertyTestKit.h"

#include "shared/player/PlayerEvents.h"
#include "shared/player/objectAction/CompleteZoneObjectAction.h"
#include "shared/player/objectAction/SetCharacterOptionObjectAction.h"
#include "shared/player/objectAction/SetIgnoreDamageObjectAction.h"
#include "shared/player/objectPrerequisite/PlayerClassObjectPrerequisite.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include "starterDataKit/SampleKitFiles.h"

#include "testSupport/DataFileBuilder.h"

using namespace PlayerPropertyTestKit;

namespace PlayerObjectKindsTestNamespace
{
	// Installs the three actions and the class prerequisite, then runs the initialize chain, so
	// the factories can build every kind the tests read.
	class PlayerObjectKindsTest : public PlayerPropertyTest
	{
	protected:
		void SetUp() override
		{
			PlayerPropertyTest::SetUp();
			SetCharacterOptionObjectAction::install();
			SetIgnoreDamageObjectAction::install();
			CompleteZoneObjectAction::install();
			PlayerClassObjectPrerequisite::install();
			runInitializeChain();
		}

		// Serialises the tree to IFF and has the factory build an action from it. bytes is a local
		// that lives until the factory call returns.
		static std::shared_ptr<ObjectAction const> read(DataFileBuilder const & tree)
		{
			std::string const bytes = tree.toIff();
			return ObjectActionFactory::create(*DataFileReadInterface::openFromMemory("object/actions.iff", bytes.data(), static_cast<int32>(bytes.size())));
		}

		// Builds a "PCLS" form whose "0000" chunk holds the class name, makes a prerequisite from
		// it and checks it against the object.
		static bool satisfied(char const * const className, Object const & object)
		{
			std::string const bytes = DataFileBuilder().form("PCLS").chunk("0000").str(className, "class").end().end().toIff();
			std::shared_ptr<ObjectPrerequisite const> const prerequisite =
				ObjectPrerequisiteFactory::create(*DataFileReadInterface::openFromMemory("object/conditions.iff", bytes.data(), static_cast<int32>(bytes.size())));
			return prerequisite->isSatisfied(object);
		}
	};
}

using namespace PlayerObjectKindsTestNamespace;

TEST_F(PlayerObjectKindsTest, theIgnoreDamageActionSwitchesThePlayersPropertyAndTheOthersChangeNothing)
{
	std::shared_ptr<Object> const hero = makePlayer({"", "", {}});
	// A "SIDO" action whose single signed byte is 1 to ignore damage and 0 to stop.
	auto const action = [](bool const ignore) { return read(DataFileBuilder().form("SIDO").chunk("0000").i8(ignore ? 1 : 0, "IgnoreDamage").end().end()); };
	// The second argument is the answer when nothing replies. Later a true default still gives
	// false, so the player property did answer.
	EXPECT_FALSE(GetIgnoreDamageQuery::ask(*hero, false));
	action(true)->perform(*hero);
	EXPECT_TRUE(GetIgnoreDamageQuery::ask(*hero, false));
	// Setting an option and completing the zone are the zone server's.
	read(DataFileBuilder().form("SCOO").chunk("0000").str("auto_advancement", "key").u32(0, "value").str("", "valueString").i8(0, "useString").end().end())->perform(*hero);
	// This action's chunk is empty.
	read(DataFileBuilder().form("CZOA").chunk("0000").end().end())->perform(*hero);
	EXPECT_TRUE(GetIgnoreDamageQuery::ask(*hero, false));
	action(false)->perform(*hero);
	EXPECT_FALSE(GetIgnoreDamageQuery::ask(*hero, true));

	// Without a player property the event finds nobody.
	Object bare;
	// A bare object has no player property, so the action changes nothing and the query falls back
	// to its default.
	action(true)->perform(bare);
	EXPECT_FALSE(GetIgnoreDamageQuery::ask(bare, false));
}

TEST_F(PlayerObjectKindsTest, theClassPrerequisiteComparesTheCharactersClassAndTheEmptyClassMatchesNoClass)
{
	// The starter kit's creation table makes the sample player a warrior.
	std::shared_ptr<Object> const warrior = makePlayer({"", "", {}}, SampleKitFiles::cms_playerObjectTemplateName);
	// A template the starter kit's creation table does not cover gives this player an empty class.
	std::shared_ptr<Object> const stranger = makePlayer({"", "", {}}, "object/stranger.obt");
	Object bare;
	EXPECT_TRUE(satisfied("warrior", *warrior));
	EXPECT_FALSE(satisfied("mage", *warrior));
	EXPECT_FALSE(satisfied("", *warrior));
	// Classes compare case-sensitively.
	EXPECT_FALSE(satisfied("Warrior", *warrior));
	EXPECT_TRUE(satisfied("", *stranger));
	EXPECT_FALSE(satisfied("warrior", *stranger));
	// An object with no player property counts as the empty class too.
	EXPECT_TRUE(satisfied("", bare));
	EXPECT_FALSE(satisfied("warrior", bare));
}
