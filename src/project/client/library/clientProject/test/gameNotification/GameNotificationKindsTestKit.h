/*
 * Registers all twenty controller kinds included here by calling each class's install in turn, for
 * the tests and the fuzz target that need the full set. It takes no arguments and keeps no state
 * of its own; the registrations live in the controller table, which must already be installed.
 */
#ifndef INCLUDED_GameNotificationKindsTestKit_H
#define INCLUDED_GameNotificationKindsTestKit_H

// The game's twenty controller kinds, registered as the client's set-up registers them, for
// the tests and the fuzz target that need them all.
#include "shared/gameNotification/controller/AchievementAddedGameNotificationController.h"
#include "shared/gameNotification/controller/AutoAdvancementGameNotificationController.h"
#include "shared/gameNotification/controller/ChatMutedGameNotificationController.h"
#include "shared/gameNotification/controller/DailyRewardAvailableGameNotificationController.h"
#include "shared/gameNotification/controller/FirstDeathGameNotificationController.h"
#include "shared/gameNotification/controller/FriendOnlineGameNotificationController.h"
#include "shared/gameNotification/controller/GameInvitationGameNotificationController.h"
#include "shared/gameNotification/controller/GuildInvitationGameNotificationController.h"
#include "shared/gameNotification/controller/MissionReadyForCompletionGameNotificationController.h"
#include "shared/gameNotification/controller/PendingFriendRequestGameNotificationController.h"
#include "shared/gameNotification/controller/PlatinumChangedGameNotificationController.h"
#include "shared/gameNotification/controller/PurchasedAbilityEffectExpiredGameNotificationController.h"
#include "shared/gameNotification/controller/QuestCompletedGameNotificationController.h"
#include "shared/gameNotification/controller/QuestGrantedGameNotificationController.h"
#include "shared/gameNotification/controller/RareItemGameNotificationController.h"
#include "shared/gameNotification/controller/RegisterAccountGameNotificationController.h"
#include "shared/gameNotification/controller/TellGameNotificationController.h"
#include "shared/gameNotification/controller/TradeRequestGameNotificationController.h"
#include "shared/gameNotification/controller/UnspentAttributePointsGameNotificationController.h"
#include "shared/gameNotification/controller/UnspentSkillPointsGameNotificationController.h"

namespace GameNotificationKindsTestKit
{
	// After the controller table's install; the ExitChain takes them off.
	inline void installEveryKind()
	{
		// The calls follow the class names alphabetically. Their order has no bearing on what the
		// table makes, since the table tests show kinds are made in tag order. Calling this again
		// before the ExitChain has run would register tags already present, which
		// registerController reports as fatal.
		AchievementAddedGameNotificationController::install();
		AutoAdvancementGameNotificationController::install();
		ChatMutedGameNotificationController::install();
		DailyRewardAvailableGameNotificationController::install();
		FirstDeathGameNotificationController::install();
		FriendOnlineGameNotificationController::install();
		GameInvitationGameNotificationController::install();
		GuildInvitationGameNotificationController::install();
		MissionReadyForCompletionGameNotificationController::install();
		PendingFriendRequestGameNotificationController::install();
		PlatinumChangedGameNotificationController::install();
		PurchasedAbilityEffectExpiredGameNotificationController::install();
		QuestCompletedGameNotificationController::install();
		QuestGrantedGameNotificationController::install();
		RareItemGameNotificationController::install();
		RegisterAccountGameNotificationController::install();
		TellGameNotificationController::install();
		TradeRequestGameNotificationController::install();
		UnspentAttributePointsGameNotificationController::install();
		UnspentSkillPointsGameNotificationController::install();
	}
}

#endif
