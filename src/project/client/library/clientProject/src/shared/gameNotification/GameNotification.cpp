/*
 * Holds one notice. The constructor stamps the creation time, requires a template and fills the
 * template's text with the placeholders, and the button text, icon, dismiss flag and sound are
 * read from the template. Each remaining-time text accessor takes the expiration time less now
 * afresh, formats one field into a stack buffer and stores it in a mutable member, so the returned
 * reference stays valid until that accessor runs again.
 */
#include "shared/gameNotification/GameNotification.h"

#include "shared/gameNotification/GameNotificationTemplate.h"
#include "shared/gameNotification/action/GameNotificationAction.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"

#include <cstdio>

namespace GameNotificationNamespace
{
	// Enough for any 64-bit count.
	typedef char RemainingTimeText[24];
}

using namespace GameNotificationNamespace;

GameNotification::GameNotification(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<GameNotificationAction> const & action, Placeholders const & placeholders, Timestamp const & expirationTime) :
	m_creationTime(Timestamp::now()),
	m_expirationTime(expirationTime),
	m_template(notificationTemplate),
	m_text(),
	m_action(action),
	m_daysRemainingText(),
	m_hoursRemainingText(),
	m_minutesRemainingText(),
	m_secondsRemainingText()
{
	// This check has to come before setPlaceholders, which dereferences the template.
	FATAL(!m_template, ("GameNotification: a notice needs a template"));
	setPlaceholders(placeholders);
}

GameNotification::~GameNotification() = default;

void GameNotification::setPlaceholders(Placeholders const & placeholders)
{
	m_text = StringUtilities::fillPlaceholders(m_template->getText(), placeholders);
}

std::string const & GameNotification::getButtonText() const
{
	return m_template->getButtonText();
}

std::shared_ptr<Icon const> const & GameNotification::getIcon() const
{
	return m_template->getIcon();
}

bool GameNotification::getDismissOnActivate() const
{
	return m_template->getDismissOnActivate();
}

std::shared_ptr<SoundTemplate const> const & GameNotification::getSoundTemplate() const
{
	return m_template->getSoundTemplate();
}

bool GameNotification::hasAction() const
{
	return m_action != nullptr;
}

void GameNotification::executeAction() const
{
	if (m_action)
		m_action->execute();
}

bool GameNotification::hasExpirationTime() const
{
	// An expiration equal to the creation time still counts as having one; an earlier one, such as
	// 0, does not.
	return m_expirationTime >= m_creationTime;
}

TimeSpan GameNotification::getTimeRemaining() const
{
	// Each call reads the clock, so texts taken one after another can come from slightly different
	// moments.
	return m_expirationTime - Timestamp::now();
}

bool GameNotification::hasDaysRemaining() const
{
	return getTimeRemaining().getDays() != 0;
}

std::string const & GameNotification::getDaysRemainingText() const
{
	RemainingTimeText text;
	// The 24-byte buffer fits the 20 digits of the largest 64-bit value plus the terminator.
	snprintf(text, sizeof(text), "%llu", static_cast<unsigned long long>(getTimeRemaining().getDays()));
	m_daysRemainingText = text;
	return m_daysRemainingText;
}

bool GameNotification::hasHoursRemaining() const
{
	return getTimeRemaining().getHours() != 0;
}

std::string const & GameNotification::getHoursRemainingText() const
{
	RemainingTimeText text;
	snprintf(text, sizeof(text), "%u", static_cast<unsigned>(getTimeRemaining().getHours()));
	m_hoursRemainingText = text;
	return m_hoursRemainingText;
}

std::string const & GameNotification::getMinutesRemainingText() const
{
	TimeSpan const remaining = getTimeRemaining();
	RemainingTimeText text;
	// Padding depends only on the hours field: 1 hour 5 minutes gives "05", while 5 minutes with 0
	// hours gives "5", even when days remain.
	snprintf(text, sizeof(text), remaining.getHours() != 0 ? "%02u" : "%u", static_cast<unsigned>(remaining.getMinutes()));
	m_minutesRemainingText = text;
	return m_minutesRemainingText;
}

std::string const & GameNotification::getSecondsRemainingText() const
{
	RemainingTimeText text;
	// Seconds are always two digits; for example, 7 gives "07".
	snprintf(text, sizeof(text), "%02u", static_cast<unsigned>(getTimeRemaining().getSeconds()));
	m_secondsRemainingText = text;
	return m_secondsRemainingText;
}
