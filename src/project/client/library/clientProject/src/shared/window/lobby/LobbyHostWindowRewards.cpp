// The host window's view of the player's progress: pop-ups and flying rewards.
#include "shared/window/lobby/LobbyHostWindow.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/mission/MissionProgressEvents.h"
#include "shared/ui/MissionCompleteUiHelper.h"
#include "shared/window/ImageMotionWindow.h"
#include "shared/window/PopUpWindow.h"
#include "shared/window/RewardEffectCompletedEvent.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/player/PlayerEvents.h"

#include "shared/cutscene/Cutscene.h"
#include "shared/math/Vector2d.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiPage.h"


namespace LobbyHostWindowRewardsNamespace
{
	// Keys for the pop-ups this window posts to m_popUpWindow. The mission-completion key is also
	// the one extendDelay uses, so a cutscene lengthens only that pop-up's wait.
	CrcString const cs_hostCampaignsAllCompletePopUp("campaigns_all_complete");
	CrcString const cs_hostLevelUpPopUp("level_up");
	CrcString const cs_hostMissionCompletionPopUp("mission_completion");
	CrcString const cs_hostMissionWaitingPopUp("mission_waiting_for_timer");
}

using namespace LobbyHostWindowRewardsNamespace;
using namespace HudWindowNamespace;

// Takes only a non-null player. From then on, that player's four progress events call back into
// this window. stopObservingPlayer undoes the subscriptions only for the player kept in
// m_observedPlayer, so each call here should be matched by it before another player is observed.
void LobbyHostWindow::observePlayer(std::shared_ptr<Object> const & player)
{
	if (!player)
		return;
	m_observedPlayer = player;
	DungeonCategoryProgressEvent::get().subscribe(*player, this, &LobbyHostWindow::onDungeonCategoryProgress);
	MissionIterationCompletedEvent::get().subscribe(*player, this, &LobbyHostWindow::onMissionIterationCompleted);
	MissionWaitingForLongTimerEvent::get().subscribe(*player, this, &LobbyHostWindow::onMissionWaitingForLongTimer);
	PlayerAdvancedLevelEvent::get().subscribe(*player, this, &LobbyHostWindow::onPlayerAdvancedLevel);
}

void LobbyHostWindow::stopObservingPlayer()
{
	// With no player observed there is nothing to undo, so a second call does nothing.
	if (!m_observedPlayer)
		return;
	DungeonCategoryProgressEvent::get().unsubscribe(*m_observedPlayer, this, &LobbyHostWindow::onDungeonCategoryProgress);
	MissionIterationCompletedEvent::get().unsubscribe(*m_observedPlayer, this, &LobbyHostWindow::onMissionIterationCompleted);
	MissionWaitingForLongTimerEvent::get().unsubscribe(*m_observedPlayer, this, &LobbyHostWindow::onMissionWaitingForLongTimer);
	PlayerAdvancedLevelEvent::get().unsubscribe(*m_observedPlayer, this, &LobbyHostWindow::onPlayerAdvancedLevel);
	// Once the pointer is cleared, onDungeonCategoryProgress finds no player and posts nothing.
	m_observedPlayer.reset();
}

// The category and amount are ignored: every progress event rechecks the whole table, so post is
// called again on each later event while all campaigns stay complete.
void LobbyHostWindow::onDungeonCategoryProgress(CrcString const & /*category*/, int32 /*progress*/)
{
	if (m_observedPlayer && DungeonCategoryMissionsTable::areAllCampaignsComplete(*m_observedPlayer))
		m_popUpWindow->post(cs_hostCampaignsAllCompletePopUp, {m_gameFlowUiHelper, m_tutorialUiHelper}, 0.0f);
}

void LobbyHostWindow::onMissionIterationCompleted(std::shared_ptr<MissionProgress> const & progress, bool const fromReadyState)
{
	if (!progress)
		return;
	// Both amounts start at zero; the icons fly only when getIterationRewards reports a reward.
	int64 gold = 0;
	int64 experience = 0;
	// The icons fly from where the page was last touched.
	if (getIterationRewards(*progress, fromReadyState, gold, experience))
		m_rewardFlights.start(*m_imageMotionWindow, m_page.get(), Vector2d(static_cast<float>(m_lastTouchX), static_cast<float>(m_lastTouchY)), gold, experience);
	// A new helper is made for each completion and handed to the pop-up with the character and
	// tutorial helpers. The lobby host timer from the client config is passed as the pop-up's
	// third argument.
	std::shared_ptr<MissionCompleteUiHelper> const helper = std::make_shared<MissionCompleteUiHelper>(m_session, progress, fromReadyState);
	m_popUpWindow->post(cs_hostMissionCompletionPopUp, {m_activeCharacterUiHelper, m_tutorialUiHelper, helper}, ClientGameConfig::getLobbyHostTimerSeconds());
}

void LobbyHostWindow::onMissionWaitingForLongTimer()
{
	m_popUpWindow->post(cs_hostMissionWaitingPopUp, {m_gameFlowUiHelper, m_tutorialUiHelper}, ClientGameConfig::getMissionWaitingTimerSeconds());
}

void LobbyHostWindow::onPlayerAdvancedLevel()
{
	// Posted with 0 as its third argument, where the completion pop-up gets the host timer.
	m_popUpWindow->post(cs_hostLevelUpPopUp, {m_activeCharacterUiHelper, m_gameFlowUiHelper, m_tutorialUiHelper}, 0.0f);
}

// A null cutscene leaves the completion pop-up's wait as it is.
void LobbyHostWindow::onCutsceneUiControlTriggered(std::shared_ptr<Cutscene const> const & cutscene)
{
	// The mission-completion pop-up waits until the page's cutscene has played.
	if (cutscene)
		m_popUpWindow->extendDelay(cs_hostMissionCompletionPopUp, cutscene->getDuration());
}
