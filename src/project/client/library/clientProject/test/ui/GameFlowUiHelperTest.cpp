// The game-flow labels over a session on the loopback zone server: a dungeon table whose
// checkpoints fall in three campaigns (one of them sealed to the character, one without any
// checkpoint), a player whose flags unlock some of them and whose last checkpoint is one of
// them, and the commands that reach the zone server and the player.
#include "UiHelperTestKit.h"
#include "../game/DungeonTablesTestKit.h"

#include "shared/game/SessionEvents.h"
#include "shared/ui/GameFlowUiHelper.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/window/WindowManager.h"

#include "shared/message/DungeonMessages.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/Crc.h"
#include "shared/icon/IconList.h"

#include "testSupport/DungeonTemplateFiles.h"

#include <cctype>
#include <set>

namespace GameFlowUiHelperTestNamespace
{
	using namespace UiHelperTestKitNamespace;
	using namespace GameFlowUiHelperNamespace;

	// Only the cave and mine dungeons get template files in SetUp. The town, peak and vault exist
	// only as rows of the dungeon table.
	char const * const cs_caveDungeon = "dungeon/cave.dng";
	char const * const cs_mineDungeon = "dungeon/mine.dng";

	// The player's flags, its last-checkpoint option and the expected dungeon entries all go
	// through this one Crc::calculate. A test's expected value therefore matches what the helper
	// compares, e.g. checkpointCrc("mine_cp") both unlocks the mine and is the value expected from
	// entering it.
	uint32 checkpointCrc(char const * const key)
	{
		return Crc::calculate(key);
	}

	// What the player hears asked of the status screen.
	struct StatusRequests
	{
		std::vector<std::string> heard;
		// Each request is recorded as "page|argument|target|value". An empty target or argument
		// leaves two bars side by side, as in "inventory|||0".
		void onShow(std::string const & page, std::string const & argument, CrcString const & target, int32 value)
		{
			heard.push_back(page + "|" + argument + "|" + target.getStdString() + "|" + std::to_string(value));
		}
	};

	struct Cutscenes
	{
		std::vector<std::string> heard;
		// Names are kept in the order the event delivers them, so a test can check both the count
		// and the order.
		void onCutscene(CrcString const & name) { heard.push_back(name.getStdString()); }
	};

	class GameFlowUiHelperTest : public UiHelperHostFixture
	{
	protected:
		// The icon list and the two dungeon templates go into m_data before the host fixture is
		// set up. The dungeon and category tables are loaded only after it.
		void SetUp() override
		{
			// This is a minimal icon list with a single labelled image. The builder opens four
			// forms and one chunk, and each is closed by one of the five end() calls before
			// toIff().
			m_data.writeFile(IconList::getDefaultFileName().getStdString(), DataFileBuilder().form("ICON").form("0000").form("IMAG").form("0009").chunk("LABE").str("vendor").end().end().end().end().end().toIff());
			for (char const * const dungeon : {cs_caveDungeon, cs_mineDungeon})
				m_data.writeFile(dungeon, DungeonTemplateFiles::makeDungeon(DungeonTemplateFiles::DungeonFile()).toIff());
			UiHelperHostFixture::SetUp();
			struct Checkpoint
			{
				char const * name;
				char const * category;
				char const * display;
				char const * key;
			};
			// The town has no checkpoint; the vault's campaign is sealed to the character; the
			// "empty" campaign has no dungeon at all.
			Checkpoint const checkpoints[] = {{cs_caveDungeon, "forest", "Cave", "cave_cp"}, {"dungeon/town.dng", "forest", "Town", ""},
				{cs_mineDungeon, "forest", "Mine", "mine_cp"}, {"dungeon/peak.dng", "hills", "Peak", "peak_cp"}, {"dungeon/vault.dng", "sealed", "Vault", "vault_cp"}};
			// Each table row copies name, category, display name and checkpoint flag key from the
			// array. The town's empty key is how a dungeon without a checkpoint is expressed.
			for (Checkpoint const & checkpoint : checkpoints)
			{
				DungeonTableFiles::Row row = DungeonTableFiles::row(checkpoint.name, 2, checkpoint.category);
				row.displayName = checkpoint.display;
				row.checkpointCharacterFlag = checkpoint.key;
				m_rows.push_back(row);
			}
			// The order fixes the indices the tests rely on: 0 empty, 1 forest, 2 hills, 3 sealed.
			// So m_categories[1] and CheckpointCategory(1) both mean the forest.
			for (char const * const name : {"empty", "forest", "hills", "sealed"})
			{
				DungeonTableFiles::Category category;
				category.name = name;
				// The display name is the name with its first letter upper-cased, e.g. "forest"
				// becomes 'F' + "orest", giving "Forest".
				category.displayName = std::string(1, static_cast<char>(std::toupper(name[0]))) + (name + 1);
				m_categories.push_back(category);
			}
			loadDungeonTables(m_data, m_rows, m_categories);
		}

