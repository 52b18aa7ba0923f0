// The twelve controller kinds' blocks of the controller table: each read from hand-made bytes
// and written back the same, the older versions two kinds still accept, the fatal unknown
// versions, the editing groups and the warnings of empty settings.
#include "GameNotificationControllersTestKit.h"
#include "GameNotificationKindsTestKit.h"


#include "shared/data/DataEncoder.h"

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
	typedef std::function<std::shared_ptr<GameNotificationControllerSerializer>()> MakeKindSerializer;

	template <class Serializer>
	MakeKindSerializer makeKindSerializer()
	{
		return [] { return std::make_shared<Serializer>(); };
	}

	DataFileBuilder statusKindBlock(std::string const & tag, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form(tag).form(version).form("SSWA").chunk("0000").str("friends", "windowName").str("list", "context").str("object/friend.obt", "objectTemplate").end().end().end().end();
		return tree;
	}

	DataFileBuilder pageKindBlock(std::string const & tag, std::string const & version, std::string const & pageForm)
	{
		DataFileBuilder tree;
		tree.form(tag).form(version).form(pageForm).chunk("0000").str("ui/info/page.uip", "uiPage").end().end().end().end();
		return tree;
	}

	DataFileBuilder advancementKindBlock(std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("ADVN").form(version).chunk("DATA").i32(10, "level").str("auto_advance", "characterOption").end();
		tree.form("OIWA").chunk("0000").str("ui/info/page.uip", "uiPage").end().end().end().end();
		return tree;
	}

	DataFileBuilder tellKindBlock(std::string const & chunkTag = "0000")
	{
		DataFileBuilder tree;
		tree.form("TELN").chunk(chunkTag).end().end();
		return tree;
	}

	void readKindBlock(GameNotificationControllerSerializer & serializer, DataFileBuilder const & tree)
	{
		std::string const bytes = tree.toIff();
		serializer.read(*DataFileReadInterface::openFromMemory("table", bytes.data(), static_cast<int32>(bytes.size())));
	}

	// What the serializer writes, read back as the tree expects it.
	std::string writtenKindBlock(GameNotificationControllerSerializer const & serializer, DataFileBuilder const & tree)
	{
		std::string const written = StarterDataKit::makeDataFile([&serializer](DataFileWriteInterface & writer) { serializer.write(writer); });
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("written", written.data(), static_cast<int32>(written.size()));
		return tree.readBack(*reader);
	}

	struct SerializedKind
	{
		char const * name;
		MakeKindSerializer makeSerializer;
		DataFileBuilder block;
	};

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
			{"TellGameNotificationController", makeKindSerializer<TellGameNotificationControllerNamespace::ControllerSerializer>(), tellKindBlock()},
			{"TradeRequestGameNotificationController", makeKindSerializer<TradeRequestGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("TRQN")},
		};
	}

	class GameNotificationControllerSerializersTest : public GameNotificationFixture
	{
	};
}

using namespace GameNotificationControllerSerializersTestNamespace;

