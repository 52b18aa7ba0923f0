// The twenty controller kinds' blocks of the controller table: each read from hand-made bytes
// and written back the same, the older versions two kinds still accept, the fatal unknown
// versions, the editing groups and the warnings of empty settings.
#include "GameNotificationControllersTestKit.h"
#include "GameNotificationKindsTestKit.h"


#include "shared/data/DataEncoder.h"
#include "shared/inventory/ItemRarityTable.h"

#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/StarterDataKit.h"
#include "testSupport/FuzzSeeds.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameNotificationControllerSerializersTestNamespace
{
	// Makes a fresh serializer behind its base type. A table row can then start again with an
	// empty one for every read.
	typedef std::function<std::shared_ptr<GameNotificationControllerSerializer>()> MakeKindSerializer;

	template <class Serializer>
	MakeKindSerializer makeKindSerializer()
	{
		return [] { return std::make_shared<Serializer>(); };
	}

	// Layout is tag > version > SSWA > chunk "0000" holding three labelled strings. The four ends
	// close the chunk and the three forms.
	DataFileBuilder statusKindBlock(std::string const & tag, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form(tag).form(version).form("SSWA").chunk("0000").str("friends", "windowName").str("list", "context").str("object/friend.obt", "objectTemplate").end().end().end().end();
		return tree;
	}

	// Same nesting as the status block, but pageForm (OIWA or SMNA) holds one labelled uiPage
	// string.
	DataFileBuilder pageKindBlock(std::string const & tag, std::string const & version, std::string const & pageForm)
	{
		DataFileBuilder tree;
		tree.form(tag).form(version).form(pageForm).chunk("0000").str("ui/info/page.uip", "uiPage").end().end().end().end();
		return tree;
	}

	// ADVN > version holds a DATA chunk with int32 level 10 and the option string, then an OIWA
	// form. The first statement ends only the DATA chunk, so the OIWA form sits beside it inside
	// the version form.
	DataFileBuilder advancementKindBlock(std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("ADVN").form(version).chunk("DATA").i32(10, "level").str("auto_advance", "characterOption").end();
		tree.form("OIWA").chunk("0000").str("ui/info/page.uip", "uiPage").end().end().end().end();
		return tree;
	}

	// TELN has no version form, only one empty chunk whose tag is given.
	DataFileBuilder tellKindBlock(std::string const & chunkTag = "0000")
	{
		DataFileBuilder tree;
		tree.form("TELN").chunk(chunkTag).end().end();
		return tree;
	}

	// PCHN > version with nothing inside.
	DataFileBuilder platinumKindBlock(std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("PCHN").form(version).end().end();
		return tree;
	}

	// The delay is a signed byte in DATA, followed by status settings whose template is the empty
	// string.
	DataFileBuilder reminderKindBlock(int8 const delay = 7, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("RAGN").form(version).chunk("DATA").i8(delay, "displayDelay (days)").end();
		tree.form("SSWA").chunk("0000").str("register", "windowName").str("trial", "context").str(std::string(), "objectTemplate").end().end().end().end();
		return tree;
	}

	// One labelled string per rarity in DATA. An empty list gives an empty DATA chunk.
	DataFileBuilder rareItemKindBlock(std::vector<std::string> const & rarities = {"epic", "legendary"}, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("RARN").form(version).chunk("DATA");
		for (std::string const & rarity : rarities)
			tree.str(rarity, "rarity");
		tree.end();
		tree.form("SSWA").chunk("0000").str("inventory", "windowName").str("bag", "context").str(std::string(), "objectTemplate").end().end().end().end();
		return tree;
	}

	void readKindBlock(GameNotificationControllerSerializer & serializer, DataFileBuilder const & tree)
	{
		std::string const bytes = tree.toIff();
		// The bytes are read from memory under the name "table".
		serializer.read(*DataFileReadInterface::openFromMemory("table", bytes.data(), static_cast<int32>(bytes.size())));
	}

	// What the serializer writes, read back as the tree expects it.
	std::string writtenKindBlock(GameNotificationControllerSerializer const & serializer, DataFileBuilder const & tree)
	{
		// Writes the serializer into a data file in memory.
		std::string const written = StarterDataKit::makeDataFile([&serializer](DataFileWriteInterface & writer) { serializer.write(writer); });
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("written", written.data(), static_cast<int32>(written.size()));
		// Read back with the tree's layout, so the result compares directly with describe.
		return tree.readBack(*reader);
	}

	// One row per controller kind: its name, a factory for its serializer and its newest hand-made
	// block.
	struct SerializedKind
	{
		char const * name;
		MakeKindSerializer makeSerializer;
		DataFileBuilder block;
	};

	// Twenty rows sorted by name. The starter kit test sorts the created names and compares them
	// with this order. Guild and mission blocks use "0001", the newest they accept.
	std::vector<SerializedKind> allSerializedKinds()
	{
		return {
			{"AchievementAddedGameNotificationController", makeKindSerializer<AchievementAddedGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("ACHN")},
			{"AutoAdvancementGameNotificationController", makeKindSerializer<AutoAdvancementGameNotificationControllerNamespace::ControllerSerializer>(), advancementKindBlock()},
			{"ChatMutedGameNotificationController", makeKindSerializer<ChatMutedGameNotificationControllerNamespace::ControllerSerializer>(), pageKindBlock("MUTN", "0000", "OIWA")},
			{"DailyRewardAvailableGameNotificationController", makeKindSerializer<DailyRewardAvailableGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("DRAN")},
			{"FirstDeathGameNotificationController", makeKindSerializer<FirstDeathGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("FDTN")},
			{"FriendOnlineGameNotificationController", makeKindSerializer<FriendOnlineGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("FOLN")},
			{"GameInvitationGameNotificationController", makeKindSerializer<GameInvitationGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("GAMN")},
			{"GuildInvitationGameNotificationController", makeKindSerializer<GuildInvitationGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("GLDN", "0001")},
			{"MissionReadyForCompletionGameNotificationController", makeKindSerializer<MissionReadyForCompletionGameNotificationControllerNamespace::ControllerSerializer>(), pageKindBlock("MRCN", "0001", "SMNA")},
			{"PendingFriendRequestGameNotificationController", makeKindSerializer<PendingFriendRequestGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("PFRN")},
			{"PlatinumChangedGameNotificationController", makeKindSerializer<PlatinumChangedGameNotificationControllerNamespace::ControllerSerializer>(), platinumKindBlock()},
			{"PurchasedAbilityEffectExpiredGameNotificationController", makeKindSerializer<PurchasedAbilityEffectExpiredGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("PAEN")},
			{"QuestCompletedGameNotificationController", makeKindSerializer<QuestCompletedGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("QCPN")},
			{"QuestGrantedGameNotificationController", makeKindSerializer<QuestGrantedGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("QGRN")},
			{"RareItemGameNotificationController", makeKindSerializer<RareItemGameNotificationControllerNamespace::ControllerSerializer>(), rareItemKindBlock()},
			{"RegisterAccountGameNotificationController", makeKindSerializer<RegisterAccountGameNotificationControllerNamespace::ControllerSerializer>(), reminderKindBlock()},
			{"TellGameNotificationController", makeKindSerializer<TellGameNotificationControllerNamespace::ControllerSerializer>(), tellKindBlock()},
			{"TradeRequestGameNotificationController", makeKindSerializer<TradeRequestGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("TRQN")},
			{"UnspentAttributePointsGameNotificationController", makeKindSerializer<UnspentAttributePointsGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("UAPN")},
			{"UnspentSkillPointsGameNotificationController", makeKindSerializer<UnspentSkillPointsGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("USPN")},
		};
	}

	class GameNotificationControllerSerializersTest : public GameNotificationFixture
	{
	protected:
		// The item rarity table of those names, whose choices the rarities' editing list offers.
		void loadRarities(std::vector<std::string> const & names)
		{
			// RART > "0004" holds one RRTY chunk per name. Only the name changes between chunks.
			DataFileBuilder rarities;
			rarities.form("RART").form("0004");
			for (std::string const & name : names)
				rarities.chunk("RRTY").str(name).u32(0xFFFFFFFFu).f32(1.0f).i8(1).f32(1.0f).f32(1.0f).end();
			rarities.end().end();
			// The file is written before install and load, so the table sees exactly these names.
			m_kit.writeFile(ItemRarityTable::cms_fileName, rarities.toIff());
			ItemRarityTable::install();
			ItemRarityTable::load();
		}
	};
}