		void TearDown() override
		{
			// Only makeTraveller subscribes, and m_player is checked so that tests which never
			// make a player skip the unsubscribe. It runs before the host fixture tears down.
			if (m_player)
				ShowStatusWindowEvent::get().unsubscribe(*m_player, &m_requests, &StatusRequests::onShow);
			UiHelperHostFixture::TearDown();
		}

		// The player with those checkpoints unlocked and that last checkpoint.
		void makeTraveller(std::vector<char const *> const & unlocked, char const * const last)
		{
			// The flags are cleared first, so the character holds exactly the listed checkpoint
			// keys and nothing else.
			PlayerBaselines baselines;
			baselines.flags.clear();
			for (char const * const key : unlocked)
				baselines.flags.push_back(checkpointCrc(key));
			// The last checkpoint is stored as an option keyed by the CRC of "last_checkpoint".
			// Passing nullptr stores 0 instead of any key's CRC.
			baselines.options = {{checkpointCrc("last_checkpoint"), static_cast<int32_t>(last ? checkpointCrc(last) : 0)}};
			makePackedPlayer(baselines);
			ShowStatusWindowEvent::get().subscribe(*m_player, &m_requests, &StatusRequests::onShow);
		}

		void enterZone(char const * const dungeon)
		{
			// The zone setup names the dungeon as the one the session is in. drain() then lets the
			// session process it before the test goes on.
			ZoneSetupEvent::fire(*m_session, CrcString(dungeon), cs_playerId, UniqueId::create(), false, 0, {}, CrcString(), false);
			drain();
		}

		static std::string text(UiParameterInterfaceHelper & helper, std::string const & label)
		{
			std::string const * out = nullptr;
			// The label must be handled, and a failure reports which label it was. When it is not
			// handled, "" is returned so the test can carry on; the flag and number helpers do the
			// same with false and 0.
			EXPECT_TRUE(helper.getString(CrcString(label), out)) << label;
			return out ? *out : "";
		}

		static bool flag(UiParameterInterfaceHelper & helper, std::string const & label)
		{
			bool out = false;
			EXPECT_TRUE(helper.getBoolean(CrcString(label), out)) << label;
			return out;
		}

		static int32 number(UiParameterInterfaceHelper & helper, std::string const & label)
		{
			int32 out = 0;
			EXPECT_TRUE(helper.getInteger(CrcString(label), out)) << label;
			return out;
		}

		static void command(UiParameterInterfaceHelper & helper, std::string const & label)
		{
			// The float passed with the event is the same 1.0f for every command in these tests.
			EXPECT_TRUE(helper.processUiEvent(CrcString(label), 1.0f)) << label;
		}

