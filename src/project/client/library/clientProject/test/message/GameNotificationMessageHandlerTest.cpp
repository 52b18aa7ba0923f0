// A game notification from the zone: the catalogue knows it and reads its fields, and its
// handler hands a notice of the server's own to the notification manager: the text as it
// came, the icon and sound its CRCs name (the default icon and no sound where no file of the
// kind has the CRC), a button that only dismisses, no expiry.
#include "ZoneHandlersTestKit.h"
#include "../gameNotification/GameNotificationTestKit.h"

#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/gameNotification/GameNotificationTemplate.h"

#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "shared/message/GameNotificationMessage.h"
#include "shared/message/MessageCatalogue.h"
#include "shared/message/MessageReader.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "starterDataKit/StarterDataKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <cstring>

using namespace ZoneHandlersTestKitNamespace;

namespace GameNotificationMessageHandlerTestNamespace
{
	MessageCatalogue::Entry const * findEntry(char const * const wireName)
	{
		for (size_t i = 0; i < MessageCatalogue::getNumberOfEntries(); ++i)
			if (std::strcmp(MessageCatalogue::getEntries()[i].wireName, wireName) == 0)
				return &MessageCatalogue::getEntries()[i];
		return nullptr;
	}

	std::string makeKitFile(char const * const fileName)
	{
		for (StarterDataKit::File const & file : StarterDataKit::getFiles())
			if (std::strcmp(file.fileName, fileName) == 0)
				return file.contents();
		return std::string();
	}

	// Beside the kit's default icon and sound: another icon, and files of other kinds.
	class GameNotificationMessageHandlerTest : public ZoneHandlersFixture
	{
	protected:
		void SetUp() override
		{
			// Before the engine catalogues the kit's files.
			m_data.writeFile("icon/gate.icn", makeKitFile("icon/default.icn"));
			m_data.writeFile("icon/gate.txt", "not an icon");
			m_data.writeFile("sound/gong.txt", "not a sound");
			ZoneHandlersFixture::SetUp();
			SampleList::install();
			SoundTemplateList::install();
			SoundTemplate::install();
			// The icons' atlases fetch their textures.
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
		}
	};
}

using namespace GameNotificationMessageHandlerTestNamespace;

TEST_F(GameNotificationMessageHandlerTest, aGameNotificationArrivesAsItsCataloguedKind)
{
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
}

TEST_F(GameNotificationMessageHandlerTest, theServersNoticeShowsWithTheIconAndSoundItsCrcsName)
{
	connectModel();
	makeNotificationContext();
	GameNotificationTestKit::NoticeListener listener(m_notifications);
	std::string const defaultSound = SoundTemplateList::cms_defaultFileName;
	std::vector<std::string> const heard = exchange({
		ZoneFrames::gameNotification("Gate %PLAYER% open", 0, 0),
		ZoneFrames::gameNotification("Named", wireTypeId("icon/gate.icn"), wireTypeId(defaultSound.c_str())),
		// Files of another kind, and no file, count as no name.
		ZoneFrames::gameNotification("Other kinds", wireTypeId("icon/gate.txt"), wireTypeId("sound/gong.txt")),
		ZoneFrames::gameNotification("Nothing", wireTypeId("icon/none.icn"), wireTypeId("sound/none.snd")),
		ZoneFrames::gameNotification("Gate %PLAYER% open", 0, 0)});
	EXPECT_EQ(heard, std::vector<std::string>{});

	std::vector<std::shared_ptr<GameNotification>> const & shown = listener.activated;
	ASSERT_EQ(shown.size(), 5u);
	struct Expected
	{
		char const * text;
		std::string icon;
		std::string sound;
	};
	std::string const defaultIcon = IconList::getDefaultFileName().getStdString();
	Expected const expected[] = {
		{"Gate %PLAYER% open", defaultIcon, ""},
		{"Named", "icon/gate.icn", defaultSound},
		{"Other kinds", defaultIcon, ""},
		{"Nothing", defaultIcon, ""},
		{"Gate %PLAYER% open", defaultIcon, ""},
	};
	for (size_t i = 0; i < shown.size(); ++i)
	{
		GameNotification const & notice = *shown[i];
		EXPECT_EQ(notice.getText(), expected[i].text) << i;
		ASSERT_TRUE(notice.getIcon()) << i;
		EXPECT_EQ(notice.getIcon()->getName().getStdString(), expected[i].icon) << i;
		EXPECT_EQ(notice.getSoundTemplate() ? notice.getSoundTemplate()->getFileName().getStdString() : std::string(), expected[i].sound) << i;
		EXPECT_TRUE(notice.getButtonText().empty()) << i;
		EXPECT_TRUE(notice.getDismissOnActivate()) << i;
		EXPECT_FALSE(notice.hasAction()) << i;
		EXPECT_FALSE(notice.hasExpirationTime()) << i;
	}
	// Two identical messages make two notices.
	EXPECT_NE(shown[0], shown[4]);
	std::vector<std::shared_ptr<GameNotification>> live;
	GameNotificationManager::getNotifications(live);
	EXPECT_EQ(live, shown);

	// Using a notice's button (it has no action) dismisses it.
	GameNotificationActionExecutedEvent::fire(*m_notifications, shown[0]);
	ASSERT_EQ(listener.deactivated.size(), 1u);
	EXPECT_EQ(listener.deactivated[0], shown[0]);
	live.clear();
	GameNotificationManager::getNotifications(live);
	EXPECT_EQ(live.size(), 4u);
	EXPECT_TRUE(m_model->getZoneConnection()->isConnected());
}

// Writes the seeds of the notification message's fuzz target into
// QM_WRITE_GAME_NOTIFICATION_MESSAGE_CORPUS: the frames of the test above, whole, and a
// message cut short. Run by hand when the layout changes.
TEST(GameNotificationMessageFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_GAME_NOTIFICATION_MESSAGE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_GAME_NOTIFICATION_MESSAGE_CORPUS not set";
	std::vector<ZoneFrame> notices{
		ZoneFrames::gameNotification("Gate %PLAYER% open", 0, 0),
		ZoneFrames::gameNotification("Named", wireTypeId("icon/default.icn"), wireTypeId("sound/defaultsound.snd")),
		ZoneFrames::gameNotification("Other kinds", wireTypeId("system/game.xml"), wireTypeId("ui/default.uip")),
		ZoneFrames::gameNotification("Gate %PLAYER% open", 0, 0)};
	std::vector<ZoneFrame> many;
	for (int i = 0; i <= 100; ++i)
		many.push_back(ZoneFrames::gameNotification("Notice " + std::to_string(i), 0, 0));
	ZoneFrame cut = ZoneFrames::gameNotification("Cut", 0, 0);
	cut.payload.resize(cut.payload.size() - 3);
	std::string const prefix = FuzzFrameFeeder::getSeedPrefix();
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"notices", prefix + TestZoneServer::encode(notices)},
		{"a-hundred-and-one", prefix + TestZoneServer::encode(many)},
		{"cut-short", prefix + TestZoneServer::encode({cut, ZoneFrames::gameNotification("After", 0, 0)})},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
