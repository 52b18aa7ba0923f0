#ifndef INCLUDED_DailyRewardUiHelper_H
#define INCLUDED_DailyRewardUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/utility/IconListCache.h"

#include <memory>
#include <string>

class DynamicData;
class Timestamp;

// The daily-reward panel's labels ("dailyReward|"): whether the reward is active, available
// or just granted, its cash, the consecutive rewards and the time of the next one, asked of
// the session's daily-reward manager; its name, description, icon and texts from the daily
// reward table; and the commands that activate or claim it on the zone server and dismiss it.
// The next reward's time reads "at 1:07:00 PM" on the same local date and "tomorrow at ..."
// on any other; it is empty while nobody answers.
class DailyRewardUiHelper : public UiHelper
{
public:
	explicit DailyRewardUiHelper(std::shared_ptr<DynamicData> const & session);
	~DailyRewardUiHelper() override;

	// The text of the next reward's time seen from now.
	static std::string formatNextRewardTime(Timestamp const & next, Timestamp const & now);

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<DynamicData> const & getSession() const;

private:
	DailyRewardUiHelper(DailyRewardUiHelper const &) = delete;
	DailyRewardUiHelper & operator=(DailyRewardUiHelper const &) = delete;

	std::shared_ptr<DynamicData> const m_session;
	IconListCache m_icons;
	std::string m_nextRewardTimeText;
};

#endif