		// Each row as "type text expanded current", one string a row, and the count.
		static std::vector<std::string> rowsOf(UiParameterInterfaceHelper & helper)
		{
			// The loop runs to count inclusive, so it reads one index past the last row. That
			// index always comes back as type -1 with empty text, which produces the trailing "-1
			// " entry. Every row must show the same group and dungeon text, so a dungeon row's
			// text also answers the group-text label.
			std::vector<std::string> rows;
			int32 const count = number(helper, "gameFlow|checkpointListCount");
			for (int32 index = 0; index <= count; ++index)
			{
				std::string const n = std::to_string(index);
				std::string const groupText = text(helper, "gameFlow|checkpointGroupText_" + n);
				EXPECT_EQ(groupText, text(helper, "gameFlow|checkpointDungeonText_" + n));
				rows.push_back(std::to_string(number(helper, "gameFlow|checkpointItemType_" + n)) + " " + groupText + (flag(helper, "gameFlow|checkpointGroupIsExpanded_" + n) ? " +" : "")
					+ (flag(helper, "gameFlow|checkpointDungeonIsCurrent_" + n) ? " *" : ""));
			}
			return rows;
		}

		// The dungeons whose entry reached the zone server since the last look.
		std::vector<uint32> enteredCheckpoints()
		{
			// Tests call received() before their commands, so only frames sent by those commands
			// are decoded here, in the order they were sent.
			std::vector<uint32> entered;
			for (WireFrame const & frame : receivedNamed("EnterDungeon"))
				entered.push_back(decode<EnterCheckpointMessage>(frame).getDungeonCrc());
			return entered;
		}

		StatusRequests m_requests;
		// The tables as loaded.
		std::vector<DungeonTableFiles::Row> m_rows;
		// The tables are kept as loaded so that a test can edit one entry and reload. m_rows[2] is
		// the mine, m_categories[1] the forest.
		std::vector<DungeonTableFiles::Category> m_categories;
	};
}

using namespace GameFlowUiHelperTestNamespace;

TEST_F(GameFlowUiHelperTest, theRowsAreTheUnlockedCheckpointsUnderTheirCampaignsWithTheLastOnTop)
{
	// The mine is both unlocked and the last checkpoint, so it shows twice: under "Last
	// Checkpoint" and under the forest.
	makeTraveller({"cave_cp", "mine_cp", "peak_cp"}, "mine_cp");
	HudWindow & hud = openHud();
	GameFlowUiHelper helper(m_settings, m_model);
	// "empty" has no dungeon and the town no checkpoint: neither is in the tree; the sealed
	// campaign is, but shows no row.
	ASSERT_EQ(helper.getCheckpointList().size(), 4u);
	// There are seven real rows, 0 to 6, after the trailing sentinel is removed: the
	// last-checkpoint group and its mine, the forest with cave and mine, the hills with peak. The
	// sealed campaign has no row because none of its checkpoints is unlocked.
	std::vector<std::string> const expanded{"0 Last Checkpoint +", "1 Mine", "0 Forest +", "1 Cave", "1 Mine", "0 Hills +", "1 Peak", "-1 "};
	EXPECT_EQ(rowsOf(helper), expanded);
	EXPECT_EQ(UiHelperHostFixture::number(hud, "gameFlow|checkpointListCount"), 7);
	EXPECT_EQ(UiHelperHostFixture::text(hud, "gameFlow|checkpointDungeonText_6"), "Peak");
	EXPECT_EQ(number(helper, "gameFlow|checkpointItemType_-1"), -1);
	// There is no current row because no zone has been entered.
	EXPECT_EQ(number(helper, "gameFlow|checkpointListIndex"), -1);

	// Collapsing the forest takes its dungeons out of the numbering; the rows after it move up.
	command(helper, "gameFlow|CheckpointGroupExpandToggle_2");
	// With the forest collapsed, its cave and mine rows vanish. The hills move from row 5 to row
	// 3, and the count drops from 7 to 5.
	std::vector<std::string> const collapsed{"0 Last Checkpoint +", "1 Mine", "0 Forest", "0 Hills +", "1 Peak", "-1 "};
	EXPECT_EQ(rowsOf(helper), collapsed);
	// A toggle of a row that is no group, or of no row, changes nothing but is handled.
	command(helper, "gameFlow|CheckpointGroupExpandToggle_1");
	command(helper, "gameFlow|CheckpointGroupExpandToggle_40");
	EXPECT_EQ(rowsOf(helper), collapsed);
	command(helper, "gameFlow|CheckpointGroupExpandToggle_2");
	EXPECT_EQ(rowsOf(helper), expanded);

	// Labels of other kinds and other domains go on.
	float ratio = 0.0f;
	// A label answered as an integer is refused as a float or a boolean. A text label is refused
	// as an integer, a label of another domain is refused, and a value label is refused as a
	// command.
	EXPECT_FALSE(helper.getFloat(CrcString("gameFlow|checkpointListCount"), ratio));
	bool other = false;
	EXPECT_FALSE(helper.getBoolean(CrcString("gameFlow|checkpointListCount"), other));
	int32 count = 0;
	EXPECT_FALSE(helper.getInteger(CrcString("gameFlow|checkpointDungeonText_0"), count));
	EXPECT_FALSE(helper.processUiEvent(CrcString("quest|QuestAbandon"), 1.0f));
	EXPECT_FALSE(helper.processUiEvent(CrcString("gameFlow|checkpointListCount"), 1.0f));
}

