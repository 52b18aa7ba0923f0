// The guild page's helper read through the real status screen over test sessions with the
// test zone server: membership, permissions and invitations, and the roster page by page with
// its member commands, game joining and access purchases.
#include "StatusPagesTestKit.h"

#include "../game/DungeonTablesTestKit.h"

#include "shared/ui/GuildUiHelper.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/window/WindowManager.h"

#include "shared/dungeon/DungeonAccessData.h"
#include "shared/guild/GuildMember.h"
#include "shared/guild/GuildRank.h"
#include "shared/message/ChatMessages.h"
#include "shared/message/SocialMessages.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/PlayerProperty.h"

#include "shared/core/Crc.h"
#include "shared/core/Os.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "clientTestSupport/GraphicsInstalls.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace GuildUiHelperTestNamespace
{
	using namespace StatusPagesTestKitNamespace;

	// Roster rows per page, put into the settings in SetUp; 25 members fill pages 0, 1 and 2.
	int32 const cs_rosterPageSize = 10;
	// The class icon of "mage"; one test holds it so that the helper's fetch returns the same
	// image.
	char const * const cs_classIcon = "icon/default.icn";
	// Its CRC is the dungeon id in the zone verdict sent by makeGuildPlayer and in the members'
	// game info.
	char const * const cs_arena = "dungeon/arena.dng";

	// Ranks by sort key: leader 0 with every flag, officer 1 who promotes, demotes, invites
	// and kicks, veteran 2 and recruit 3 with none.
	std::string const cs_rankTable = "name\tpersistence\tsort\tpromote\tdemote\ttransfer\tinvite\tkick\tc8\tc9\tc10\tc11\n"
		"leader\t0\t0\t1\t1\t1\t1\t1\t0\t0\t0\t0\n"
		"officer\t1\t1\t1\t1\t0\t1\t1\t0\t0\t0\t0\n"
		"veteran\t2\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
		"recruit\t3\t3\t0\t0\t0\t0\t0\t0\t0\t0\t0\n";
	// Rank values are the sort keys of the table's rows, with the leader lowest.
	int32 const cs_leader = 0;
	int32 const cs_officer = 1;
	int32 const cs_veteran = 2;
	int32 const cs_recruit = 3;

	// Collects each invitation name the removal event carries, in firing order.
	struct GuildRemovals
	{
		std::vector<std::string> names;
		void onRemove(std::string const & name) { names.push_back(name); }
	};

	// The classes: "warrior" without an icon, then "mage" with one.
	std::string makeClassTable(std::vector<std::pair<char const *, char const *>> const & classes)
	{
		// The class table file holds one CLAS form per pair, in the order given, so the first pair
		// is class 0.
		DataFileBuilder tree;
		tree.form("CHAR").form("0014");
		for (auto const & entry : classes)
		{
			tree.form("CLAS").chunk("DATA").str("object/avatar.obt");
			for (int i = 0; i < 4; ++i)
				tree.str("");
			// After the object template and four empty strings come the class name and its icon
			// path; an empty path gives no icon.
			tree.str(entry.first).str(entry.second);
			tree.i32(0).i32(0).i32(0).end();
			// Empty ITEM, CUST, QEST and DESC parts follow the DATA chunk of each class.
			tree.chunk("ITEM").end().form("CUST").end().chunk("QEST").end().chunk("DESC").end();
			tree.end();
		}
		tree.end().end();
		return tree.toIff();
	}

	class GuildUiHelperFixture : public StatusPagesFixture
	{
	protected:
		// The rank table file is written before the base set-up runs.
		void SetUp() override
		{
			m_data.writeFile(GuildRank::cms_fileName, cs_rankTable);
			StatusPagesFixture::SetUp();
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
			// Replaces the settings with a roster page of ten before any status page is opened.
			useRosterPageSize(cs_rosterPageSize);
			DataFileBuilder offers;
			offers.form("PLVT").form("0000");
			// A vendor table with one entry, loaded so that the purchase commands have a vendor
			// window to open.
			offers.chunk("DATA").str("gems").str("").str("Gems").str("").str("").str("vendor/gems.vnd").end();
			offers.end().end();
			m_data.writeFile(PlatinumVendorTable::cms_fileName, offers.toIff());
			PlatinumVendorTable::install();
			PlatinumVendorTable::load();
			loadClasses({{"warrior", ""}, {"mage", cs_classIcon}});
			// One dungeon row, for the arena.
			loadDungeonTables(m_data, {DungeonTableFiles::row(cs_arena, 1)});
			m_character = UniqueId::create();
			// Announces m_character as the session's current character; receiveRoster and the
			// member events are fired for the same id.
			ReceivedCharacterListEvent::fire(*m_session, 1, m_character, {});
		}

		void TearDown() override
		{
			// Only a test that made a player subscribed the removal listener.
			if (m_player)
				GuildRemoveInviteEvent::get().unsubscribe(*m_player, &m_removals, &GuildRemovals::onRemove);
			StatusPagesFixture::TearDown();
		}

		void beforeModel() override
		{
			StatusPagesFixture::beforeModel();
			GuildRank::install();
			// The rank table entry is run at once, so its file is read during this set-up.
			DungeonTablesTestKitNamespace::runEntry("GuildRank");
		}

		void loadClasses(std::vector<std::pair<char const *, char const *>> const & classes)
		{
			m_data.writeFile(CharacterCreationTable::cms_fileName, makeClassTable(classes));
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			// Installed only once, because SetUp and a test may both load a class table; the
			// second call just reruns the entry to read the new file.
			if (std::find(names.begin(), names.end(), "CharacterCreationTable") == names.end())
				CharacterCreationTable::install();
			DungeonTablesTestKitNamespace::runEntry("CharacterCreationTable");
		}

		// The data integers from the third, as the status pages' kit sets them, with the
		// roster's page at 20.
		void useRosterPageSize(int32 const pageSize)
		{
			// Index 3 keeps the status pages' page size and index 18 carries the roster page size;
			// tests that change it do so before the page opens.
			std::vector<int32_t> integers(19, 0);
			integers[3] = cs_pageSize;
			integers[18] = pageSize;
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "guild"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
		}

		void makeGuildPlayer(char const * const guild, int32 const rank)
		{
			makePackedPlayer();
			// The removal listener is bound to this player object; a later makeGuildPlayer
			// subscribes the new one as well.
			GuildRemoveInviteEvent::get().subscribe(*m_player, &m_removals, &GuildRemovals::onRemove);
			setGuild(*m_player, guild, rank);
			// The zone server's verdict for the player's character: the arena is open.
			std::map<uint32, DungeonAccessData> verdicts;
			// A default access entry for the arena's CRC, so every member row reports the arena as
			// accessible.
			verdicts[Crc::calculate(cs_arena)] = DungeonAccessData();
			DungeonAccessDataUpdateEvent::get().fire(*m_session, verdicts);
		}

		static void setGuild(Object & object, char const * const guild, int32 const rank)
		{
			PlayerProperty * const property = PlayerProperty::find(object);
			// An ASSERT inside a void helper ends only this helper, after recording the failure.
			ASSERT_TRUE(property);
			property->setGuildName(guild);
			property->setGuildRank(rank);
		}

		static std::string memberName(int32 const index)
		{
			char buffer[8];
			// Two padded digits keep name order equal to index order below 100: index 7 gives
			// "M07", which sorts before "M10".
			snprintf(buffer, sizeof(buffer), "M%02d", static_cast<int>(index));
			return buffer;
		}

		// Members "M00" onwards, online recruits of class 0 in no game: the roster keeps them
		// in their names' order.
		std::vector<GuildMember> makeMembers(int32 const count)
		{
			std::vector<GuildMember> members;
			for (int32 i = 0; i < count; ++i)
				members.emplace_back(UniqueId::create(), memberName(i), 0, static_cast<uint8>(i + 1), cs_recruit, true, GameInstanceInfo());
			return members;
		}

		void receiveRoster(std::vector<GuildMember> const & members)
		{
			// Begin, one segment and end, all for the current character, form one complete
			// refresh.
			GuildRosterBeginEvent::get().fire(*m_session, m_character);
			GuildRosterSegmentEvent::get().fire(*m_session, m_character, members);
			GuildRosterEndEvent::get().fire(*m_session, m_character);
		}

		std::vector<std::string> chatSent()
		{
			std::vector<std::string> texts;
			// Every chat frame the test server has received so far, in order, decoded to its text.
			for (WireFrame const & frame : receivedNamed("ChatFromClient"))
				texts.push_back(decode<ChatFromClientMessage>(frame).getText());
			return texts;
		}

		// The change made between the frame that read the answers and the next one.
		static void betweenFrames(std::function<void()> const & change)
		{
			// Answers read before this line belong to the previous frame; the second step starts a
			// fresh frame after the change, so the reads that follow show whether the change
			// reached the kept answers.
			Os::incrementFrameNumber();
			change();
			Os::incrementFrameNumber();
		}

		static GuildUiHelper & guildOf(StatusWindow & window)
		{
			// The guild helper of the page inside the status window.
			return helperOf<GuildUiHelper>(window);
		}

		UniqueId m_character;
		GuildRemovals m_removals;
	};
}

