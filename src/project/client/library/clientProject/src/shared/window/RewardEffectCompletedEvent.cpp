/*
 * Defines the reward-flight completion event and the helpers that fly gold and experience icons
 * across a window. IterationRewardFlights::start plays each positive reward's sound, and fly looks
 * up the reward's target control and the page's diagonal. flyRewardIcons then turns that diagonal
 * into a flight time and hands everything to ImageMotionWindow::addImageMotion. When the first
 * icon lands, the window runs the RewardEffectCallback, which plays its completion sound and fires
 * RewardEffectCompletedEvent with kind 0 or 1. Each sound template pointer is a cache that the
 * caller owns and playRewardSound fills.
 */
#include "shared/window/RewardEffectCompletedEvent.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/window/ImageMotionWindow.h"

#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"

#include "shared/audio/Audio.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/event/EventContext.h"
#include "shared/icon/IconList.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiParameterTable.h"

#include <cmath>

// The event type is a function-local static, so it is built on first use and does not depend on
// the order in which other files are initialised.
EventType<int32> const & RewardEffectCompletedEvent::get()
{
	static EventType<int32> const s_type("RewardEffectCompletedEvent");
	return s_type;
}

void RewardEffectCompletedEvent::fire(int32 const kind)
{
	get().fire(UiParameterTable::getLocalEventContext(), kind);
}

// ----------------------------------------------------------------------

void HudWindowNamespace::playRewardSound(std::shared_ptr<SoundTemplate const> & sound, CrcString const & name)
{
	if (name.isEmpty())
		return;
	// The caller's pointer is the cache, so later plays reuse the fetched template; a fetch that
	// returns null leaves it empty and is tried again on the next play.
	if (!sound)
		sound = SoundTemplateList::fetch(name);
	Audio::playOneShot(Audio::getSoundMode(), sound, false);
}

HudWindowNamespace::RewardEffectCallback::RewardEffectCallback(std::shared_ptr<DynamicData> const & session, int32 const rewardKind, CrcString const & soundName) :
	Callback(),
	m_dynamicData(session),
	m_rewardKind(rewardKind),
	m_soundName(soundName),
	m_completionSound()
{
}

void HudWindowNamespace::RewardEffectCallback::run()
{
	playRewardSound(m_completionSound, m_soundName);
	RewardEffectCompletedEvent::fire(m_rewardKind);
}

bool HudWindowNamespace::getIterationRewards(MissionProgress const & progress, bool const fromReadyState, int64 & gold, int64 & experience)
{
	// The outputs are zeroed before anything else, so a caller that ignores the return value still
	// reads 0 and 0 when there is no template.
	gold = 0;
	experience = 0;
	std::shared_ptr<MissionTemplate const> const missionTemplate = progress.getMissionTemplate();
	if (!missionTemplate)
		return false;
	int cash = 0;
	int points = 0;
	missionTemplate->getIterationChoice(progress.getIterationChoiceIndex()).getReward(fromReadyState, cash, points);
	gold = cash;
	experience = points;
	// Example: an iteration choice worth 50 cash and 10 points, on the third of three iterations
	// with a mission reward of 200 cash and 40 experience, gives 250 gold and 50 experience; on
	// the first or second iteration it gives 50 and 10.
	if (progress.getNumberOfIterationsCompleted() == missionTemplate->getNumberOfIterations())
	{
		gold += missionTemplate->getMissionReward().getCash();
		experience += missionTemplate->getMissionReward().getExperience();
	}
	return true;
}

Vector2d HudWindowNamespace::getControlCentre(UiControl const & control)
{
	int32 x = 0;
	int32 y = 0;
	control.getPagePosition(x, y);
	// Width and height are halved in integer arithmetic before the conversion, so a control 101
	// pixels wide at x 10 gives a centre x of 60, not 60.5.
	return Vector2d(static_cast<float>(x + control.getWidth() / 2), static_cast<float>(y + control.getHeight() / 2));
}

void HudWindowNamespace::flyRewardIcons(ImageMotionWindow & window, CrcString const & iconName, Vector2d const & start, Vector2d const & end, float const diagonal, std::shared_ptr<Callback> const & callback)
{
	float const flightTime = ClientGameConfig::getRewardEffectDuration();
	float const distance = std::hypot(end.x - start.x, end.y - start.y);
	// Example: a flight time of 1 second, a diagonal of 1000 and a distance of 250 give 0.25
	// seconds. A diagonal of 0 or below skips the division and uses the full time.
	float const duration = diagonal > 0.0f ? flightTime * distance / diagonal : flightTime;
	window.addImageMotion(iconName.isEmpty() ? nullptr : IconList::fetch(iconName), start, end, ClientGameConfig::getRewardEffectStartSize(), ClientGameConfig::getRewardEffectEndSize(), ClientGameConfig::getRewardEffectIconCount(), callback, duration, ClientGameConfig::getRewardEffectInterval());
}

// ======================================================================

namespace RewardEffectCompletedEventNamespace
{
	CrcString const cs_goldRewardTarget("gold_reward_target");
	CrcString const cs_experienceRewardTarget("experience_reward_target");
}

HudWindowNamespace::IterationRewardFlights::IterationRewardFlights(std::shared_ptr<DynamicData> const & session) :
	m_goldCallback(std::make_shared<RewardEffectCallback>(session, 0, ClientGameConfig::getGoldRewardEffect())),
	m_experienceCallback(std::make_shared<RewardEffectCallback>(session, 1, ClientGameConfig::getExperienceRewardEffect())),
	m_goldSound(),
	m_experienceSound()
{
}

void HudWindowNamespace::IterationRewardFlights::start(ImageMotionWindow & window, UiPage const * const page, Vector2d const & start, int64 const gold, int64 const experience)
{
	// Zero and negative amounts neither play a sound nor fly icons.
	if (gold > 0)
	{
		playRewardSound(m_goldSound, ClientGameConfig::getGoldRewardSound());
		fly(window, page, start, ClientGameConfig::getGoldRewardIcon(), RewardEffectCompletedEventNamespace::cs_goldRewardTarget, m_goldCallback);
	}
	if (experience > 0)
	{
		playRewardSound(m_experienceSound, ClientGameConfig::getExperienceRewardSound());
		fly(window, page, start, ClientGameConfig::getExperienceRewardIcon(), RewardEffectCompletedEventNamespace::cs_experienceRewardTarget, m_experienceCallback);
	}
}

void HudWindowNamespace::IterationRewardFlights::fly(ImageMotionWindow & window, UiPage const * const page, Vector2d const & start, CrcString const & iconName, CrcString const & targetName, std::shared_ptr<RewardEffectCallback> const & callback) const
{
	Vector2d end;
	float diagonal = 0.0f;
	if (page)
	{
		if (std::shared_ptr<UiControl> const target = page->findControl(targetName))
			end = getControlCentre(*target);
		// The diagonal is in the page's pixels; a 1280 by 720 page gives about 1468.6.
		diagonal = std::hypot(static_cast<float>(page->getWidth()), static_cast<float>(page->getHeight()));
	}
	flyRewardIcons(window, iconName, start, end, diagonal, callback);
}
