#ifndef INCLUDED_SessionTopicsFixture_H
#define INCLUDED_SessionTopicsFixture_H

#include "InitializedSessionFixture.h"
#include "SessionTopicsTestKit.h"

#include "shared/guild/GuildRank.h"
#include "shared/message/ChatMessages.h"
#include "shared/message/TradeMessages.h"
#include "shared/player/ContentFilter.h"

namespace SessionTestKitNamespace
{
	// The initialised session with chat and tell templates, the referral templates, the tests'
	// own account-data handler and the account fakes. The player is object 9 ("object/avatar.obt").
	class SessionTopicsFixture : public InitializedSessionFixture
	{
	protected:
		void SetUp() override
		{
			InitializedSessionFixture::SetUp();
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName,
				ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::makeFullLists(), "0088", {}, {
					{77, "object/plain.obt"}, {87, "Lead: %TEAM% (100%)"},
					{83, "%FROM_COLOR%%FROM%{#}: %MESSAGE%"}, {84, "Tell from %FROM%: %MESSAGE%"},
					{116, "%NAME% <%EMAIL%>"}, {117, "Invited %NAME%"}}).toIff());
			// The kit's filtered words, "badword" among them.
			ContentFilter::install();
			// Leader, member and officer: persistence order and sort order differ.
			m_data.writeFile(GuildRank::cms_fileName, "name\tpersistence\tsort\tpromote\tdemote\ttransfer\tinvite\tkick\tc8\tc9\tc10\tc11\n"
				"leader\t0\t0\t1\t1\t1\t1\t1\t0\t0\t0\t0\n"
				"member\t1\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
				"officer\t2\t1\t1\t1\t0\t0\t1\t0\t0\t0\t0\n");
			GuildRank::install();
			runProjectInitializeChain();
			registerTopicStandInHandlers();
		}

		void TearDown() override
		{
			m_player.reset();
			SessionTexts::setLeaderboardMarkups(std::string(), std::string());
			SessionTexts::setTradeCancelledText(std::string());
			InitializedSessionFixture::TearDown();
		}

		// The model, initialised, with the player's id set and, when asked, the player made.
		TestDynamicData & makeSession(bool const withPlayer = true)
		{
			TestDynamicData & model = makeModel();
			model.initialize(makeGameData());
			model.setPlayerId(9);
			if (withPlayer)
				m_player = fireCreate(9, "object/avatar.obt");
			return model;
		}

		// The next frame the server receives.
		WireFrame nextFrame()
		{
			WireFrame frame;
			EXPECT_TRUE(m_peer->receiveFrame(frame));
			return frame;
		}

		// Nothing was sent before this: the server's next frame is the marker sent now.
		void expectNothingSent()
		{
			SendMessageToZoneServiceEvent::fire(*m_session, ChatMutedMessage(1.5f));
			EXPECT_EQ(nextFrame().type, wireTypeId("ChatMuted"));
		}

		std::shared_ptr<Object> m_player;
		AccountLog m_account;
		NameAnswers m_names;
	};
}

#endif