using namespace GuildUiHelperTestNamespace;

TEST_F(GuildUiHelperFixture, theRankRulesJudgeTheShownPlayerOfTheSameGuildOnly)
{
	makeGuildPlayer("Wardens", cs_officer);
	std::shared_ptr<Object> const other = makeOther();
	ASSERT_TRUE(other);
	// The page shows the other player, so the "Target" flags judge that player against the local
	// one.
	StatusWindow & window = openStatusPage(other, "guild");
	struct Case
	{
		char const * guild;
		int32 actor;
		int32 target;
		bool promote, demote, kick, transfer;
	};
	// The rows expect an officer to promote a recruit but not a veteran, to demote a veteran but
	// not a recruit, and to touch nobody of its own rank or above; only the leader may transfer.
	Case const cases[] = {
		{"Wardens", cs_officer, cs_recruit, true, false, true, false},
		{"Wardens", cs_officer, cs_veteran, false, true, true, false},
		{"Wardens", cs_officer, cs_officer, false, false, false, false},
		{"Wardens", cs_officer, cs_leader, false, false, false, false},
		{"Wardens", cs_leader, cs_veteran, true, true, true, true},
		{"Wardens", cs_recruit, cs_recruit, false, false, false, false},
		// Another guild: nothing, even for the leader.
		{"Others", cs_leader, cs_recruit, false, false, false, false},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.guild) + " " + std::to_string(c.actor) + " on " + std::to_string(c.target));
		// Both players' guild fields are set afresh for each case, so no case depends on the one
		// before it.
		setGuild(*m_player, "Wardens", c.actor);
		setGuild(*other, c.guild, c.target);
		EXPECT_EQ(flag(window, "guild|canPromoteTarget"), c.promote);
		EXPECT_EQ(flag(window, "guild|canDemoteTarget"), c.demote);
		EXPECT_EQ(flag(window, "guild|canKickTarget"), c.kick);
		EXPECT_EQ(flag(window, "guild|canTransferLeadershipToTarget"), c.transfer);
		// A member of any guild cannot be invited.
		EXPECT_FALSE(flag(window, "guild|canInviteTarget"));
		EXPECT_TRUE(flag(window, "guild|isMember"));
		EXPECT_EQ(text(window, "guild|name"), c.guild);
		// The rank text is the target's rank name from the table.
		EXPECT_EQ(text(window, "guild|rank"), GuildRank::getName(c.target));
	}

	setGuild(*other, "", GuildRank::cms_noRank);
	setGuild(*m_player, "Wardens", cs_officer);
	// A guildless target can be invited by an officer, whose rank carries the invite flag, but not
	// by a recruit.
	EXPECT_TRUE(flag(window, "guild|canInviteTarget"));
	EXPECT_FALSE(flag(window, "guild|isMember"));
	setGuild(*m_player, "Wardens", cs_recruit);
	EXPECT_FALSE(flag(window, "guild|canInviteTarget"));
}