using namespace GameNotificationControllerSerializersTestNamespace;

TEST_F(GameNotificationControllerSerializersTest, eachKindReadsItsHandMadeBlockAndWritesTheSameBack)
{
	// Loaded first so the rare item kind's editing group, whose choices come from the table, can
	// hold "epic" and "legendary".
	loadRarities({"common", "epic", "legendary"});
	for (SerializedKind const & kind : allSerializedKinds())
	{
		SCOPED_TRACE(kind.name);
		std::shared_ptr<GameNotificationControllerSerializer> const serializer = kind.makeSerializer();
		readKindBlock(*serializer, kind.block);
		// Each kind must write back exactly the block it read.
		EXPECT_EQ(writtenKindBlock(*serializer, kind.block), kind.block.describe());
		// Through the editing groups into a fresh serializer, the same block again.
		DataEncoder encoder;
		serializer->encodeData(encoder);
		std::shared_ptr<GameNotificationControllerSerializer> const decoded = kind.makeSerializer();
		// A fresh serializer filled only from the editing groups must write the same block again.
		decoded->decodeData(encoder);
		EXPECT_EQ(writtenKindBlock(*decoded, kind.block), kind.block.describe());
	}

	AutoAdvancementGameNotificationControllerNamespace::ControllerSerializer advancement;
	readKindBlock(advancement, advancementKindBlock());
	EXPECT_EQ(advancement.level, 10);
	EXPECT_EQ(advancement.characterOption, "auto_advance");
	EXPECT_EQ(advancement.action.uiPage, CrcString("ui/info/page.uip"));
	DataEncoder encoder;
	advancement.encodeData(encoder);
	// The advancement kind's first editing group is named "ControllerData".
	EXPECT_EQ(encoder.getEntryName(0), "ControllerData");
	GuildInvitationGameNotificationControllerNamespace::ControllerSerializer guild;
	readKindBlock(guild, statusKindBlock("GLDN", "0001"));
	EXPECT_EQ(guild.getSettings().windowName, "friends");
	EXPECT_EQ(guild.getSettings().context, "list");

	// The reminder's delay (a signed byte) and the rarities, each in its editing group.
	RegisterAccountGameNotificationControllerNamespace::ControllerSerializer reminder;
	// A delay of -3 stays negative, so the byte is read signed.
	readKindBlock(reminder, reminderKindBlock(-3));
	EXPECT_EQ(reminder.displayDelay, -3);
	EXPECT_EQ(reminder.getSettings().windowName, "register");
	DataEncoder reminderEncoder;
	reminder.encodeData(reminderEncoder);
	EXPECT_EQ(reminderEncoder.getEntryName(0), "ControllerData");
	RareItemGameNotificationControllerNamespace::ControllerSerializer rare;
	// Duplicates and an empty name are kept in order, and the empty one becomes an empty
	// CrcString.
	readKindBlock(rare, rareItemKindBlock({"epic", "epic", ""}));
	EXPECT_EQ(rare.rarities, (std::vector<CrcString>{CrcString("epic"), CrcString("epic"), CrcString()}));
	// A second read replaces the list rather than adding to it, so an empty DATA chunk leaves no
	// rarities.
	readKindBlock(rare, rareItemKindBlock({}));
	EXPECT_TRUE(rare.rarities.empty());
	DataEncoder rareEncoder;
	rare.encodeData(rareEncoder);
	// The rare kind's first group is "RarityData".
	EXPECT_EQ(rareEncoder.getEntryName(0), "RarityData");
}