TEST_F(GameFlowUiHelperTest, withoutAnUnlockedCheckpointThereAreNoRows)
{
	// Nobody yet: no rows.
	GameFlowUiHelper nobody(m_settings, m_model);
	// Without a player there are no flags, so no row is listed.
	EXPECT_EQ(number(nobody, "gameFlow|checkpointListCount"), 0);

	// A last checkpoint whose flag the character lacks shows nothing either.
	makeTraveller({}, "cave_cp");
	GameFlowUiHelper helper(m_settings, m_model);
	// The cave is the last checkpoint, but its flag is missing, so the last-checkpoint group is
	// dropped as well.
	EXPECT_EQ(number(helper, "gameFlow|checkpointListCount"), 0);
	EXPECT_EQ(number(helper, "gameFlow|checkpointListIndex"), -1);
	EXPECT_EQ(number(helper, "gameFlow|checkpointItemType_0"), -1);
	EXPECT_EQ(text(helper, "gameFlow|checkpointGroupText_0"), "");
	EXPECT_FALSE(flag(helper, "gameFlow|checkpointGroupIsExpanded_0"));
	EXPECT_FALSE(flag(helper, "gameFlow|checkpointDungeonIsCurrent_0"));
	std::shared_ptr<UiImage const> image;
	// An out-of-range row's image label is still handled; it simply hands back a null image.
	EXPECT_TRUE(helper.getImage(CrcString("gameFlow|checkpointDungeonImage_0"), image));
	EXPECT_FALSE(image);
	// Earlier frames are discarded, so the check below sees only what CheckpointEnter_0 sent.
	received();
	command(helper, "gameFlow|CheckpointEnter_0");
	EXPECT_TRUE(enteredCheckpoints().empty());
}