TEST_F(GuildUiHelperFixture, theLocalPlayersOwnPermissionsAndLeaving)
{
	makeGuildPlayer("Wardens", cs_leader);
	StatusWindow & window = openStatusPage(m_player, "guild");
	struct Case
	{
		int32 rank;
		bool leave, promote, demote, kick, invite, transfer;
	};
	// Only the leader cannot leave, and only the leader may transfer; the officer has every other
	// permission and the recruit none.
	Case const cases[] = {
		{cs_leader, false, true, true, true, true, true},
		{cs_officer, true, true, true, true, true, false},
		{cs_recruit, true, false, false, false, false, false},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.rank);
		setGuild(*m_player, "Wardens", c.rank);
		EXPECT_EQ(flag(window, "guild|canLeave"), c.leave);
		EXPECT_EQ(flag(window, "guild|canPromote"), c.promote);
		EXPECT_EQ(flag(window, "guild|canDemote"), c.demote);
		EXPECT_EQ(flag(window, "guild|canKick"), c.kick);
		EXPECT_EQ(flag(window, "guild|canInvite"), c.invite);
		EXPECT_EQ(flag(window, "guild|canTransferLeadership"), c.transfer);
	}
	setGuild(*m_player, "", GuildRank::cms_noRank);
	// Without a guild there is nothing to leave.
	EXPECT_FALSE(flag(window, "guild|canLeave"));
}

TEST_F(GuildUiHelperFixture, invitationsAreRejectedByBothFiringsAndJoinedByTheSlashCommand)
{
	makeGuildPlayer("", GuildRank::cms_noRank);
	for (char const * const guild : {"Alpha", "Beta", "Gamma"})
		GuildAddInviteEvent::get().fire(*m_session, std::string(guild));
	StatusWindow & window = openStatusPage(m_player, "guild");
	// All three invitations fired on the session before the page opened are listed.
	EXPECT_TRUE(flag(window, "guild|invitationAvailable"));
	EXPECT_EQ(number(window, "guild|invitationCount"), 3);

	send(window, "guild|InvitationSelect_0");
	EXPECT_EQ(text(window, "guild|invitationSelectedName"), "Alpha");
	send(window, "guild|InvitationSelectedReject");
	// Rejecting "Alpha" removes it from the model's list, fires one removal event with its name,
	// and resets the selection to -1.
	EXPECT_EQ(m_model->getGuildInvitations(), (std::vector<std::string>{"Beta", "Gamma"}));
	EXPECT_EQ(m_removals.names, std::vector<std::string>{"Alpha"});
	EXPECT_EQ(number(window, "guild|invitationIndex"), -1);
	// Rejecting without a selection fires nothing.
	send(window, "guild|InvitationSelectedReject");
	EXPECT_EQ(m_removals.names.size(), 1u);
	// Joining without a selection sends nothing.
	send(window, "guild|InvitationSelectedJoin");
	EXPECT_TRUE(chatSent().empty());

	send(window, "guild|InvitationSelect_1");
	// Row 1 of the shortened list is "Gamma"; joining sends the slash command and drops every
	// invitation, not just the joined one.
	send(window, "guild|InvitationSelectedJoin");
	EXPECT_EQ(chatSent(), std::vector<std::string>{"/guildjoin Gamma"});
	EXPECT_TRUE(m_model->getGuildInvitations().empty());
	EXPECT_FALSE(flag(window, "guild|invitationAvailable"));
}

TEST_F(GuildUiHelperFixture, invitationNamesIgnoreTheRosterPageWhileTheirSelectionDoesNot)
{
	makeGuildPlayer("Wardens", cs_recruit);
	for (char const * const guild : {"Alpha", "Beta"})
		GuildAddInviteEvent::get().fire(*m_session, std::string(guild));
	receiveRoster(makeMembers(25));
	StatusWindow & window = openStatusPage(m_player, "guild");
	send(window, "guild|RosterPageDown");
	ASSERT_EQ(guildOf(window).getRosterPage(), 1);
	// Names are read by the bare row: row 1 is "Beta" even on roster page 1, and row 2 is past the
	// two invitations.
	EXPECT_EQ(text(window, "guild|invitationName_1"), "Beta");
	EXPECT_EQ(text(window, "guild|invitationName_2"), "");
	send(window, "guild|InvitationSelect_1");
	// The selection adds the roster page offset: row 1 on page 1 stores 1 + 10 = 11, past both
	// invitations, so no name is selected.
	EXPECT_EQ(number(window, "guild|invitationIndex"), 1 + cs_rosterPageSize);
	EXPECT_EQ(text(window, "guild|invitationSelectedName"), "");
}