TEST_F(GameNotificationControllerSerializersTest, oldGuildAndMissionBlocksAreAcceptedAndLeaveTheSettingsAsTheyWere)
{
	GuildInvitationGameNotificationControllerNamespace::ControllerSerializer guild;
	// A "0000" guild block is accepted but fills nothing, so the window name of a fresh serializer
	// stays empty.
	readKindBlock(guild, statusKindBlock("GLDN", "0000"));
	EXPECT_TRUE(guild.getSettings().windowName.empty());
	readKindBlock(guild, statusKindBlock("GLDN", "0001"));
	// After a "0001" read, an old block leaves "friends" in place.
	readKindBlock(guild, statusKindBlock("GLDN", "0000"));
	EXPECT_EQ(guild.getSettings().windowName, "friends");

	MissionReadyForCompletionGameNotificationControllerNamespace::ControllerSerializer mission;
	DataFileBuilder old;
	// The old mission block's string has no label. It is accepted and leaves the page untouched.
	old.form("MRCN").form("0000").form("SMNA").chunk("0000").str("ui/info/old.uip").end().end().end().end();
	readKindBlock(mission, old);
	EXPECT_TRUE(mission.action.uiPage.isEmpty());
	readKindBlock(mission, pageKindBlock("MRCN", "0001", "SMNA"));
	readKindBlock(mission, old);
	EXPECT_EQ(mission.action.uiPage, CrcString("ui/info/page.uip"));
	// Written, a block is always of the newest version.
	EXPECT_EQ(writtenKindBlock(mission, pageKindBlock("MRCN", "0001", "SMNA")), pageKindBlock("MRCN", "0001", "SMNA").describe());

	// The tell's block is read whatever its chunk's tag.
	TellGameNotificationControllerNamespace::ControllerSerializer tell;
	// A chunk tagged "0007" reads without a fatal error. Written back, the chunk is "0000".
	readKindBlock(tell, tellKindBlock("0007"));
	EXPECT_EQ(writtenKindBlock(tell, tellKindBlock()), tellKindBlock().describe());
}