TEST_F(GameNotificationControllerSerializersTest, eachKindReadsItsHandMadeBlockAndWritesTheSameBack)
{
	for (SerializedKind const & kind : allSerializedKinds())
	{
		SCOPED_TRACE(kind.name);
		std::shared_ptr<GameNotificationControllerSerializer> const serializer = kind.makeSerializer();
		readKindBlock(*serializer, kind.block);
		EXPECT_EQ(writtenKindBlock(*serializer, kind.block), kind.block.describe());
		// Through the editing groups into a fresh serializer, the same block again.
		DataEncoder encoder;
		serializer->encodeData(encoder);
		std::shared_ptr<GameNotificationControllerSerializer> const decoded = kind.makeSerializer();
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
	EXPECT_EQ(encoder.getEntryName(0), "ControllerData");
	GuildInvitationGameNotificationControllerNamespace::ControllerSerializer guild;
	readKindBlock(guild, statusKindBlock("GLDN", "0001"));
	EXPECT_EQ(guild.getSettings().windowName, "friends");
	EXPECT_EQ(guild.getSettings().context, "list");
}

TEST_F(GameNotificationControllerSerializersTest, oldGuildAndMissionBlocksAreAcceptedAndLeaveTheSettingsAsTheyWere)
{
	GuildInvitationGameNotificationControllerNamespace::ControllerSerializer guild;
	readKindBlock(guild, statusKindBlock("GLDN", "0000"));
	EXPECT_TRUE(guild.getSettings().windowName.empty());
	readKindBlock(guild, statusKindBlock("GLDN", "0001"));
	readKindBlock(guild, statusKindBlock("GLDN", "0000"));
	EXPECT_EQ(guild.getSettings().windowName, "friends");

	MissionReadyForCompletionGameNotificationControllerNamespace::ControllerSerializer mission;
	DataFileBuilder old;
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
	Case const cases[] = {
		{makeKindSerializer<FriendOnlineGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("FOLN", "0001")},
		{makeKindSerializer<GuildInvitationGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("GLDN", "0002")},
		{makeKindSerializer<PendingFriendRequestGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("PFRN", "0001")},
		{makeKindSerializer<TradeRequestGameNotificationControllerNamespace::ControllerSerializer>(), statusKindBlock("TRQN", "0001")},
		{makeKindSerializer<AutoAdvancementGameNotificationControllerNamespace::ControllerSerializer>(), advancementKindBlock("0001")},
		{makeKindSerializer<ChatMutedGameNotificationControllerNamespace::ControllerSerializer>(), pageKindBlock("MUTN", "0001", "OIWA")},
		{makeKindSerializer<MissionReadyForCompletionGameNotificationControllerNamespace::ControllerSerializer>(), pageKindBlock("MRCN", "0002", "SMNA")},
	};
	for (Case const & c : cases)
	{
		std::shared_ptr<GameNotificationControllerSerializer> const serializer = c.makeSerializer();
		EXPECT_FATAL(readKindBlock(*serializer, c.block), "unknown version tag");
	}
}

TEST_F(GameNotificationControllerSerializersTest, anEmptyWindowNameWarnsNamingTheKind)
{
	GuildInvitationGameNotificationControllerNamespace::ControllerSerializer guild;
	guild.validate();
	TellGameNotificationControllerNamespace::ControllerSerializer().validate();
	EXPECT_EQ(m_errors.takeWarnings(), std::vector<std::string>{"GameNotificationController [GuildInvitationGameNotificationController] has no associated window name."});
	readKindBlock(guild, statusKindBlock("GLDN", "0001"));
	guild.validate();
	EXPECT_TRUE(m_errors.takeWarnings().empty());
}

namespace GameNotificationControllerSerializersTestNamespace
{
	class StarterKitControllersTest : public GameNotificationControllersTestKit::ControllersFixture
	{
	protected:
		void SetUp() override
		{
			ControllersFixture::SetUp();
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

		std::vector<std::string> pages;

	private:
		void onShow(std::string const & window, std::string const &, CrcString const &, int32) { pages.push_back(window); }

		Object & m_player;
	};
}

TEST_F(StarterKitControllersTest, theStarterKitsTableSwitchesOnEveryKindWithTheKitsPages)
{
	m_kit.writeFile(ClientGameKitFiles::cms_gameNotificationControllerTableName, ClientGameKitFiles::makeGameNotificationControllerTable());
	runProjectEntry("GameNotificationControllerTable");
	std::vector<std::shared_ptr<GameNotificationController>> made;
	GameNotificationControllerTable::createControllers(m_player, nullptr, made);
	std::vector<std::string> names;
	for (std::shared_ptr<GameNotificationController> const & controller : made)
		names.push_back(controller->getName().getStdString());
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
	online.onlineAcknowledged = false;
	m_answers->friends = {online};
	changePlayer(m_player);
	EXPECT_EQ(GameNotificationTestKit::takeLog(), std::vector<std::string>{"activated 1 friends online"});
	ASSERT_TRUE(lastActivated());
	lastActivated()->executeAction();
	EXPECT_EQ(requests.pages, std::vector<std::string>{"menu"});
}

// Writes the seeds of the kinds' fuzz target into QM_WRITE_GAME_NOTIFICATION_KINDS_CORPUS: the
// starter kit's table and tables of the blocks above. Run by hand when a layout changes.
TEST(GameNotificationKindsFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_GAME_NOTIFICATION_KINDS_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_GAME_NOTIFICATION_KINDS_CORPUS not set";
	std::vector<GameNotificationControllersTestKit::KindEntry> every;
	for (SerializedKind const & kind : allSerializedKinds())
	{
		std::string const tag = kind.block.toIff().substr(8, 4);
		every.push_back({tag, std::string("Notice of ") + kind.name + " %QUANTITY%", kind.block});
	}
	std::vector<GameNotificationControllersTestKit::KindEntry> const older{{"GLDN", "Old guild", statusKindBlock("GLDN", "0000")}, {"MRCN", "Old mission", pageKindBlock("MRCN", "0000", "SMNA")},
		{"TELN", "Odd tell", tellKindBlock("0007")}};
	std::vector<GameNotificationControllersTestKit::KindEntry> const unknown{{"FOLN", "Newer", statusKindBlock("FOLN", "0001")}, {"ADVN", "Newer", advancementKindBlock("0001")}};
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"starter-kit", ClientGameKitFiles::makeGameNotificationControllerTable()},
		{"every-kind", GameNotificationControllersTestKit::controllerTable(every).toIff()},
		{"every-kind-xml", GameNotificationControllersTestKit::controllerTable(every).toXml()},
		{"older-versions", GameNotificationControllersTestKit::controllerTable(older).toIff2()},
		{"unknown-versions", GameNotificationControllersTestKit::controllerTable(unknown).toIff()},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
