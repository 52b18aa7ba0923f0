// Any bytes as a stream of zone frames, split as the connection splits them: each
// "GameNotification" frame goes through the game's handler into the notification manager.
// Whatever the frames hold, every notice shown has its text as it came and an icon, the
// manager holds at most a hundred of the server's notices, exactly those it announced and
// did not end, and dismissing them all leaves none.
#include "../test/gameNotification/GameNotificationTestKit.h"

#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/message/GameNotificationMessageHandler.h"

#include "shared/core/Os.h"
#include "shared/message/GameNotificationMessage.h"
#include "shared/message/MessageReader.h"
#include "shared/network/NetworkConnection.h"

#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiPageTestKit.h"

#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/TestDataKit.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GameNotificationMessageFuzzNamespace
{
	struct Engine
	{
		Engine()
		{
			FuzzFrameFeeder::installQuietErrorHandler();
			Os::setScreenSize(1136, 640);
			kit.installEngine();
			// The notices fetch icons and sounds.
			UiPageTestKit::installUserInterface();
			IconList::install();
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
			GameNotificationManager::install();
			listener = std::make_unique<GameNotificationTestKit::NoticeListener>(GameNotificationManager::getLocalEventContext());
		}

		TestDataKit kit;
		NetworkConnection::Settings settings;
		std::shared_ptr<NetworkConnection> connection = std::make_shared<NetworkConnection>(settings);
		GameNotificationMessageHandler handler;
		std::unique_ptr<GameNotificationTestKit::NoticeListener> listener;
	};

	Engine * ms_engine = nullptr;

	std::vector<std::shared_ptr<GameNotification>> live()
	{
		std::vector<std::shared_ptr<GameNotification>> notifications;
		GameNotificationManager::getNotifications(notifications);
		return notifications;
	}

	void handleFrame(uint32_t const type, unsigned char const * const payload, uint32_t const length)
	{
		if (type != GameNotificationMessage::getStaticType())
			return;
		size_t const shownBefore = ms_engine->listener->activated.size();
		MessageReader reader("fuzz", payload, length);
		ms_engine->handler.handle(*ms_engine->connection, reader);
		MessageReader again("fuzz", payload, length);
		GameNotificationMessage const message(again);
		if (again.hasFailed())
		{
			FuzzFrameFeeder::check(ms_engine->listener->activated.size() == shownBefore);
			return;
		}
		FuzzFrameFeeder::check(ms_engine->listener->activated.size() == shownBefore + 1);
		GameNotification const & shown = *ms_engine->listener->activated.back();
		FuzzFrameFeeder::check(shown.getText() == message.getText() && shown.getIcon() && !shown.hasAction() && !shown.hasExpirationTime());
		FuzzFrameFeeder::check(message.getSoundTemplateCrc() != 0 || !shown.getSoundTemplate());
		FuzzFrameFeeder::check(live().size() <= static_cast<size_t>(GameNotificationManager::cms_maximumFreeNotifications));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	using namespace GameNotificationMessageFuzzNamespace;
	static Engine engine;
	ms_engine = &engine;
	engine.listener->activated.clear();
	engine.listener->deactivated.clear();
	FuzzFrameFeeder::feed(data, size, handleFrame);

	// Those announced and not ended, and no other.
	std::vector<std::shared_ptr<GameNotification>> expected;
	for (std::shared_ptr<GameNotification> const & shown : engine.listener->activated)
		if (std::find(engine.listener->deactivated.begin(), engine.listener->deactivated.end(), shown) == engine.listener->deactivated.end())
			expected.push_back(shown);
	FuzzFrameFeeder::check(live() == expected);
	for (std::shared_ptr<GameNotification> const & notification : expected)
		GameNotificationDismissedEvent::fire(*GameNotificationManager::getLocalEventContext(), notification);
	FuzzFrameFeeder::check(live().empty());
	GameNotificationTestKit::takeLog();
	ms_engine = nullptr;
	return 0;
}