TEST_F(GameNotificationControllerSerializersTest, anUnknownVersionEndsTheProgram)
{
	struct Case
	{
		MakeKindSerializer makeSerializer;
		DataFileBuilder block;
	};
	// Each kind's block with a version one past the newest it accepts. For guild and mission that
	// is "0002", for the rest here "0001".
	Case const cases[] = {
		{makeKindSerializer<FriendOnlineGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("FOLN", "0001")},
		{makeKindSerializer<GuildInvitationGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("GLDN", "0002")},
		{makeKindSerializer<PendingFriendRequestGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("PFRN", "0001")},
		{makeKindSerializer<TradeRequestGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("TRQN", "0001")},
		{makeKindSerializer<AutoAdvancementGameNotificationControllerNamespace::ControllerSerializer>(), advancementKindBlock("0001")},
		{makeKindSerializer<ChatMutedGameNotificationControllerNamespace::ControllerSerializer>(), pageKindBlock("MUTN", "0001", "OIWA")},
		{makeKindSerializer<MissionReadyForCompletionGameNotificationControllerNamespace::ControllerSerializer>(), pageKindBlock("MRCN", "0002", "SMNA")},
		{makeKindSerializer<PlatinumChangedGameNotificationControllerNamespace::ControllerSerializer>(), platinumKindBlock("0001")},
		{makeKindSerializer<PurchasedAbilityEffectExpiredGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("PAEN", "0001")},
		{makeKindSerializer<QuestCompletedGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("QCPN", "0001")},
		{makeKindSerializer<QuestGrantedGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("QGRN", "0001")},
		{makeKindSerializer<RareItemGameNotificationControllerNamespace::ControllerSerializer>(), rareItemKindBlock({"epic"}, "0001")},
		{makeKindSerializer<RegisterAccountGameNotificationControllerNamespace::ControllerSerializer>(), reminderKindBlock(7, "0001")},
		{makeKindSerializer<UnspentAttributePointsGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("UAPN", "0001")},
		{makeKindSerializer<UnspentSkillPointsGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("USPN", "0001")},
	};
	for (Case const & c : cases)
	{
		std::shared_ptr<GameNotificationControllerSerializer> const serializer = c.makeSerializer();
		// The fatal message must contain "unknown version tag".
		EXPECT_FATAL(readKindBlock(*serializer, c.block), "unknown version tag");
	}
}

TEST_F(GameNotificationControllerSerializersTest, anEmptyWindowNameWarnsNamingTheKind)
{
	GuildInvitationGameNotificationControllerNamespace::ControllerSerializer guild;
	// A fresh guild serializer has no window name, so it warns with the kind's name in brackets.
	guild.validate();
	// The tell kind adds no warning, since only the guild's single warning is expected.
	TellGameNotificationControllerNamespace::ControllerSerializer().validate();
	EXPECT_EQ(m_errors.takeWarnings(), std::vector<std::string>{"GameNotificationController [GuildInvitationGameNotificationController] has no associated window name."});
	readKindBlock(guild, statusKindBlock("GLDN", "0001"));
	guild.validate();
	EXPECT_TRUE(m_errors.takeWarnings().empty());
}

