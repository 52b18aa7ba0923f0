#ifndef INCLUDED_AlertTable_H
#define INCLUDED_AlertTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <string>

class DataFileReadInterface;
class Icon;
class Object;
class UniqueId;

// One announcement the lobby shows a player once: the page that shows it, its icon, texts,
// the command its action button runs (none when empty), the partner id of the ad view count
// and the level a character needs to be offered it.
class Alert
{
public:
	Alert();
	// At the form "LERT": versions "0000", "0001" (adds the partner id) and "0002" (adds the
	// level); the icon is fetched when named.
	explicit Alert(DataFileReadInterface & reader);

	CrcString const & getUiPage() const;
	std::shared_ptr<Icon const> getIcon() const;
	std::string const & getButtonText() const;
	std::string const & getTitle() const;
	std::string const & getText() const;
	CrcString const & getActionEvent() const;
	bool hasActionEvent() const;
	std::string const & getOutgoingAdPartnerId() const;
	int32 getLevelRequirement() const;

private:
	CrcString m_uiPage;
	std::shared_ptr<Icon const> m_icon;
	std::string m_buttonText;
	std::string m_title;
	std::string m_text;
	CrcString m_actionEvent;
	std::string m_outgoingAdPartnerId;
	int32 m_levelRequirement;
};

// The alerts of "system/alert_table.xml" (form "ATBL", version "0000": forms "ALRT" of a
// chunk "DATA" with the alert's name and the alert's form), in file order. Empty until the
// ProjectInitializeChain loads it; each run reads the file afresh, and the ExitChain empties
// it. Alerts are shared, so a window keeps the alert it shows across a reload.
class AlertTable
{
public:
	static char const * const cms_fileName;

	// Puts load on the ProjectInitializeChain and the clear step on the ExitChain, both
	// "AlertTable"; does not load.
	static void install();
	static void load();
	static int getNumberOfAlerts();

	// The first alert, in table order, that the account has not been shown and the player's
	// level allows; marks it shown in the account's preferences. Null with no player or no
	// such alert. Alerts of one name share one mark.
	static std::shared_ptr<Alert> getNextAlert(UniqueId const & accountId, std::shared_ptr<Object> const & player);

private:
	static void remove();
};

#endif
