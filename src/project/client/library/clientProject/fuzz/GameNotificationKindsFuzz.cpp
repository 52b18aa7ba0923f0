// Reads any bytes as "system/game_notification_controller_table.xml" with the twenty
// controller kinds of the game registered, so that each kind's own block is read by its
// serializer, through the ProjectInitializeChain as the loading window runs it; then has the
// table make a player's controllers. A broken table may raise the readers' exceptions or the
// fatal reports of an unknown version, as the game's data errors do; whatever it holds,
// nothing else goes wrong: the controllers made are of the twenty kinds, one per kind, in the
// tags' order, each under its own name.
#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"

#include "../test/gameNotification/GameNotificationKindsTestKit.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/core/Os.h"
#include "shared/object/Object.h"

#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiPageTestKit.h"

#include "FuzzProjectChain.h"

#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameNotificationKindsFuzzNamespace
{
	TestDataKit & getKindsKit()
	{
		static TestDataKit kit;
		return kit;
	}

	// The kinds' names by tag.
	std::map<Tag, std::string> const & getKindNames()
	{
		static std::map<Tag, std::string> const names{
			{makeTag("ACHN"), "AchievementAddedGameNotificationController"},
			{makeTag("ADVN"), "AutoAdvancementGameNotificationController"},
			{makeTag("MUTN"), "ChatMutedGameNotificationController"},
			{makeTag("DRAN"), "DailyRewardAvailableGameNotificationController"},
			{makeTag("FDTN"), "FirstDeathGameNotificationController"},
			{makeTag("FOLN"), "FriendOnlineGameNotificationController"},
			{makeTag("GAMN"), "GameInvitationGameNotificationController"},
			{makeTag("GLDN"), "GuildInvitationGameNotificationController"},
			{makeTag("MRCN"), "MissionReadyForCompletionGameNotificationController"},
			{makeTag("PFRN"), "PendingFriendRequestGameNotificationController"},
			{makeTag("PCHN"), "PlatinumChangedGameNotificationController"},
			{makeTag("PAEN"), "PurchasedAbilityEffectExpiredGameNotificationController"},
			{makeTag("QCPN"), "QuestCompletedGameNotificationController"},
			{makeTag("QGRN"), "QuestGrantedGameNotificationController"},
			{makeTag("RARN"), "RareItemGameNotificationController"},
			{makeTag("RAGN"), "RegisterAccountGameNotificationController"},
			{makeTag("TELN"), "TellGameNotificationController"},
			{makeTag("TRQN"), "TradeRequestGameNotificationController"},
			{makeTag("UAPN"), "UnspentAttributePointsGameNotificationController"},
			{makeTag("USPN"), "UnspentSkillPointsGameNotificationController"},
		};
		return names;
	}

	bool installKinds()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		Os::setScreenSize(1136, 640);
		getKindsKit().installEngine();
		// The templates fetch icons and sounds.
		UiPageTestKit::installUserInterface();
		IconList::install();
		GraphicsInstalls::installTextures(nullptr);
		ImageAtlasList::install();
		ProjectInitializeChain::install();
		GameNotificationControllerTable::install();
		GameNotificationKindsTestKit::installEveryKind();
		return true;
	}

	void makeKindControllers()
	{
		std::shared_ptr<Object> const player = std::make_shared<Object>();
		std::vector<std::shared_ptr<GameNotificationController>> controllers;
		try
		{
			GameNotificationControllerTable::createControllers(player, nullptr, controllers);
		}
		catch (FatalReport const &)
		{
			return;
		}
		Tag previous = 0;
		for (std::shared_ptr<GameNotificationController> const & controller : controllers)
		{
			FuzzFrameFeeder::check(controller != nullptr);
			Tag const tag = controller->getTag();
			std::map<Tag, std::string>::const_iterator const name = getKindNames().find(tag);
			FuzzFrameFeeder::check(name != getKindNames().end() && controller->getName() == CrcString(name->second));
			FuzzFrameFeeder::check(tag > previous);
			previous = tag;
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace GameNotificationKindsFuzzNamespace;
	static bool const installed = installKinds();
	static_cast<void>(installed);
	if (size > 4 * 1024 * 1024)
		return 0;

	getKindsKit().writeFile(GameNotificationControllerTable::cms_fileName, std::string(reinterpret_cast<char const *>(data), size));
	runProjectInitializeChainRefusingNothing();
	makeKindControllers();
	// The next input is read afresh.
	ResetChain::run();
	return 0;
}