TEST_F(GameFlowUiHelperTest, theLastCheckpointFollowsTheSessionsPlayerAtEachRequest)
{
	GameFlowUiHelper helper(m_settings, m_model);
	// The first item of the tree is the labelled group, and its first child is the last-dungeon
	// item. Taking it before any player exists shows that it reads the player anew on each
	// request.
	std::shared_ptr<CheckpointLastDungeon> const last = std::dynamic_pointer_cast<CheckpointLastDungeon>(
		std::dynamic_pointer_cast<CheckpointLabeledGroup>(helper.getCheckpointList().front())->getChildren().front());
	ASSERT_TRUE(last);
	EXPECT_EQ(last->getText(), "");
	EXPECT_EQ(last->getDungeonIndex(), -1);
	// The player arrives after the helper was made.
	makeTraveller({"cave_cp"}, "cave_cp");
	EXPECT_EQ(last->getText(), "Cave");
	// The dungeon index is the table row, here 0 for the cave; CheckpointDungeon(2) later names
	// the mine.
	EXPECT_EQ(last->getDungeonIndex(), 0);
	EXPECT_EQ(rowsOf(helper), (std::vector<std::string>{"0 Last Checkpoint +", "1 Cave", "0 Forest +", "1 Cave", "-1 "}));
	// A new last checkpoint shows from the next frame on; one without its flag hides the row.
	SetCharacterOptionEvent::fire(*m_player, checkpointCrc("last_checkpoint"), checkpointCrc("mine_cp"), false, false);
	Os::incrementFrameNumber();
	EXPECT_EQ(rowsOf(helper), (std::vector<std::string>{"0 Forest +", "1 Cave", "-1 "}));
	EXPECT_EQ(last->getText(), "Mine");
}

// The rows keep their texts from frame to frame; a load of either table, even within a frame,
// shows its new texts at the next request.
TEST_F(GameFlowUiHelperTest, theRowsTextsFollowALoadOfEitherTableWithinTheFrame)
{
	// Row 1 is the mine under the last-checkpoint group, row 2 the forest and row 4 the forest's
	// mine.
	makeTraveller({"cave_cp", "mine_cp", "peak_cp"}, "mine_cp");
	GameFlowUiHelper helper(m_settings, m_model);
	EXPECT_EQ(text(helper, "gameFlow|checkpointDungeonText_1"), "Mine");
	EXPECT_EQ(text(helper, "gameFlow|checkpointGroupText_2"), "Forest");
	Os::incrementFrameNumber();
	// Within the same tables, a new frame keeps the texts unchanged.
	EXPECT_EQ(text(helper, "gameFlow|checkpointGroupText_2"), "Forest");

	m_categories[1].displayName = "Woods";
	// Reloading the categories alone changes the forest's text at the very next request, with no
	// frame advanced.
	loadDungeonCategories(m_data, m_categories);
	EXPECT_EQ(text(helper, "gameFlow|checkpointGroupText_2"), "Woods");
	EXPECT_EQ(text(helper, "gameFlow|checkpointDungeonText_1"), "Mine");

	m_rows[2].displayName = "Pit";
	loadDungeonTables(m_data, m_rows, m_categories);
	EXPECT_EQ(text(helper, "gameFlow|checkpointDungeonText_1"), "Pit");
	// Both rows naming the mine take the new name, since both come from the same table row.
	EXPECT_EQ(text(helper, "gameFlow|checkpointDungeonText_4"), "Pit");
	EXPECT_EQ(text(helper, "gameFlow|checkpointGroupText_2"), "Woods");
}

TEST_F(GameFlowUiHelperTest, outsideAnyDungeonEnteringACheckpointRowSendsItsKey)
{
	makeTraveller({"cave_cp", "mine_cp", "peak_cp"}, "cave_cp");
	GameFlowUiHelper helper(m_settings, m_model);
	EXPECT_EQ(number(helper, "gameFlow|checkpointListIndex"), -1);
	received();
	// Outside any dungeon, row 3 (the forest's cave) and row 1 (the last checkpoint's cave) each
	// send the cave's key. Row 0 is a group and sends nothing, which gives two entries.
	command(helper, "gameFlow|CheckpointEnter_3");
	command(helper, "gameFlow|CheckpointEnter_1");
	command(helper, "gameFlow|CheckpointEnter_0");
	EXPECT_EQ(enteredCheckpoints(), (std::vector<uint32>{checkpointCrc("cave_cp"), checkpointCrc("cave_cp")}));
}