TEST_F(GuildUiHelperFixture, theRosterPagesByTheSettingsPageSize)
{
	makeGuildPlayer("Wardens", cs_recruit);
	receiveRoster(makeMembers(25));
	StatusWindow & window = openStatusPage(m_player, "guild");
	GuildUiHelper & guild = guildOf(window);
	EXPECT_EQ(number(window, "guild|rosterMemberCount"), 25);
	struct Page
	{
		bool up, down;
	};
	// Expected arrows for pages 0, 1 and 2 of 25 members in pages of ten.
	Page const pages[] = {{false, true}, {true, true}, {true, false}};
	for (int32 page = 0; page < 3; ++page)
	{
		SCOPED_TRACE(page);
		ASSERT_EQ(guild.getRosterPage(), page);
		EXPECT_EQ(flag(window, "guild|rosterCanPageUp"), pages[page].up);
		EXPECT_EQ(flag(window, "guild|rosterCanPageDown"), pages[page].down);
		// Row 0 of page p is member p * 10: M00, M10 and M20.
		EXPECT_EQ(text(window, "guild|rosterMemberName_0"), memberName(page * cs_rosterPageSize));
		send(window, "guild|RosterPageDown");
	}
	// The page-down sent on page 2 is refused, so paging stops at the last page.
	EXPECT_EQ(guild.getRosterPage(), 2);
	// Row 4 on page 2 is index 24; row 5 would be index 25, past the 25 members, and it answers
	// empty, zero and false.
	EXPECT_EQ(text(window, "guild|rosterMemberName_4"), "M24");
	EXPECT_EQ(number(window, "guild|rosterMemberLevel_4"), 25);
	EXPECT_TRUE(flag(window, "guild|rosterMemberExists_4"));
	EXPECT_FALSE(flag(window, "guild|rosterMemberExists_5"));
	EXPECT_EQ(text(window, "guild|rosterMemberName_5"), "");
	EXPECT_EQ(number(window, "guild|rosterMemberLevel_5"), 0);
	send(window, "guild|RosterMemberSelect_4");
	// The selection is stored as the roster index 24, not as the row.
	EXPECT_EQ(number(window, "guild|rosterMemberIndex"), 24);
	EXPECT_TRUE(flag(window, "guild|rosterMemberIsSelected_4"));
	EXPECT_EQ(text(window, "guild|rosterSelectedMemberName"), "M24");
	send(window, "guild|RosterPageUp");
	EXPECT_EQ(guild.getRosterPage(), 1);
	// A page shown anew starts at the first page again.
	window.switchPage("guild");
	EXPECT_EQ(guild.getRosterPage(), 0);
}

TEST_F(GuildUiHelperFixture, aPageSizeOfZeroHasOnePageAndNoPaging)
{
	useRosterPageSize(0);
	makeGuildPlayer("Wardens", cs_recruit);
	receiveRoster(makeMembers(25));
	StatusWindow & window = openStatusPage(m_player, "guild");
	EXPECT_FALSE(flag(window, "guild|rosterCanPageUp"));
	EXPECT_FALSE(flag(window, "guild|rosterCanPageDown"));
	// A page size of zero keeps every member on page 0, where row 3 is "M03".
	send(window, "guild|RosterPageDown");
	EXPECT_EQ(guildOf(window).getRosterPage(), 0);
	EXPECT_EQ(text(window, "guild|rosterMemberName_3"), "M03");
}

TEST_F(GuildUiHelperFixture, memberCommandsTakeTheRowAfterTheLastUnderscore)
{
	makeGuildPlayer("Wardens", cs_officer);
	receiveRoster(makeMembers(25));
	StatusWindow & window = openStatusPage(m_player, "guild");
	// The command is the text after the colon up to the last underscore, and the row is the number
	// after that underscore: "/g_promote" for row 3 gives "/g_promote M03".
	send(window, "guild|RosterMemberCommand:/g_promote_3");
	send(window, "guild|RosterMemberCommand:/gkick_7");
	// Past the roster, and without a command, nothing is sent.
	send(window, "guild|RosterMemberCommand:/gkick_25");
	// Row 25 is past the roster, and a label with no colon carries no command.
	send(window, "guild|RosterMemberCommand_3");
	send(window, "guild|RosterMemberSelect_2");
	// The selected-member form uses the stored selection, row 2; an empty command after the colon
	// sends nothing.
	send(window, "guild|RosterSelectedMemberCommand:/gdemote");
	send(window, "guild|RosterSelectedMemberCommand:");
	EXPECT_EQ(chatSent(), (std::vector<std::string>{"/g_promote M03", "/gkick M07", "/gdemote M02"}));

	struct Case
	{
		char const * text;
		bool read;
		char const * command;
		int32 row;
	};
	// A second colon ends the command ("/say"), a missing underscore leaves row 0, and the row is
	// read even when no command is.
	Case const cases[] = {
		{"guild|RosterMemberCommand:/g_promote_3", true, "/g_promote", 3},
		{"guild|RosterMemberCommand:/say:more_12", true, "/say", 12},
		{"guild|RosterMemberCommand:/gleave", true, "/gleave", 0},
		{"guild|RosterMemberCommand_4", false, "", 4},
		{"", false, "", 0},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.text);
		GuildUiHelper::MemberCommand parsed;
		EXPECT_EQ(GuildUiHelper::readMemberCommand(c.text, parsed), c.read);
		// The row is compared even when reading fails: 4 from the label without a colon, and 0
		// from the empty text.
		EXPECT_EQ(parsed.row, c.row);
		if (c.read)
		{
			EXPECT_EQ(parsed.command, c.command);
		}
	}
}

