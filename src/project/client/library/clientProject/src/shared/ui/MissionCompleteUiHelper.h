#ifndef INCLUDED_MissionCompleteUiHelper_H
#define INCLUDED_MissionCompleteUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/utility/IconListCache.h"

#include <memory>
#include <string>

class DynamicData;
class MissionProgress;
class MissionProgressHelper;

// The mission-complete page's labels (domain "missionComplete"), shown after an iteration was
// handed in or failed: what was earned, how far the mission has come, and the three ways on:
// play it again, go on to the rank's next mission with a dungeon, or buy off a running timer.
// The follow-up mission and whether there is one are fixed when the helper is made; the
// records are the player's own, so their later changes show at once.
class MissionCompleteUiHelper : public UiHelper
{
public:
	// Failed: the iteration ended in failure, and its cash and experience are shown scaled by
	// the failure multipliers, as the heads-up display's flying rewards are.
	MissionCompleteUiHelper(std::shared_ptr<DynamicData> const & session, std::shared_ptr<MissionProgress> const & missionProgress, bool failed);
	~MissionCompleteUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getFloat(CrcString const & label, float & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getInterval(CrcString const & label, TimeSpan & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<MissionProgress> const & getMissionProgress() const;
	bool isFromReadyState() const;
	MissionProgressHelper & getCompleted() const;
	MissionProgressHelper & getFollowUp() const;
	bool canContinue() const;

private:
	MissionCompleteUiHelper(MissionCompleteUiHelper const &) = delete;
	MissionCompleteUiHelper & operator=(MissionCompleteUiHelper const &) = delete;

	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<MissionProgress> const m_missionProgress;
	std::shared_ptr<MissionProgressHelper> const m_completed;
	std::shared_ptr<MissionProgressHelper> m_followUp;
	bool m_canContinue;
	bool const m_failed;
	IconListCache m_icons;
	std::string m_text;
};

#endif
