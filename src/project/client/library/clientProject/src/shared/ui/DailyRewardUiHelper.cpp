/*
 * Answers the daily-reward panel's labels and runs its commands. Each getter first rejects labels
 * outside the "dailyReward|" prefix, then matches the label against one shared set of CrcStrings.
 * Live state comes from queries on the session's context through ask, which falls back to a
 * default when there is no session. Fixed texts and the icon name come from the daily reward
 * table. Strings are handed out by pointer: table strings are returned directly, and the next
 * reward's time lives in a member that is rebuilt on every request for that label.
 */
#include "shared/ui/DailyRewardUiHelper.h"

#include "shared/game/DailyRewardManager.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/dailyReward/DailyRewardTable.h"
#include "shared/message/DailyRewardMessages.h"

#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/icon/Icon.h"
#include "shared/time/Timestamp.h"

#include <cstdio>
#include <string_view>

namespace DailyRewardUiHelperNamespace
{
	// Every getter tests this prefix before comparing whole labels, so another helper's labels are
	// turned away after a single check.
	std::string_view const cs_dailyRewardDomain = "dailyReward|";

	struct DailyRewardLabels
	{
		CrcString const isActive{"dailyReward|isActive"};
		CrcString const isAvailable{"dailyReward|isAvailable"};
		CrcString const wasGrantedRecently{"dailyReward|wasGrantedRecently"};
		CrcString const icon{"dailyReward|icon"};
		CrcString const cash{"dailyReward|cash"};
		CrcString const consecutiveRewards{"dailyReward|consecutiveRewards"};
		CrcString const description{"dailyReward|description"};
		CrcString const name{"dailyReward|name"};
		CrcString const nextRewardTime{"dailyReward|nextRewardTime"};
		CrcString const rewardText{"dailyReward|rewardText"};
		CrcString const activate{"dailyReward|Activate"};
		CrcString const claim{"dailyReward|Claim"};
		CrcString const dismiss{"dailyReward|Dismiss"};
	};

	// Built on the first call rather than at load, and shared by every helper instance.
	DailyRewardLabels const & dailyRewardLabels()
	{
		static DailyRewardLabels const s_labels;
		return s_labels;
	}

	// The manager's answer, or the default when there is no session or nobody answers.
	template <typename Answer>
	Answer ask(DynamicData const * const session, QueryType<Answer> const & query, Answer const defaultAnswer)
	{
		// The query is only asked with a session; without one the default is the answer, so
		// callers never need to test m_session themselves.
		return session ? query.ask(*session->getSessionContext(), defaultAnswer) : defaultAnswer;
	}
}

using namespace DailyRewardUiHelperNamespace;

std::string DailyRewardUiHelper::formatNextRewardTime(Timestamp const & next, Timestamp const & now)
{
	// The same local date, not merely the same day of the year.
	bool const today = now.getLocalYear() == next.getLocalYear() && now.getLocalDayOfYear() == next.getLocalDayOfYear();
	int const hour = next.getLocalHour();
	// Worked example: hour 13 gives twelveHour 1 and "1:07:00 PM". Hour 0 gives 0, which prints as
	// 12 AM. Hour 12 also gives 0, which prints as 12 PM.
	int const twelveHour = hour > 11 ? hour - 12 : hour;
	char clock[31];
	snprintf(clock, sizeof(clock), "%d:%02d:%02d %s", twelveHour == 0 ? 12 : twelveHour, next.getLocalMinute(), next.getLocalSecond(), hour < 12 ? "AM" : "PM");
	// A time earlier on the same date still reads "at". Any other date, including one days away or
	// already past, reads "tomorrow at".
	return std::string(today ? "at " : "tomorrow at ") + clock;
}

DailyRewardUiHelper::DailyRewardUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_session(session),
	m_icons(),
	m_nextRewardTimeText()
{
}

DailyRewardUiHelper::~DailyRewardUiHelper() = default;