TEST_F(GameFlowUiHelperTest, enteringTheCurrentDungeonOrAGroupSendsNothing)
{
	// The zone is entered before the player exists. The current row is still found once the helper
	// is built.
	enterZone(cs_caveDungeon);
	makeTraveller({"cave_cp", "mine_cp", "peak_cp"}, "cave_cp");
	GameFlowUiHelper helper(m_settings, m_model);
	// The last-checkpoint row names the cave but is not the current row.
	EXPECT_EQ(rowsOf(helper), (std::vector<std::string>{"0 Last Checkpoint +", "1 Cave", "0 Forest +", "1 Cave *", "1 Mine", "0 Hills +", "1 Peak", "-1 "}));
	// Only the cave under the forest counts as current, at row 3; the last-checkpoint row naming
	// the cave does not.
	EXPECT_EQ(number(helper, "gameFlow|checkpointListIndex"), 3);
	received();
	// Groups 0 and 2, the current row 3, the sentinel 7 and -1 all send nothing. Row 1 sends
	// nothing either, because it names the dungeon already entered.
	for (int const row : {0, 1, 2, 3, 7, -1})
		command(helper, "gameFlow|CheckpointEnter_" + std::to_string(row));
	EXPECT_TRUE(enteredCheckpoints().empty());
	command(helper, "gameFlow|CheckpointEnter_4");
	command(helper, "gameFlow|CheckpointEnter_6");
	EXPECT_EQ(enteredCheckpoints(), (std::vector<uint32>{checkpointCrc("mine_cp"), checkpointCrc("peak_cp")}));
	// Collapsed, the forest's rows are gone and so is the current row.
	command(helper, "gameFlow|CheckpointGroupExpandToggle_2");
	// Collapsing the forest removes row 3, so no row is current any more.
	EXPECT_EQ(number(helper, "gameFlow|checkpointListIndex"), -1);
}

TEST_F(GameFlowUiHelperTest, theCommandsReachThePlayerAndTheSession)
{
	makeTraveller({"cave_cp"}, nullptr);
	GameFlowUiHelper helper(m_settings, m_model);
	command(helper, "gameFlow|ShowStatusPage_a:b:c");
	command(helper, "gameFlow|ShowStatusPage_inventory");
	command(helper, "gameFlow|ShowStatusPage_");
	command(helper, "gameFlow|LeaveGame");
	// "a:b:c" splits at its first colon into page "a" and argument "b:c". An empty page falls back
	// to the default window name. Four commands produce three requests, because LeaveGame adds
	// none.
	EXPECT_EQ(m_requests.heard, (std::vector<std::string>{"a|b:c||0", "inventory|||0", ClientGameConfig::getDefaultWindowName() + "|||0"}));

	bool const single = m_model->isSinglePlayerMode();
	command(helper, "gameFlow|ToggleSinglePlayerMode");
	// Each toggle flips the mode, so two toggles restore the starting value.
	EXPECT_EQ(m_model->isSinglePlayerMode(), !single);
	command(helper, "gameFlow|ToggleSinglePlayerMode");
	EXPECT_EQ(m_model->isSinglePlayerMode(), single);

	Cutscenes cutscenes;
	// The subscription covers only the one command, so the cutscene played here is the only one
	// heard.
	CutsceneEvent::get().subscribe(*m_model->getSessionContext(), &cutscenes, &Cutscenes::onCutscene);
	command(helper, "gameFlow|PlayCutscene_intro");
	CutsceneEvent::get().unsubscribe(*m_model->getSessionContext(), &cutscenes, &Cutscenes::onCutscene);
	EXPECT_EQ(cutscenes.heard, std::vector<std::string>{"intro"});

	int const windows = WindowManager::getNumberOfWindows();
	command(helper, "gameFlow|ShowPlatinumVendor_characters");
	// Exactly one window opens, and it is the platinum vendor on top.
	ASSERT_EQ(WindowManager::getNumberOfWindows(), windows + 1);
	EXPECT_TRUE(dynamic_cast<PlatinumVendorWindow *>(WindowManager::getTopWindow()));
}

