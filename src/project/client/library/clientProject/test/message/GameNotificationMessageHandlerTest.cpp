// A game notification from the zone: the catalogue knows it and reads its fields, but no
// handler takes it yet, so the connection reports and drops it and nothing else changes.
#include "ZoneHandlersTestKit.h"

#include "shared/message/GameNotificationMessage.h"
#include "shared/message/MessageCatalogue.h"
#include "shared/message/MessageReader.h"

#include <cstring>

using namespace ZoneHandlersTestKitNamespace;

namespace GameNotificationArrivalTestNamespace
{
	MessageCatalogue::Entry const * findEntry(char const * const wireName)
	{
		for (size_t i = 0; i < MessageCatalogue::getNumberOfEntries(); ++i)
			if (std::strcmp(MessageCatalogue::getEntries()[i].wireName, wireName) == 0)
				return &MessageCatalogue::getEntries()[i];
		return nullptr;
	}
}

using namespace GameNotificationArrivalTestNamespace;

TEST_F(ZoneHandlersFixture, aGameNotificationArrivesAsItsCataloguedKindThatNoHandlerTakesYet)
{
	connectModel();
	makeNotificationContext();
	// A letter outside ASCII and a control character among the text's bytes.
	ZoneFrame const notification = ZoneFrames::gameNotification("Gate \xC3\xA9open\x07!", wireTypeId("icon/gate.icn"), wireTypeId("sound/gong.snd"));

	MessageCatalogue::Entry const * const entry = findEntry("GameNotification");
	ASSERT_NE(entry, nullptr);
	EXPECT_STREQ(entry->className, "GameNotificationMessage");
	EXPECT_EQ(entry->getType(), wireTypeId("GameNotification"));
	EXPECT_EQ(GameNotificationMessage::getStaticType(), entry->getType());
	MessageReader reader("test", notification.payload.data(), notification.payload.size());
	std::unique_ptr<MessageBase> const read = entry->read(reader);
	GameNotificationMessage const * const message = dynamic_cast<GameNotificationMessage const *>(read.get());
	ASSERT_NE(message, nullptr);
	EXPECT_FALSE(reader.hasFailed());
	EXPECT_EQ(reader.getBytesRemaining(), 0u);
	EXPECT_EQ(message->getText(), "Gate open!");
	EXPECT_EQ(message->getIconCrc(), wireTypeId("icon/gate.icn"));
	EXPECT_EQ(message->getSoundTemplateCrc(), wireTypeId("sound/gong.snd"));

	// Neither the set-up's table nor the connection's has a handler for it.
	EXPECT_EQ(m_model->getZoneConnection()->findHandler(entry->getType()), nullptr);
	EXPECT_EQ(MessageHandler::findHandler(UserAuthConnection::getHandlerMap(), entry->getType()), nullptr);

	// Through the zone server: reported once and dropped. No event on the session or the
	// notifications' context, no state, notice, chat line, on-screen warning or local
	// notification; the connection stays open and the next frame is handled.
	size_t const objects = m_model->getObjectsById().size();
	std::vector<std::string> const heard = exchange({notification, ZoneFrames::gameNotification("", 0, 0), ZoneFrames::zoneCompleted()});
	char expected[160];
	snprintf(expected, sizeof(expected), "warning:NetworkConnection: received unknown message type 0x%08x from address 127.0.0.1:%d.", entry->getType(), m_zoneServer.getPort());
	EXPECT_EQ(heard, (std::vector<std::string>{"session:ZoneCompletedEvent()", expected, expected}));
	EXPECT_EQ(m_model->getObjectsById().size(), objects);
	EXPECT_TRUE(m_model->getZoneConnection()->isConnected());
}