bool DailyRewardUiHelper::getBoolean(CrcString const & label, bool & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_dailyRewardDomain))
		return false;
	DailyRewardLabels const & l = dailyRewardLabels();
	if (label == l.isActive)
		out = ask(m_session.get(), IsDailyRewardActiveQuery::get(), false);
	else if (label == l.isAvailable)
		out = ask(m_session.get(), IsDailyRewardAvailableQuery::get(), false);
	else if (label == l.wasGrantedRecently)
		out = ask(m_session.get(), WasDailyRewardGrantedRecentlyQuery::get(), false);
	else
		return false;
	return true;
}

bool DailyRewardUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	// There is only one image label, so a single exact comparison replaces the prefix test.
	if (label != dailyRewardLabels().icon)
		return false;
	CrcString const & iconName = DailyRewardTable::getIcon();
	if (!iconName.isEmpty())
		if (std::shared_ptr<Icon const> const icon = m_icons.fetch(iconName))
			out = icon->getImage();
	// The label is claimed even when the table names no icon or the cache has none; out is then
	// left as the caller gave it.
	return true;
}

bool DailyRewardUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_dailyRewardDomain))
		return false;
	DailyRewardLabels const & l = dailyRewardLabels();
	if (label == l.cash)
		out = static_cast<int32>(ask(m_session.get(), GetDailyRewardCashQuery::get(), 0u));
	else if (label == l.consecutiveRewards)
		out = static_cast<int32>(ask(m_session.get(), GetConsecutiveDailyRewardsQuery::get(), 0u));
	else
		return false;
	return true;
}

bool DailyRewardUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_dailyRewardDomain))
		return false;
	DailyRewardLabels const & l = dailyRewardLabels();
	// Table strings are returned by address because they outlive the call. Only the next-reward
	// time needs member storage.
	if (label == l.description)
		out = &DailyRewardTable::getDescription();
	else if (label == l.name)
		out = &DailyRewardTable::getName();
	else if (label == l.rewardText)
		out = ask(m_session.get(), WasDailyRewardPinchedQuery::get(), false) ? &DailyRewardTable::getPinchedRewardText() : &DailyRewardTable::getRewardText();
	else if (label == l.nextRewardTime)
	{
		// Without an answer, or with the inactive time (-1) or an unset one, there is no time to
		// show, rather than a clock made of -1.
		m_nextRewardTimeText.clear();
		Timestamp const none = DailyRewardDataMessage::getInactiveTime();
		Timestamp const next = ask(m_session.get(), GetNextDailyRewardTimeQuery::get(), none);
		if (next != none && next != Timestamp())
			m_nextRewardTimeText = formatNextRewardTime(next, Timestamp::now());
		// The pointer refers to m_nextRewardTimeText, so it stays valid only until the next
		// request for this label rewrites that text.
		out = &m_nextRewardTimeText;
	}
	else
		return false;
	return true;
}

// The event value plays no part: each command is identified by its label alone.
bool DailyRewardUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	if (!UiHelperLabels::hasPrefix(label, cs_dailyRewardDomain))
		return false;
	DailyRewardLabels const & l = dailyRewardLabels();
	if (label == l.activate)
	{
		if (m_session)
			SendMessageToZoneServiceEvent::fire(*m_session, ActivateDailyRewardRequestMessage());
	}
	else if (label == l.claim)
	{
		if (m_session)
			SendMessageToZoneServiceEvent::fire(*m_session, ClaimDailyRewardRequestMessage());
	}
	else if (label == l.dismiss)
	{
		if (m_session)
			DailyRewardDismissedEvent::get().fire(*m_session->getSessionContext());
	}
	else
		return false;
	// Any known command counts as handled even when there is no session to act on.
	return true;
}

std::shared_ptr<DynamicData> const & DailyRewardUiHelper::getSession() const
{
	return m_session;
}
