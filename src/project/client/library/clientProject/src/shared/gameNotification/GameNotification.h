#ifndef INCLUDED_GameNotification_H
#define INCLUDED_GameNotification_H

#include "shared/core/CrcString.h"
#include "shared/time/TimeSpan.h"
#include "shared/time/Timestamp.h"

#include <map>
#include <memory>
#include <string>

class GameNotificationAction;
class GameNotificationTemplate;
class Icon;
class SoundTemplate;

// One live game notice: its template, its text with the placeholders filled, the action of
// its button (none for some) and when it ends. Always owned through shared pointers (the
// manager, the posting controller and the user interface hold it at once) and told apart by
// address.
//
// Placeholders map a key, percent signs included ("%PLAYER%"), to its value; the text is
// filled in one pass, so a value is inserted as it is, whatever keys it holds. A notice ends
// at its expiration time when that is not before its creation time; 0 means never.
class GameNotification
{
public:
	typedef std::map<CrcString, CrcString> Placeholders;

	// Created now.
	GameNotification(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<GameNotificationAction> const & action, Placeholders const & placeholders, Timestamp const & expirationTime);
	~GameNotification();
	GameNotification(GameNotification const &) = delete;
	GameNotification & operator=(GameNotification const &) = delete;

	// Fills the template's text again, for a notice already shown (a count, a time).
	void setPlaceholders(Placeholders const & placeholders);

	std::shared_ptr<GameNotificationTemplate const> const & getTemplate() const { return m_template; }
	std::string const & getText() const { return m_text; }
	std::string const & getButtonText() const;
	std::shared_ptr<Icon const> const & getIcon() const;
	bool getDismissOnActivate() const;
	std::shared_ptr<SoundTemplate const> const & getSoundTemplate() const;

	bool hasAction() const;
	// Nothing without an action.
	void executeAction() const;

	Timestamp const & getCreationTime() const { return m_creationTime; }
	Timestamp const & getExpirationTime() const { return m_expirationTime; }
	bool hasExpirationTime() const;
	// The expiration time less now, negative once it has passed.
	TimeSpan getTimeRemaining() const;

	// The remaining time's magnitude in whole days, then the hours, minutes and seconds left
	// over: days "%llu", hours "%u", minutes "%02u" when there are hours else "%u", seconds
	// "%02u". Each text lives in the notice until the same accessor is called again.
	bool hasDaysRemaining() const;
	std::string const & getDaysRemainingText() const;
	bool hasHoursRemaining() const;
	std::string const & getHoursRemainingText() const;
	std::string const & getMinutesRemainingText() const;
	std::string const & getSecondsRemainingText() const;

private:
	Timestamp const m_creationTime;
	Timestamp const m_expirationTime;
	std::shared_ptr<GameNotificationTemplate const> const m_template;
	std::string m_text;
	std::shared_ptr<GameNotificationAction> const m_action;
	mutable std::string m_daysRemainingText;
	mutable std::string m_hoursRemainingText;
	mutable std::string m_minutesRemainingText;
	mutable std::string m_secondsRemainingText;
};

#endif