TEST_F(GuildUiHelperFixture, theKeyboardCommandAsksOnceAndSendsCommandNameAndText)
{
	makeGuildPlayer("Wardens", cs_officer);
	receiveRoster(makeMembers(5));
	StatusWindow & window = openStatusPage(m_player, "guild");
	send(window, "guild|RosterMemberCommandWithKeyboard:/gnote_2");
	// One text request goes to the platform, and the window's text entry opens.
	ASSERT_EQ(m_platform.getTextRequests().size(), 1u);
	EXPECT_TRUE(m_platform.getTextRequests()[0].starts_with("requestTextInput(8,,"));
	EXPECT_TRUE(window.isTextEntryOpen());
	// While the field is open no other command starts.
	send(window, "guild|RosterMemberCommandWithKeyboard:/gnote_3");
	// The second keyboard command is ignored while the first field is open, so there is still one
	// request.
	EXPECT_EQ(m_platform.getTextRequests().size(), 1u);
	m_platform.answerTextInput("well done");
	EXPECT_FALSE(window.isTextEntryOpen());
	// A cancelled field sends nothing.
	send(window, "guild|RosterMemberCommandWithKeyboard:/gnote_4");
	m_platform.answerTextInput("");
	EXPECT_FALSE(window.isTextEntryOpen());
	// The answer is sent as command, member name and text; the cancelled "/gnote_4" sends nothing.
	EXPECT_EQ(chatSent(), std::vector<std::string>{"/gnote M02 well done"});
}

TEST_F(GuildUiHelperFixture, aMemberWithoutANameGetsTheCommandABlankAndTheText)
{
	makeGuildPlayer("Wardens", cs_officer);
	receiveRoster({GuildMember(UniqueId::create(), "", 0, 1, cs_recruit, true, GameInstanceInfo())});
	StatusWindow & window = openStatusPage(m_player, "guild");
	send(window, "guild|RosterMemberCommandWithKeyboard:/gnote_0");
	m_platform.answerTextInput("hello");
	// With an empty name, a single space separates command and text.
	EXPECT_EQ(chatSent(), std::vector<std::string>{"/gnote hello"});
}

TEST_F(GuildUiHelperFixture, classIconsAndNamesHoldTheClassToTheTableAndNeedARank)
{
	makeGuildPlayer("Wardens", cs_recruit);
	GameInstanceInfo const nowhere;
	// Ann is class 0 and Bob class 7, while Cid carries class 1 but no rank.
	receiveRoster({GuildMember(UniqueId::create(), "Ann", 0, 1, cs_recruit, true, nowhere), GuildMember(UniqueId::create(), "Bob", 7, 1, cs_recruit, true, nowhere),
		GuildMember(UniqueId::create(), "Cid", 1, 1, GuildRank::cms_noRank, true, nowhere)});
	// Held, so that the helper's fetch finds the same icon.
	std::shared_ptr<Icon const> const held = IconList::fetch(CrcString(cs_classIcon));
	ASSERT_TRUE(held && held->getImage());
	StatusWindow & window = openStatusPage(m_player, "guild");
	// The rankless member sorts first.
	ASSERT_EQ(text(window, "guild|rosterMemberName_0"), "Cid");
	// A rankless member shows no class icon, class name or rank, whatever class it carries.
	EXPECT_FALSE(window.getImage(CrcString("guild|rosterMemberIcon_0")));
	EXPECT_EQ(text(window, "guild|rosterMemberClass_0"), "");
	EXPECT_EQ(text(window, "guild|rosterMemberRank_0"), "");
	EXPECT_EQ(text(window, "guild|rosterMemberName_1"), "Ann");
	// "warrior", class 0, has no icon in the table.
	EXPECT_FALSE(window.getImage(CrcString("guild|rosterMemberIcon_1")));
	EXPECT_EQ(text(window, "guild|rosterMemberClass_1"), "warrior");
	EXPECT_EQ(text(window, "guild|rosterMemberRank_1"), "recruit");
	// Class 7 of a table of two shows the last.
	EXPECT_EQ(window.getImage(CrcString("guild|rosterMemberIcon_2")), held->getImage());
	// Row 2 is Bob, and the mage's class name goes with that icon.
	EXPECT_EQ(text(window, "guild|rosterMemberClass_2"), "mage");
}

TEST_F(GuildUiHelperFixture, withAnEmptyClassTableAMemberShowsNoIconAndNoClass)
{
	loadClasses({});
	makeGuildPlayer("Wardens", cs_recruit);
	receiveRoster({GuildMember(UniqueId::create(), "Ann", 3, 1, cs_recruit, true, GameInstanceInfo())});
	StatusWindow & window = openStatusPage(m_player, "guild");
	// With no classes at all, class 3 has neither icon nor name, while the member's name still
	// shows.
	EXPECT_FALSE(window.getImage(CrcString("guild|rosterMemberIcon_0")));
	EXPECT_EQ(text(window, "guild|rosterMemberClass_0"), "");
	EXPECT_EQ(text(window, "guild|rosterMemberName_0"), "Ann");
}