TEST_F(GameNotificationControllerSerializersTest, aDelayOutsideAMonthAndARarityTheTableDoesNotKnowWarnButStay)
{
	RegisterAccountGameNotificationControllerNamespace::ControllerSerializer reminder;
	// 1 and 30 are the inclusive ends of the accepted range.
	for (int8 const delay : {int8(1), int8(30)})
	{
		readKindBlock(reminder, reminderKindBlock(delay));
		reminder.validate();
		EXPECT_TRUE(m_errors.takeWarnings().empty()) << int(delay);
	}
	for (int8 const delay : {int8(0), int8(31), int8(-2)})
	{
		readKindBlock(reminder, reminderKindBlock(delay));
		reminder.validate();
		// The int8 is promoted before to_string, so -2 reads "currently set at -2".
		EXPECT_EQ(m_errors.takeWarnings(), std::vector<std::string>{"The display delay (in days), which is currently set at " + std::to_string(delay) + ", should be between 1 and 30."});
		// Validation only warns; the delay read stays as it was.
		EXPECT_EQ(reminder.displayDelay, delay);
	}

	// Only "epic" is known, so "legendary" warns and both rarities stay.
	loadRarities({"epic"});
	RareItemGameNotificationControllerNamespace::ControllerSerializer rare;
	readKindBlock(rare, rareItemKindBlock({"epic", "legendary"}));
	rare.validate();
	EXPECT_EQ(m_errors.takeWarnings(), std::vector<std::string>{"RareItemGameNotificationController:  Specified rarity [legendary] which does not exist in the ItemRarityTable"});
	EXPECT_EQ(rare.rarities.size(), 2u);
}

namespace GameNotificationControllerSerializersTestNamespace
{
	class StarterKitControllersTest : public GameNotificationControllersTestKit::ControllersFixture
	{
	protected:
		void SetUp() override
		{
			ControllersFixture::SetUp();
			// Every kind is installed after the base set-up, so the table can create all twenty.
			GameNotificationKindsTestKit::installEveryKind();
		}
	};

	// What the status window was asked for on the player.
	class StatusPageRequests
	{
	public:
		explicit StatusPageRequests(Object & player) : m_player(player) { ShowStatusWindowEvent::get().subscribe(m_player, this, &StatusPageRequests::onShow); }
		~StatusPageRequests() { ShowStatusWindowEvent::get().unsubscribe(m_player, this, &StatusPageRequests::onShow); }
		StatusPageRequests(StatusPageRequests const &) = delete;
		StatusPageRequests & operator=(StatusPageRequests const &) = delete;

		// Only the window name of each status request, in order.
		std::vector<std::string> pages;

	private:
		void onShow(std::string const & window, std::string const &, CrcString const &, int32) { pages.push_back(window); }

		Object & m_player;
	};
}

TEST_F(StarterKitControllersTest, theStarterKitsTableSwitchesOnEveryKindWithTheKitsPages)
{
	// The starter kit's table is written under the table's file name before the project entry
	// loads it.
	m_kit.writeFile(ClientGameKitFiles::cms_gameNotificationControllerTableName, ClientGameKitFiles::makeGameNotificationControllerTable());
	runProjectEntry("GameNotificationControllerTable");
	std::vector<std::shared_ptr<GameNotificationController>> made;
	// Creates the controllers for the fixture's player, with null as the second argument.
	GameNotificationControllerTable::createControllers(m_player, nullptr, made);
	std::vector<std::string> names;
	for (std::shared_ptr<GameNotificationController> const & controller : made)
		names.push_back(controller->getName().getStdString());
	// Sorted so that comparison with the rows' name order shows each kind exactly once.
	std::sort(names.begin(), names.end());
	std::vector<std::string> expected;
	for (SerializedKind const & kind : allSerializedKinds())
		expected.push_back(kind.name);
	EXPECT_EQ(names, expected);

	// A friend coming online: the notice's button opens the kit's status menu.
	StatusPageRequests requests(*m_player);
	SocialManager::FriendData online;
	online.id = GameNotificationControllersTestKit::makeId(3);
	online.name = CrcString("Ann");
	online.online = true;
	// An online friend not yet acknowledged is what the friends-online notice reports.
	online.onlineAcknowledged = false;
	m_answers->friends = {online};
	changePlayer(m_player);
	// Changing the player runs the controllers against the answers above; one friend online
	// activates one notice.
	EXPECT_EQ(GameNotificationTestKit::takeLog(), std::vector<std::string>{"activated 1 friends online"});
	ASSERT_TRUE(lastActivated());
	// The activated notice's action asks for the kit's "menu" status window.
	lastActivated()->executeAction();
	EXPECT_EQ(requests.pages, std::vector<std::string>{"menu"});
}

