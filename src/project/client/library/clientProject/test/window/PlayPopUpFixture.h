#ifndef INCLUDED_PlayPopUpFixture_H
#define INCLUDED_PlayPopUpFixture_H

#include "../game/SessionFixture.h"
#include "../core/ProjectChainTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/SessionEvents.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/window/GameWindow.h"

#include "shared/message/ChatMessages.h"
#include "shared/message/ZoneMessages.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/PlayerBaselines.h"
#include "testSupport/TemporaryDirectory.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

// The pop-ups of play over a session connected to a loopback zone server, as the heads-up
// display hosts them: the window system installed (preferences in a temporary Documents
// directory), the client game's configuration read, each pop-up's page an empty page, and the
// zone set up for the player's id; the player itself is made by the test.
class PlayPopUpFixture : public SessionFixture
{
protected:
	static constexpr uint32 cms_playerId = 9;

	void installConnectionServices() override
	{
		GameWindow::install();
	}

	void SetUp() override
	{
		m_platform.documentsPath = m_documents.getPath();
		SessionFixture::SetUp();
		ProjectInitializeChain::install();
		CaptionedIconTableList::install();
		ClientGameConfig::install();
		runProjectInitializeChain();
		for (char const * const name : {"ui/respawn.uip", "ui/hud/chooseteam_popup.uip", "ui/hud/chat_popup.uip", "ui/hud/emote_popup.uip", "ui/platinumpurchase.uip", "ui/hud/conversation_popup.uip"})
			m_data.writeFile(name, emptyPage());
		makeModel();
		connect();
		ZoneSetupEvent::fire(*m_session, CrcString(), cms_playerId, UniqueId::create(), false, 0, {}, CrcString(), false);
		drain();
	}

	void TearDown() override
	{
		WindowManager::removeAllWindows();
		for (TeamAnswer & answer : m_teamAnswers)
			if (std::shared_ptr<Object> const object = answer.object.lock())
				GetTeamQuery::get().unsubscribe(*object, &answer, &TeamAnswer::answer);
		m_player.reset();
		SessionFixture::TearDown();
	}

	static std::string emptyPage()
	{
		DataFileBuilder page;
		UiPageTestKit::openPage(page, 480, 320, "");
		UiPageTestKit::closePage(page);
		return page.toXml();
	}

	// The player character, with its name.
	void makePlayer(char const * const name = "Aria")
	{
		m_player = makeCharacter(cms_playerId, name, nullptr);
		ASSERT_EQ(m_player, m_model->getPlayer());
		// What the session itself sends for a new player is not the pop-ups'.
		drain();
	}

	// A character in the world, on the team when one is named.
	std::shared_ptr<Object> makeCharacter(uint32 const id, char const * const name, char const * const team)
	{
		PlayerBaselines baselines;
		baselines.name = name;
		std::shared_ptr<Object> const character = fireCreate(id, "object/avatar.obt", SessionTestKitNamespace::playerBaselinesFor({"MOTN", "IFPL"}, baselines));
		if (character && team)
		{
			TeamAnswer & answer = m_teamAnswers.emplace_back();
			answer.object = character;
			answer.team = CrcString(team);
			GetTeamQuery::get().subscribe(*character, &answer, &TeamAnswer::answer);
		}
		return character;
	}

	// The texts of the "ChatFromClient" messages the server received.
	std::vector<std::string> chats()
	{
		std::vector<std::string> texts;
		for (WireFrame const & frame : received())
		{
			EXPECT_EQ(frame.type, wireTypeId("ChatFromClient"));
			texts.push_back(decode<ChatFromClientMessage>(frame).getText());
		}
		return texts;
	}

	// A team answered for an object that has no team property.
	struct TeamAnswer
	{
		std::weak_ptr<Object> object;
		CrcString team;
		CrcString const * answer() { return &team; }
	};

	TemporaryDirectory m_documents;
	std::shared_ptr<Object> m_player;
	std::deque<TeamAnswer> m_teamAnswers;
};

#endif