TEST_F(GuildUiHelperFixture, neitherThePlayersOwnEntryNorAMemberInTheSameGameIsJoinable)
{
	makeGuildPlayer("Wardens", cs_recruit);
	int32 const arena = static_cast<int32>(Crc::calculate(cs_arena));
	UniqueId const elsewhere = UniqueId::create();
	// In their names' order: the player, a member in the player's game, one in another game,
	// one there with a password, and one whose game is full (no instance).
	receiveRoster({GuildMember(m_character, "A me", 0, 1, cs_recruit, true, GameInstanceInfo(arena, 0, elsewhere, false, 0, true)),
		GuildMember(UniqueId::create(), "B here", 0, 1, cs_recruit, true, GameInstanceInfo(arena, 0, m_model->getZoneInstanceId(), false, 0, true)),
		GuildMember(UniqueId::create(), "C away", 0, 1, cs_recruit, true, GameInstanceInfo(arena, 0, elsewhere, false, 0, true)),
		GuildMember(UniqueId::create(), "D locked", 0, 1, cs_recruit, true, GameInstanceInfo(arena, 0, elsewhere, true, 0, true)),
		GuildMember(UniqueId::create(), "E full", 0, 1, cs_recruit, true, GameInstanceInfo(arena, 0, UniqueId(), false, 0, true))});
	// The zone instance id is valid, so "B here" can match it.
	ASSERT_TRUE(m_model->getZoneInstanceId().isValid());
	StatusWindow & window = openStatusPage(m_player, "guild");
	struct Case
	{
		int32 row;
		bool notCurrent, inInstance, full, joinable, password;
	};
	// Row 0 is the player's own character, so no "NotCurrentPlayer" flag holds for it. B is in the
	// player's own instance and is not joinable. An invalid instance id counts as full, not as
	// being in an instance.
	Case const cases[] = {
		{0, false, false, false, false, false},
		{1, true, true, false, false, false},
		{2, true, true, false, true, false},
		{3, true, true, false, true, true},
		{4, true, false, true, false, false},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.row);
		std::string const row = std::to_string(c.row);
		EXPECT_EQ(flag(window, "guild|rosterMemberOnlineNotCurrentPlayer_" + row), c.notCurrent);
		EXPECT_EQ(flag(window, "guild|rosterMemberOnlineInValidInstanceNotCurrentPlayer_" + row), c.inInstance);
		EXPECT_EQ(flag(window, "guild|rosterMemberOnlineInstanceIsFullNotCurrentPlayer_" + row), c.full);
		EXPECT_EQ(flag(window, "guild|rosterMemberCampaignJoinable_" + row), c.joinable);
		// The level-ignoring join flag matches the plain one on every row here.
		EXPECT_EQ(flag(window, "guild|rosterMemberCampaignJoinableHasAccessIgnoringLevel_" + row), c.joinable);
		EXPECT_EQ(flag(window, "guild|rosterMemberCampaignHasPassword_" + row), c.password);
		// Every row's arena is accessible through the verdict that makeGuildPlayer sent.
		EXPECT_TRUE(flag(window, "guild|rosterMemberDungeonAccessible_" + row));
	}
}

TEST_F(GuildUiHelperFixture, aPasswordGameAsksAndACancelJoinsNothing)
{
	makeGuildPlayer("Wardens", cs_recruit);
	int32 const arena = static_cast<int32>(Crc::calculate(cs_arena));
	receiveRoster({GuildMember(UniqueId::create(), "Locked", 0, 1, cs_recruit, true, GameInstanceInfo(arena, 0, UniqueId::create(), true, 0, true))});
	StatusWindow & window = openStatusPage(m_player, "guild");
	GuildUiHelper & guild = guildOf(window);
	send(window, "guild|RosterMemberCampaignJoin_0");
	ASSERT_EQ(m_platform.getTextRequests().size(), 1u);
	EXPECT_TRUE(m_platform.getTextRequests()[0].starts_with("requestTextInput(0,,"));
	EXPECT_TRUE(window.isTextEntryOpen());
	// While the field is open, the member waiting to be joined is remembered by id.
	EXPECT_EQ(guild.getPendingJoinMember(), m_model->getGuildRoster()[0].getId());
	m_platform.answerTextInput("");
	EXPECT_FALSE(window.isTextEntryOpen());
	// An empty answer cancels: the pending member is cleared and no transition starts.
	EXPECT_FALSE(guild.getPendingJoinMember().isValid());
	EXPECT_FALSE(window.isTransitioning());
	// A row past the roster joins nothing and asks nothing.
	send(window, "guild|RosterMemberCampaignJoin_1");
	EXPECT_EQ(m_platform.getTextRequests().size(), 1u);
	EXPECT_FALSE(window.isTransitioning());
}

TEST_F(GuildUiHelperFixture, thePurchaseCommandsOpenTheVendorForARosterRowOnly)
{
	makeGuildPlayer("Wardens", cs_recruit);
	std::vector<GuildMember> members = makeMembers(24);
	int32 const arena = static_cast<int32>(Crc::calculate(cs_arena));
	// Only "M24", the last of the 25 in name order, is in a game.
	members.emplace_back(UniqueId::create(), "M24", 0, 1, cs_recruit, true, GameInstanceInfo(arena, 0, UniqueId::create(), false, 0, true));
	receiveRoster(members);
	StatusWindow & window = openStatusPage(m_player, "guild");
	send(window, "guild|RosterPageDown");
	send(window, "guild|RosterPageDown");
	// The window count before the commands, to show that an invalid row opens no window.
	int const windows = WindowManager::getNumberOfWindows();
	// After two page-downs, row r stands for 20 + r, so row 5 is index 25, past the roster.
	for (char const * const command : {"guild|RosterMemberPurchaseSingleAccessPlay_5", "guild|RosterMemberPurchaseIgnoreLevelRestrictionAccessPlay_5"})
	{
		SCOPED_TRACE(command);
		send(window, command);
		EXPECT_EQ(WindowManager::getNumberOfWindows(), windows);
		EXPECT_FALSE(dynamic_cast<PlatinumVendorWindow const *>(WindowManager::getTopWindow()));
	}
	send(window, "guild|RosterMemberPurchaseSingleAccessPlay_4");
	PlatinumVendorWindow const * const vendor = dynamic_cast<PlatinumVendorWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(vendor);
	// Row 4 is "M24", whose game names the arena, so the vendor opens for that dungeon.
	EXPECT_EQ(vendor->getDungeonId(), Crc::calculate(cs_arena));
}