// Writes the seeds of the kinds' fuzz target into QM_WRITE_GAME_NOTIFICATION_KINDS_CORPUS: the
// starter kit's table and tables of the blocks above. Run by hand when a layout changes.
TEST(GameNotificationKindsFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_GAME_NOTIFICATION_KINDS_CORPUS");
	// Without the variable the test is skipped, so normal runs write nothing.
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_GAME_NOTIFICATION_KINDS_CORPUS not set";
	std::vector<GameNotificationControllersTestKit::KindEntry> every;
	for (SerializedKind const & kind : allSerializedKinds())
	{
		// In IFF bytes a FORM's type follows the four-byte "FORM" and the four-byte size, so bytes
		// 8 to 11 are the kind's tag, "ACHN" for the first row.
		std::string const tag = kind.block.toIff().substr(8, 4);
		every.push_back({tag, std::string("Notice of ") + kind.name + " %QUANTITY%", kind.block});
	}
	// Blocks only accepted as older versions or odd tags, written with toIff2.
	std::vector<GameNotificationControllersTestKit::KindEntry> const older{{"GLDN", "Old guild", statusKindBlock("GLDN", "0000")}, {"MRCN", "Old mission", pageKindBlock("MRCN", "0000", "SMNA")},
		{"TELN", "Odd tell", tellKindBlock("0007")}};
	// Versions that end the program, for the fuzz target to meet.
	std::vector<GameNotificationControllersTestKit::KindEntry> const unknown{{"FOLN", "Newer", statusKindBlock("FOLN", "0001")}, {"ADVN", "Newer", advancementKindBlock("0001")}};
	std::vector<GameNotificationControllersTestKit::KindEntry> const unknownOfTheAccount{{"PCHN", "Newer", platinumKindBlock("0001")}, {"RARN", "Newer", rareItemKindBlock({"epic"}, "0001")}};
	// -128 is the smallest signed byte. The rare blocks have no rarity, or empty names before a
	// real one.
	std::vector<GameNotificationControllersTestKit::KindEntry> const oddData{{"RAGN", "Odd delay", reminderKindBlock(-128)}, {"RARN", "No rarity", rareItemKindBlock({})},
		{"RARN", "Empty rarities", rareItemKindBlock({"", "", "epic"})}};
	// Each pair is a seed name and its bytes. The every-kind and odd tables are given both as IFF
	// and as XML.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"starter-kit", ClientGameKitFiles::makeGameNotificationControllerTable()},
		{"every-kind", GameNotificationControllersTestKit::controllerTable(every).toIff()},
		{"every-kind-xml", GameNotificationControllersTestKit::controllerTable(every).toXml()},
		{"older-versions", GameNotificationControllersTestKit::controllerTable(older).toIff2()},
		{"unknown-versions", GameNotificationControllersTestKit::controllerTable(unknown).toIff()},
		{"unknown-account-versions", GameNotificationControllersTestKit::controllerTable(unknownOfTheAccount).toIff()},
		{"odd-reminder-and-rarities", GameNotificationControllersTestKit::controllerTable(oddData).toIff()},
		{"odd-reminder-and-rarities-xml", GameNotificationControllersTestKit::controllerTable(oddData).toXml()},
	};
	std::string failedPath;
	// On failure, write fills failedPath with the path it could not write, which is printed with
	// the failed expectation.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