TEST_F(GameFlowUiHelperTest, enteringTheTownNamesTheCurrentDungeonsCampaign)
{
	GameFlowUiHelper helper(m_settings, m_model);
	struct Town
	{
		char const * dungeon;
		char const * expected;
	};
	// Outside any dungeon the town request carries an empty name. Inside the mine it carries the
	// mine's category name "forest", not the display name "Forest".
	for (Town const & town : {Town{nullptr, ""}, Town{cs_mineDungeon, "forest"}})
	{
		if (town.dungeon)
			enterZone(town.dungeon);
		// Each pass discards earlier frames, so exactly one town request is expected.
		received();
		command(helper, "gameFlow|EnterTown");
		std::vector<WireFrame> const frames = receivedNamed("EnterTowne");
		ASSERT_EQ(frames.size(), 1u);
		EXPECT_EQ(decode<EnterTowneMessage>(frames.front()).getTowneName().getStdString(), town.expected);
	}
}

TEST_F(GameFlowUiHelperTest, theItemClassesHaveDistinctTypesAndTheirBasesTypes)
{
	// Index 1 is the forest, giving "Forest". Dungeon 2 is the mine, while 99 lies past the five
	// rows and gives "".
	std::shared_ptr<CheckpointCategory> const category = std::make_shared<CheckpointCategory>(1);
	CheckpointLabeledGroup const labelled("Label");
	CheckpointDungeon const dungeon(2);
	CheckpointDungeon const outside(99);
	CheckpointLastDungeon const last(nullptr);
	std::set<uint32> const ids{GameFlowUiHelper::CheckpointItem::getStaticTypeId(), CheckpointGroup::getStaticTypeId(), CheckpointCategory::getStaticTypeId(),
		CheckpointLabeledGroup::getStaticTypeId(), CheckpointDungeon::getStaticTypeId(), CheckpointLastDungeon::getStaticTypeId()};
	// Six distinct ids show that no two item classes share a type id.
	EXPECT_EQ(ids.size(), 6u);
	struct Case
	{
		GameFlowUiHelper::CheckpointItem const * item;
		bool group;
		bool isCategory;
		bool isLabelled;
		bool isDungeon;
		bool isLast;
		char const * text;
	};
	// Every item is a CheckpointItem; only the category and the labelled group are groups. A
	// last-dungeon item is not a CheckpointDungeon, and without a player its text is empty.
	for (Case const & c : {Case{category.get(), true, true, false, false, false, "Forest"}, Case{&labelled, true, false, true, false, false, "Label"},
			 Case{&dungeon, false, false, false, true, false, "Mine"}, Case{&outside, false, false, false, true, false, ""}, Case{&last, false, false, false, false, true, ""}})
	{
		SCOPED_TRACE(c.text);
		EXPECT_TRUE(c.item->isTypeOf(GameFlowUiHelper::CheckpointItem::getStaticTypeId()));
		EXPECT_EQ(c.item->isTypeOf(CheckpointGroup::getStaticTypeId()), c.group);
		EXPECT_EQ(c.item->isTypeOf(CheckpointCategory::getStaticTypeId()), c.isCategory);
		EXPECT_EQ(c.item->isTypeOf(CheckpointLabeledGroup::getStaticTypeId()), c.isLabelled);
		EXPECT_EQ(c.item->isTypeOf(CheckpointDungeon::getStaticTypeId()), c.isDungeon);
		EXPECT_EQ(c.item->isTypeOf(CheckpointLastDungeon::getStaticTypeId()), c.isLast);
		EXPECT_EQ(c.item->getText(), c.text);
	}
	// Both 7 and -1 lie outside the four categories, so each gives empty text.
	EXPECT_EQ(CheckpointCategory(7).getText(), "");
	EXPECT_EQ(CheckpointCategory(-1).getText(), "");
}
