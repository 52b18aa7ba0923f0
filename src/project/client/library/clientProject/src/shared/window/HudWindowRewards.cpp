/*
 * Runs the HUD's reward sequence after a mission iteration: gold and point icons fly from the zone
 * page's centre while a timer holds back the mission-completion pop-up. Level-up and
 * mission-navigation pop-ups that arrive during this hold are deferred until the completion pop-up
 * is posted. m_rewardRunning, the reward timer and the two pending flags are the state these
 * methods share, and updateRewardDisplay must be fed the elapsed seconds for the hold to end. A
 * cutscene triggered during the hold can lengthen it to the cutscene's duration.
 */
#include "shared/window/HudWindow.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/ui/ActionPointUiHelper.h"
#include "shared/window/ImageMotionWindow.h"
#include "shared/window/PopUpWindow.h"
#include "shared/window/RewardEffectCompletedEvent.h"
#include "shared/ui/ActiveCharacterUiHelper.h"
#include "shared/ui/GameFlowUiHelper.h"
#include "shared/ui/MissionCompleteUiHelper.h"
#include "shared/ui/PurchasingUiHelper.h"
#include "shared/ui/TutorialUiHelper.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"

#include "shared/cutscene/Cutscene.h"
#include "shared/math/Vector2d.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiPage.h"

#include <algorithm>

namespace HudWindowRewardsNamespace
{
	// Pop-up names handed to the pop-up window; the navigation one goes through post, the others
	// through postFirst.
	CrcString const cs_missionCompletionPopUp("mission_completion");
	CrcString const cs_missionNavigationPopUp("mission_navigation");
	CrcString const cs_hudLevelUpPopUp("level_up");
	CrcString const cs_campaignsAllCompletePopUp("campaigns_all_complete");
}

using namespace HudWindowRewardsNamespace;
using namespace HudWindowNamespace;

void HudWindow::onMissionIterationCompleted(std::shared_ptr<MissionProgress> const & progress, bool const fromReadyState)
{
	// Nothing starts and no pop-up is scheduled unless there is mission progress with a dungeon, a
	// session dungeon and a valid zone instance.
	if (!progress || !progress->hasDungeon() || !m_session->getDungeon() || !m_session->getZoneInstanceId().isValid())
		return;
	int64 gold = 0;
	int64 points = 0;
	// Icons fly only when getIterationRewards reports rewards, but the hold below starts either
	// way.
	if (getIterationRewards(*progress, fromReadyState, gold, points))
	{
		// The icons fly from the page's centre.
		std::shared_ptr<UiPage> const & page = m_session->getZoneUiPage();
		// For a 1024 by 768 page the flights start at (512, 384); without a page they start at a
		// default Vector2d.
		Vector2d const start = page ? Vector2d(static_cast<float>(page->getWidth() / 2), static_cast<float>(page->getHeight() / 2)) : Vector2d();
		m_rewardFlights.start(*m_imageMotionWindow, page.get(), start, gold, points);
	}
	// A second completion during a display starts it over with the new mission.
	m_rewardRunning = true;
	m_rewardMissionProgress = progress;
	m_rewardFromReadyState = fromReadyState;
	m_rewardTimer.setExpireTime(ClientGameConfig::getRewardTimerSeconds());
	m_rewardTimer.reset();
}

void HudWindow::updateRewardDisplay(float const elapsedSeconds)
{
	// Gets past this only on the update at which the timer's updateAndReset returns true.
	if (!m_rewardRunning || !m_rewardTimer.updateAndReset(elapsedSeconds))
		return;
	m_rewardRunning = false;
	std::shared_ptr<MissionCompleteUiHelper> const helper = std::make_shared<MissionCompleteUiHelper>(m_session, m_rewardMissionProgress, m_rewardFromReadyState);
	m_popUpWindow->postFirst(cs_missionCompletionPopUp, {m_activeCharacterUiHelper, m_tutorialUiHelper, helper}, 0.0f);
	m_rewardMissionProgress.reset();
	// What waited comes after, the level-up first, whatever order they came in.
	if (m_pendingLevelUp)
	{
		m_pendingLevelUp = false;
		openLevelUpPopUp();
	}
	if (m_pendingMissionNavigation)
	{
		m_pendingMissionNavigation = false;
		openMissionNavigationPopUp();
	}
}

void HudWindow::onPlayerAdvancedLevel()
{
	// Several level-ups during one hold collapse into a single pop-up, since the pending flag is a
	// bool.
	if (m_rewardRunning)
		m_pendingLevelUp = true;
	else
		openLevelUpPopUp();
}

void HudWindow::openLevelUpPopUp()
{
	m_popUpWindow->postFirst(cs_hudLevelUpPopUp, {m_activeCharacterUiHelper, m_gameFlowUiHelper, m_tutorialUiHelper}, 0.0f);
}

void HudWindow::onDungeonMissionNavigation()
{
	if (m_rewardRunning)
		m_pendingMissionNavigation = true;
	else
		openMissionNavigationPopUp();
}

void HudWindow::openMissionNavigationPopUp()
{
	// Posts nothing without a dungeon template, a player object and progress for the session's
	// mission.
	if (!m_session->getDungeonTemplate() || !m_playerObject)
		return;
	std::shared_ptr<MissionProgress> const progress = GetMissionProgressQuery::ask(*m_playerObject, m_session->getMissionName());
	if (!progress)
		return;
	// The ready-state flag is the one stored by the most recent completion, and it is still set
	// after the hold ends.
	std::shared_ptr<MissionCompleteUiHelper> const helper = std::make_shared<MissionCompleteUiHelper>(m_session, progress, m_rewardFromReadyState);
	m_popUpWindow->post(cs_missionNavigationPopUp, {m_actionPointUiHelper, m_gameFlowUiHelper, m_purchasingUiHelper, m_tutorialUiHelper, helper}, 0.0f);
}

void HudWindow::onDungeonCategoryProgress(CrcString const & /*category*/, int32 /*progress*/)
{
	// The category and progress are not read, so every call made while all campaigns are complete
	// posts the pop-up again.
	if (m_playerObject && DungeonCategoryMissionsTable::areAllCampaignsComplete(*m_playerObject))
		m_popUpWindow->postFirst(cs_campaignsAllCompletePopUp, {m_gameFlowUiHelper, m_tutorialUiHelper}, 0.0f);
}

void HudWindow::onCutsceneUiControlTriggered(std::shared_ptr<Cutscene const> const & cutscene)
{
	if (!m_rewardRunning || !cutscene)
		return;
	// Worked: expiry 3 s with 2 s elapsed leaves 1 s, so a 4 s cutscene sets expiry to 4 and
	// restarts the timer, and the completion pop-up comes 4 s later. With 5 s left nothing
	// changes. Once the timer is past expiry, the remainder counts as 0.
	float const left = std::max(0.0f, m_rewardTimer.getExpireTime() - m_rewardTimer.getElapsedTime());
	if (left < cutscene->getDuration())
	{
		m_rewardTimer.setExpireTime(cutscene->getDuration());
		m_rewardTimer.reset();
	}
}

bool HudWindow::isRewardRunning() const
{
	return m_rewardRunning;
}
