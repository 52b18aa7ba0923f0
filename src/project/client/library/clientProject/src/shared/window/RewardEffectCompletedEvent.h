#ifndef INCLUDED_RewardEffectCompletedEvent_H
#define INCLUDED_RewardEffectCompletedEvent_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"
#include "shared/math/Vector2d.h"
#include "shared/utility/Callback.h"

#include <memory>

class DynamicData;
class ImageMotionWindow;
class MissionProgress;
class SoundTemplate;
class UiControl;
class UiPage;

// "RewardEffectCompletedEvent" (reward kind: 0 gold, 1 experience), fired on the user
// interface's event context when the first icon of a reward's flight has landed.
struct RewardEffectCompletedEvent
{
	static EventType<int32> const & get();
	static void fire(int32 kind);
};

// The flying rewards of the heads-up display and of the status screen.
namespace HudWindowNamespace
{
	// Plays the sound of the name once; fetched when first played, so that a window made
	// before the sound list needs none. Nothing for an empty name.
	void playRewardSound(std::shared_ptr<SoundTemplate const> & sound, CrcString const & name);

	// The callback of a reward's flight, run when its first icon lands: the completion sound,
	// then "RewardEffectCompletedEvent" with the reward kind.
	class RewardEffectCallback : public Callback
	{
	public:
		RewardEffectCallback(std::shared_ptr<DynamicData> const & session, int32 rewardKind, CrcString const & soundName);

		void run() override;

	private:
		std::shared_ptr<DynamicData> const m_dynamicData;
		int32 const m_rewardKind;
		CrcString const m_soundName;
		std::shared_ptr<SoundTemplate const> m_completionSound;
	};

	// The gold and experience a completed mission iteration brings: the reward of the
	// iteration choice the progress selected, and on the last iteration the mission's own
	// reward too; summed wide, since the data's rewards may pass the 32-bit range together.
	// False, both 0, when the progress has no mission template.
	bool getIterationRewards(MissionProgress const & progress, bool fromReadyState, int64 & gold, int64 & experience);

	// The control's centre in whole pixels of its page.
	Vector2d getControlCentre(UiControl const & control);

	// Flies the configured number of copies of the icon (none for an empty name) from start to
	// end; the configured flight time is that of the page's whole diagonal, so the icons keep
	// one speed whatever the distance (the whole time without a diagonal).
	void flyRewardIcons(ImageMotionWindow & window, CrcString const & iconName, Vector2d const & start, Vector2d const & end, float diagonal, std::shared_ptr<Callback> const & callback);

	// A window's flights of a completed iteration's gold and experience, each reward with its
	// sound and its landing callback.
	class IterationRewardFlights
	{
	public:
		explicit IterationRewardFlights(std::shared_ptr<DynamicData> const & session);

		// Each reward above zero plays its sound and flies its icons from start to its target
		// control on the page ("gold_reward_target", "experience_reward_target"; the page's
		// origin without the control, and the whole flight time without a page).
		void start(ImageMotionWindow & window, UiPage const * page, Vector2d const & start, int64 gold, int64 experience);

	private:
		void fly(ImageMotionWindow & window, UiPage const * page, Vector2d const & start, CrcString const & iconName, CrcString const & targetName, std::shared_ptr<RewardEffectCallback> const & callback) const;

		std::shared_ptr<RewardEffectCallback> const m_goldCallback;
		std::shared_ptr<RewardEffectCallback> const m_experienceCallback;
		std::shared_ptr<SoundTemplate const> m_goldSound;
		std::shared_ptr<SoundTemplate const> m_experienceSound;
	};
}

#endif
