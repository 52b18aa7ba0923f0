#include "PlayPopUpFixture.h"
#include "../game/DungeonTablesTestKit.h"

#include "shared/window/ChooseTeamPopupWindow.h"
#include "shared/window/ClientGameServerWindow.h"

#include "shared/player/PlayerMessages.h"

#include <string>
#include <vector>

namespace ChooseTeamPopupWindowTestNamespace
{
	class ChooseTeamPopupWindowTest : public PlayPopUpFixture
	{
	protected:
		void SetUp() override
		{
			PlayPopUpFixture::SetUp();
			std::vector<DungeonTableFiles::Row> rows;
			for (auto const & [name, limit] : {std::pair<char const *, int32>{"eight", 8}, {"seven", 7}, {"one", 1}})
			{
				DungeonTableFiles::Row & row = rows.emplace_back(DungeonTableFiles::row(name, 1));
				row.playerLimit = limit;
			}
			loadDungeonTables(m_data, rows);
		}

		void enterDungeon(char const * const name)
		{
			m_model->setDungeon(&DungeonTable::getDungeonByName(CrcString(name)));
		}

		// Red has three members, blue four (one with braces in the name).
		void fillTeams()
		{
			uint32 id = 20;
			for (char const * const name : {"Ann", "Bo", "Cy"})
				makeCharacter(id++, name, "red");
			for (char const * const name : {"Di", "E{#ff0000}d", "Fa", "Gu"})
				makeCharacter(id++, name, "blue");
			m_model->updateTeamRoster();
		}
	};
}

using namespace ChooseTeamPopupWindowTestNamespace;

TEST_F(ChooseTeamPopupWindowTest, labelsOfTheTeamsByDungeonRosterAndScore)
{
	ChooseTeamPopupWindow window(nullptr, m_model, nullptr);
	EXPECT_EQ(window.getName(), std::string("ChooseTeamPopupWindow"));
	fillTeams();
	enterDungeon("eight");
	// Without a player no team may be chosen.
	EXPECT_FALSE(window.getBoolean(CrcString("chooseTeamPopup|canChooseTeam_green")));
	makePlayer();
	m_model->updateTeamRoster();
	ZoneStatusEvent::fire(*m_session, 1, {{CrcString("red"), 5}}, {});

	struct Case
	{
		char const * dungeon;
		char const * label;
		std::string answer;
	};
	Case const cases[] = {
		// Half of 8 is 4: three members leave room, four do not; a team nobody is on has room.
		{"eight", "chooseTeamPopup|canChooseTeam_red", "true"},
		{"eight", "chooseTeamPopup|canChooseTeam_blue", "false"},
		{"eight", "chooseTeamPopup|canChooseTeam_green", "true"},
		{"eight", "chooseTeamPopup|canChooseTeam_", "false"},
		// Half of 7 is 3.
		{"seven", "chooseTeamPopup|canChooseTeam_red", "false"},
		{"seven", "chooseTeamPopup|canChooseTeam_green", "true"},
		// Half of 1 is 0: only an empty team may be chosen.
		{"one", "chooseTeamPopup|canChooseTeam_red", "false"},
		{"one", "chooseTeamPopup|canChooseTeam_green", "true"},
		{"eight", "chooseTeamPopup|playerName_blue_0", "Di"},
		// Another player's braces are no markup.
		{"eight", "chooseTeamPopup|playerName_blue_1", "E(#ff0000)d"},
		{"eight", "chooseTeamPopup|playerName_blue_4", ""},
		{"eight", "chooseTeamPopup|playerName_blue_-1", ""},
		{"eight", "chooseTeamPopup|playerName_blue_x", "Di"},
		// Without an underscore the whole suffix is the team, its leading digits the index.
		{"eight", "chooseTeamPopup|playerName_red", "Ann"},
		{"eight", "chooseTeamPopup|playerName_green_0", ""},
		// Players without a team are on the roster of the empty name.
		{"eight", "chooseTeamPopup|playerName_", "Aria"},
		{"eight", "chooseTeamPopup|score_red", "5"},
		{"eight", "chooseTeamPopup|score_blue", "0"},
		// A prefix that does not start the label is not the panel's.
		{"eight", "xchooseTeamPopup|canChooseTeam_green", "false"},
		{"eight", "xchooseTeamPopup|score_red", "0"},
		{"eight", "xchooseTeamPopup|playerName_red_0", ""},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.dungeon) + " " + c.label);
		enterDungeon(c.dungeon);
		CrcString const label(c.label);
		std::string const kind = std::string(c.label).find("canChooseTeam_") != std::string::npos ? "boolean" : std::string(c.label).find("score_") != std::string::npos ? "integer" : "string";
		std::string const answer = kind == "boolean" ? (window.getBoolean(label) ? "true" : "false") : kind == "integer" ? std::to_string(window.getInteger(label)) : window.getString(label);
		EXPECT_EQ(answer, c.answer);
	}
	for (char const * const label : {"xchooseTeamPopup|canChooseTeam_green", "xchooseTeamPopup|score_red", "xchooseTeamPopup|playerName_red_0"})
		EXPECT_EQ(m_errors.countWarningsContaining(label), 1u) << label;

	// No dungeon: no team.
	m_model->setDungeon(nullptr);
	EXPECT_FALSE(window.getBoolean(CrcString("chooseTeamPopup|canChooseTeam_green")));
}

TEST_F(ChooseTeamPopupWindowTest, aChoiceSendsTheTeamAndExitLeavesForTheLobby)
{
	ChooseTeamPopupWindow lonely(nullptr, m_model, nullptr);
	lonely.processUiEvent(CrcString("chooseTeamPopup|ChooseTeam_red"), 1.0f);
	EXPECT_TRUE(received().empty());

	makePlayer();
	lonely.processUiEvent(CrcString("chooseTeamPopup|ChooseTeam_"), 1.0f);
	EXPECT_TRUE(received().empty());
	lonely.processUiEvent(CrcString("chooseTeamPopup|ChooseTeam_red"), 1.0f);
	std::vector<WireFrame> const frames = received();
	ASSERT_EQ(frames.size(), 1u);
	ASSERT_EQ(frames[0].type, wireTypeId("SetTeam"));
	SetTeamMessage const message = decode<SetTeamMessage>(frames[0]);
	EXPECT_EQ(message.getObjectId(), cms_playerId);
	EXPECT_EQ(message.getTeamName(), CrcString("red"));

	m_data.writeFile(ClientGameServerWindow::cms_pageName, emptyPage());
	ClientGameServerWindow * const worldView = new ClientGameServerWindow(nullptr, m_model);
	drain();
	ChooseTeamPopupWindow window(nullptr, m_model, worldView);
	window.processUiEvent(CrcString("chooseTeamPopup|Exit"), 1.0f);
	// The lobby it leaves for asks for the deal of the day (then the counts, the kind that
	// ends what is received).
	std::vector<WireFrame> const left = received();
	ASSERT_EQ(left.size(), 2u);
	EXPECT_EQ(left[0].type, wireTypeId("LeaveDungeon"));
	EXPECT_EQ(left[1].type, wireTypeId("DealOfTheDayRequest"));
	WindowManager::alter(0.01f);
	ASSERT_TRUE(WindowManager::getTopWindow());
	EXPECT_EQ(std::string(WindowManager::getTopWindow()->getName()), "LobbyMainWindow");
}
