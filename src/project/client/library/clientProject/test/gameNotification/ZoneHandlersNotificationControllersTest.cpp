// The tell, mute and trade-request kinds over the real zone handlers: the test zone server's
// frames reach a live session model, whose handlers fire on the notification event context,
// and the running manager shows the kinds' notices; the reply goes back to the zone server as
// "ChatFromClient" through the notification event context.
#include "../message/PlayerHandlersTestKit.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/controller/ChatMutedGameNotificationController.h"
#include "shared/gameNotification/controller/TellGameNotificationController.h"
#include "shared/gameNotification/controller/TradeRequestGameNotificationController.h"
#include "shared/player/SessionPreferences.h"

#include "shared/message/ChatMessages.h"

#include <algorithm>
#include <string>
#include <vector>

// This file is compiled by itself: the player handlers' kit brings many names in.
namespace ZoneHandlersNotificationControllersTestNamespace
{
	using namespace PlayerHandlersTestKitNamespace;

	class ZoneHandlersNotificationControllersTest : public PlayerHandlersFixture
	{
	protected:
		// The model finds objects for a player that moves; the kit's player has no motion, so
		// the test answers for it.
		std::shared_ptr<Object> answerObjectById(uint32 const id)
		{
			return m_model->getObjectById(id);
		}

		void SetUp() override
		{
			PlayerHandlersFixture::SetUp();
			SessionPreferences::install();
			// The configuration with the game notifications on (its switch 9).
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::makeFullLists(), "0088", {{9, 1}}).toIff());
			runProjectInitializeChain();
			ASSERT_TRUE(ClientGameConfig::getGameNotificationsEnabled());
			GameNotificationControllerTable::install();
			ChatMutedGameNotificationController::install();
			TellGameNotificationController::install();
			TradeRequestGameNotificationController::install();
			DataFileBuilder table;
			table.form("GNCT").form("0000").form("PGNC");
			auto const entry = [&table](char const * const text) {
				table.form("GNCT").chunk("DATA").i8(1).end();
				table.form("GNOT").chunk("0001").str(text).str("Go").i8(1).str("").str("").end().end();
			};
			entry("Muted");
			table.form("MUTN").form("0000").form("OIWA").chunk("0000").str("ui/info.uip").end().end().end().end().end();
			entry("%FROM%: %MESSAGE%");
			table.form("TELN").chunk("0000").end().end().end();
			entry("%PLAYER% asks to trade");
			table.form("TRQN").form("0000").form("SSWA").chunk("0000").str("secure_trade").str("").str("").end().end().end().end().end();
			table.end().end().end();
			std::string const bytes = table.toIff();
			GameNotificationControllerTable::load(*DataFileReadInterface::openFromMemory("table", bytes.data(), static_cast<int32>(bytes.size())));
			makeNotificationContext();
			makeObjects();
			ASSERT_TRUE(m_model->getPlayer());
			GetObjectByIdQuery::get().subscribe(*m_model->getPlayer(), this, &ZoneHandlersNotificationControllersTest::answerObjectById);
		}

		// What is handed on for the zone server through the notification event context.
		void listenForSends(bool const on)
		{
			if (on)
				SendMessageToZoneServiceEvent::get().subscribe(*m_notifications, this, &ZoneHandlersNotificationControllersTest::onSend);
			else
				SendMessageToZoneServiceEvent::get().unsubscribe(*m_notifications, this, &ZoneHandlersNotificationControllersTest::onSend);
		}

		void onSend(MessageBase const & message)
		{
			ChatFromClientMessage const * const chat = dynamic_cast<ChatFromClientMessage const *>(&message);
			m_sent.push_back(chat ? "ChatFromClient:" + chat->getText() : "other");
		}

		std::vector<std::string> m_sent;

		void TearDown() override
		{
			if (m_model && m_model->getPlayer())
				GetObjectByIdQuery::get().unsubscribe(*m_model->getPlayer(), this, &ZoneHandlersNotificationControllersTest::answerObjectById);
			PlayerHandlersFixture::TearDown();
		}

		// The live notices' texts, sorted: the manager keeps each kind's notices apart.
		static std::vector<std::string> liveTexts()
		{
			std::vector<std::shared_ptr<GameNotification>> live;
			GameNotificationManager::getNotifications(live);
			std::vector<std::string> texts;
			for (std::shared_ptr<GameNotification> const & notification : live)
				texts.push_back(notification->getText());
			std::sort(texts.begin(), texts.end());
			return texts;
		}
	};
}

using namespace ZoneHandlersNotificationControllersTestNamespace;

TEST_F(ZoneHandlersNotificationControllersTest, tellsMutesAndTradeRequestsFromTheZoneServerShowAndEndAsTheirKindsSay)
{
	using namespace ZoneFrames;
	exchange({ZoneFrames::tell("Rhea", 0xff12ab09u, "hello"), ZoneFrames::tell("Rhea", 0xff12ab09u, "again"), ZoneFrames::chatMuted(90.2f), ZoneFrames::tradeRequest(10), ZoneFrames::tradeRequest(10), ZoneFrames::tradeRequest(77)});
	EXPECT_EQ(liveTexts(), (std::vector<std::string>{"Muted", "Rhea: again", "Unknown asks to trade"}));

	// The trade's partner goes away: its request ends.
	exchange({destroyObject(10, 0)});
	EXPECT_EQ(liveTexts(), (std::vector<std::string>{"Muted", "Rhea: again"}));

	// The reply is handed on for the zone server as typed (the model, made before the
	// notification context here, does not send it itself).
	std::vector<std::shared_ptr<GameNotification>> live;
	GameNotificationManager::getNotifications(live);
	std::vector<std::shared_ptr<GameNotification>>::const_iterator const rhea = std::find_if(live.begin(), live.end(), [](std::shared_ptr<GameNotification> const & notice) { return notice->getText() == "Rhea: again"; });
	ASSERT_NE(rhea, live.end());
	listenForSends(true);
	(*rhea)->executeAction();
	m_platform.answerTextInput("/tell Rhea bye");
	listenForSends(false);
	EXPECT_EQ(m_sent, std::vector<std::string>{"ChatFromClient:/tell Rhea bye"});
}