TEST_F(GuildUiHelperFixture, theInviteGoesToAnOnlineMemberOnly)
{
	makeGuildPlayer("Wardens", cs_recruit);
	GuildMember const online(UniqueId::create(), "On", 0, 1, cs_recruit, true, GameInstanceInfo());
	GuildMember const offline(UniqueId::create(), "Off", 0, 1, cs_recruit, false, GameInstanceInfo());
	receiveRoster({offline, online});
	StatusWindow & window = openStatusPage(m_player, "guild");
	// The online member sorts before the offline one, although "Off" comes first by name.
	ASSERT_EQ(text(window, "guild|rosterMemberName_0"), "On");
	send(window, "guild|RosterMemberInvite_1");
	send(window, "guild|RosterMemberInvite_2");
	send(window, "guild|RosterMemberInvite_0");
	std::vector<WireFrame> const invites = receivedNamed("InviteFriend");
	// Row 1 is offline and row 2 is past the roster, so only row 0 sends an invite.
	ASSERT_EQ(invites.size(), 1u);
	EXPECT_EQ(decode<InviteFriendMessage>(invites[0]).getFriendId(), online.getId());
}

// The rows' answers are kept from frame to frame: each change they read, made between two
// frames, shows in the next one.
TEST_F(GuildUiHelperFixture, keptRowAnswersFollowEveryRosterChange)
{
	makeGuildPlayer("Wardens", cs_officer);
	StatusWindow & window = openStatusPage(m_player, "guild");
	struct Case
	{
		char const * change;
		std::function<void()> make;
		char const * row4Name;
		bool row4Online;
		bool row5Exists;
	};
	// Named "M01" like a member of the five-member roster, but offline; "joining" is online and
	// new.
	GuildMember const leaving(UniqueId::create(), "M01", 0, 2, cs_recruit, false, GameInstanceInfo());
	GuildMember const joining(UniqueId::create(), "M09", 0, 9, cs_recruit, true, GameInstanceInfo());
	// Trace of the first steps: M01, now offline, sorts after the four online members and lands on
	// row 4. "M09" then takes row 4 and pushes M01 to row 5, and M01 leaving empties row 5. The
	// rename keeps "Zed" at row 4, and a begun refresh empties the rows until its segments arrive.
	Case const cases[] = {
		{"a roster of five", [&] { receiveRoster(makeMembers(5)); }, "M04", true, false},
		{"a member goes offline", [&] { GuildMemberStatusEvent::get().fire(*m_session, m_character, leaving, static_cast<int8>(0)); }, "M01", false, false},
		{"a member joins", [&] { GuildMemberStatusEvent::get().fire(*m_session, m_character, joining, static_cast<int8>(1)); }, "M09", true, true},
		{"a member leaves", [&] { GuildMemberStatusEvent::get().fire(*m_session, m_character, leaving, static_cast<int8>(-1)); }, "M09", true, false},
		{"a member is renamed", [&] { CharacterNameChangedEvent::get().fire(*m_session, std::string("M09"), std::string("Zed")); }, "Zed", true, false},
		{"the roster is cleared", [&] { GuildRosterClearEvent::get().fire(*m_session, m_character); }, "", false, false},
		{"a new roster", [&] { receiveRoster(makeMembers(6)); }, "M04", true, true},
		// A refresh whose parts arrive in different frames.
		{"a refresh begins", [&] { GuildRosterBeginEvent::get().fire(*m_session, m_character); }, "", false, false},
		{"its first segment", [&] { GuildRosterSegmentEvent::get().fire(*m_session, m_character, makeMembers(5)); }, "M04", true, false},
		{"its second segment", [&] { GuildRosterSegmentEvent::get().fire(*m_session, m_character, {joining}); }, "M04", true, true},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.change);
		// The frame before the change keeps its answers.
		text(window, "guild|rosterMemberName_4");
		flag(window, "guild|rosterMemberOnline_4");
		flag(window, "guild|rosterMemberExists_5");
		betweenFrames(c.make);
		EXPECT_EQ(text(window, "guild|rosterMemberName_4"), c.row4Name);
		EXPECT_EQ(flag(window, "guild|rosterMemberOnline_4"), c.row4Online);
		EXPECT_EQ(flag(window, "guild|rosterMemberExists_5"), c.row5Exists);
		// As an officer, the local player may kick each recruit row that exists.
		EXPECT_EQ(flag(window, "guild|rosterMemberCanBeKicked_4"), std::string(c.row4Name) != "");
		EXPECT_EQ(text(window, "guild|rosterMemberRank_4"), std::string(c.row4Name) != "" ? "recruit" : "");
	}
}

TEST_F(GuildUiHelperFixture, keptRowAnswersFollowThePageTheSelectionAndTheShownPage)
{
	makeGuildPlayer("Wardens", cs_officer);
	receiveRoster(makeMembers(25));
	StatusWindow & window = openStatusPage(m_player, "guild");
	// Reads row 0's answers in one frame, then sends the command between frames.
	auto const frame = [&](char const * const command) {
		text(window, "guild|rosterMemberName_0");
		number(window, "guild|rosterMemberLevel_0");
		flag(window, "guild|rosterMemberIsSelected_0");
		betweenFrames([&] { send(window, command); });
	};
	frame("guild|RosterPageDown");
	// Row 0 of page 1 is M10, at level 11.
	EXPECT_EQ(text(window, "guild|rosterMemberName_0"), "M10");
	EXPECT_EQ(number(window, "guild|rosterMemberLevel_0"), 11);
	frame("guild|RosterMemberSelect_0");
	EXPECT_TRUE(flag(window, "guild|rosterMemberIsSelected_0"));
	frame("guild|RosterPageDown");
	EXPECT_EQ(text(window, "guild|rosterMemberName_0"), "M20");
	// On page 2, row 0 is index 20, not the selected index 10.
	EXPECT_FALSE(flag(window, "guild|rosterMemberIsSelected_0"));
	frame("guild|RosterPageUp");
	EXPECT_EQ(text(window, "guild|rosterMemberName_0"), "M10");
	// Back on page 1, the stored index 10 selects row 0 again.
	EXPECT_TRUE(flag(window, "guild|rosterMemberIsSelected_0"));
	// Shown anew, the page starts at the first page.
	text(window, "guild|rosterMemberName_0");
	betweenFrames([&] { window.switchPage("guild"); });
	// On the page shown anew, row 0 is index 0, not the selected 10.
	EXPECT_EQ(text(window, "guild|rosterMemberName_0"), "M00");
	EXPECT_FALSE(flag(window, "guild|rosterMemberIsSelected_0"));
}

TEST_F(GuildUiHelperFixture, keptRowAnswersFollowThePlayersRankAndObjectAndTheCurrentCharacter)
{
	makeGuildPlayer("Wardens", cs_officer);
	std::vector<GuildMember> members = makeMembers(3);
	// M01 is made a veteran, so row 0 holds a member the officer can demote and kick but not
	// promote.
	members[1] = GuildMember(UniqueId::create(), "M01", 0, 2, cs_veteran, true, GameInstanceInfo());
	receiveRoster(members);
	StatusWindow & window = openStatusPage(m_player, "guild");
	// The veteran sorts before the recruits.
	ASSERT_EQ(text(window, "guild|rosterMemberName_0"), "M01");
	struct Case
	{
		char const * change;
		std::function<void()> make;
		bool promote, demote, kick, transfer, notCurrent;
	};
	// With the object gone, no permission holds; a new leader object gains all four. A member who
	// is the current character is not "NotCurrentPlayer", while the permissions stay.
	Case const cases[] = {
		{"an officer", [] {}, false, true, true, false, true},
		{"the player becomes a recruit", [&] { setGuild(*m_player, "Wardens", cs_recruit); }, false, false, false, false, true},
		{"the player's object goes", [&] { fireDestroy(cs_playerId, false); }, false, false, false, false, true},
		{"a new object of the leader", [&] { makeGuildPlayer("Wardens", cs_leader); }, true, true, true, true, true},
		{"the member is the current character", [&] { ReceivedCharacterListEvent::fire(*m_session, 1, m_model->getGuildRoster()[0].getId(), {}); }, true, true, true, true, false},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.change);
		flag(window, "guild|rosterMemberCanBePromoted_0");
		flag(window, "guild|rosterMemberCanBeDemoted_0");
		flag(window, "guild|rosterMemberCanBeKicked_0");
		flag(window, "guild|rosterMemberCanTransferLeadershipTo_0");
		flag(window, "guild|rosterMemberOnlineNotCurrentPlayer_0");
		// Each case builds on the state the previous one left.
		betweenFrames(c.make);
		EXPECT_EQ(flag(window, "guild|rosterMemberCanBePromoted_0"), c.promote);
		EXPECT_EQ(flag(window, "guild|rosterMemberCanBeDemoted_0"), c.demote);
		EXPECT_EQ(flag(window, "guild|rosterMemberCanBeKicked_0"), c.kick);
		EXPECT_EQ(flag(window, "guild|rosterMemberCanTransferLeadershipTo_0"), c.transfer);
		EXPECT_EQ(flag(window, "guild|rosterMemberOnlineNotCurrentPlayer_0"), c.notCurrent);
	}
}

TEST_F(GuildUiHelperFixture, keptRowAnswersCoverTheFirstRowsOfALongPageAndItsOtherRowsAreReadAnew)
{
	useRosterPageSize(40);
	makeGuildPlayer("Wardens", cs_officer);
	// 45 members in pages of 40: page 0 holds M00 to M39, and page 1 holds M40 to M44.
	receiveRoster(makeMembers(45));
	StatusWindow & window = openStatusPage(m_player, "guild");
	struct Row
	{
		char const * label;
		char const * firstPage;
		char const * secondPage;
	};
	Row const rows[] = {
		{"guild|rosterMemberName_0", "M00", "M40"},
		{"guild|rosterMemberName_31", "M31", ""},
		{"guild|rosterMemberName_32", "M32", ""},
		{"guild|rosterMemberName_39", "M39", ""},
	};
	for (Row const & row : rows)
		EXPECT_EQ(text(window, row.label), row.firstPage) << row.label;
	// A late row's answer never stands for another family's early row.
	EXPECT_EQ(text(window, "guild|rosterMemberRank_7"), "recruit");
	// Row 39 is M39, at level 40, on page 0.
	EXPECT_TRUE(flag(window, "guild|rosterMemberExists_39"));
	EXPECT_FALSE(flag(window, "guild|rosterMemberIsSelected_7"));
	EXPECT_EQ(number(window, "guild|rosterMemberLevel_39"), 40);
	betweenFrames([&] { send(window, "guild|RosterPageDown"); });
	for (Row const & row : rows)
		EXPECT_EQ(text(window, row.label), row.secondPage) << row.label;
	// On page 1, row 39 is index 79, past the roster, while row 4 is M44.
	EXPECT_FALSE(flag(window, "guild|rosterMemberExists_39"));
	EXPECT_EQ(number(window, "guild|rosterMemberLevel_39"), 0);
	EXPECT_TRUE(flag(window, "guild|rosterMemberExists_4"));
}
