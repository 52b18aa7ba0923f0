/*
 * Loads the alert table from its data file into one process-wide list and picks the next alert to
 * show a player. load clears the list and readAlertTableAlerts appends one AlertData per "ALRT"
 * form, so a reload replaces the list. getNextAlert walks the list in file order against the
 * per-account marks that GameWindow keeps, and marks the alert it returns.
 */
#include "shared/core/AlertTable.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/SessionEvents.h"
#include "shared/window/GameWindow.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/object/Object.h"
#include "shared/resource/VersionedDataFile.h"

#include <vector>

namespace AlertTableNamespace
{
	struct AlertData
	{
		std::string name;
		std::shared_ptr<Alert> alert;
	};

	// File order is kept, and two entries with the same name are both kept.
	std::vector<std::shared_ptr<AlertData>> ms_alertTableAlerts;

	void readAlertTableAlerts(DataFileReadInterface & reader, Tag const version)
	{
		reader.enterForm(version);
		while (!reader.isAtEndOfForm())
		{
			reader.enterForm(makeTag("ALRT"));
			// The name comes from the "DATA" chunk, which precedes the alert's own "LERT" form
			// inside "ALRT".
			std::shared_ptr<AlertData> const data = std::make_shared<AlertData>();
			reader.enterChunk(makeTag("DATA"));
			reader.readString(data->name);
			reader.exitChunk();
			data->alert = std::make_shared<Alert>(reader);
			ms_alertTableAlerts.push_back(data);
			reader.exitForm();
		}
		reader.exitForm();
	}
}

using namespace AlertTableNamespace;

// ======================================================================

Alert::Alert() :
	m_levelRequirement(0)
{
}

Alert::Alert(DataFileReadInterface & reader) :
	m_levelRequirement(0)
{
	reader.enterForm(makeTag("LERT"));
	Tag const version = reader.getCurrentTag();
	// If the report returns, reading goes on. Any version other than "0000" then reads the partner
	// id, but only "0002" reads a level.
	if (version != makeTag("0000") && version != makeTag("0001") && version != makeTag("0002"))
		DataFileUtilities::reportUnknownVersionTag(reader);
	// The chunk inside "LERT" is tagged with the version itself.
	reader.enterChunk(version);
	reader.readString(m_uiPage);
	CrcString iconName;
	reader.readString(iconName);
	reader.readString(m_buttonText);
	reader.readString(m_title);
	reader.readString(m_text);
	reader.readString(m_actionEvent);
	if (version != makeTag("0000"))
		reader.readString(m_outgoingAdPartnerId);
	// Versions "0000" and "0001" leave the requirement at 0, so every level qualifies.
	if (version == makeTag("0002"))
		m_levelRequirement = reader.readInt32();
	reader.exitChunk();
	reader.exitForm();
	// An empty icon name leaves the icon null.
	if (!iconName.isEmpty())
		m_icon = IconList::fetch(iconName);
}

CrcString const & Alert::getUiPage() const { return m_uiPage; }
std::shared_ptr<Icon const> Alert::getIcon() const { return m_icon; }
std::string const & Alert::getButtonText() const { return m_buttonText; }
std::string const & Alert::getTitle() const { return m_title; }
std::string const & Alert::getText() const { return m_text; }
CrcString const & Alert::getActionEvent() const { return m_actionEvent; }
bool Alert::hasActionEvent() const { return !m_actionEvent.isEmpty(); }
std::string const & Alert::getOutgoingAdPartnerId() const { return m_outgoingAdPartnerId; }
int32 Alert::getLevelRequirement() const { return m_levelRequirement; }

// ======================================================================

char const * const AlertTable::cms_fileName = "system/alert_table.xml";

void AlertTable::install()
{
	ProjectInitializeChain::add(load, "AlertTable");
	ExitChain::add(remove, "AlertTable");
}

void AlertTable::load()
{
	ms_alertTableAlerts.clear();
	VersionedDataFile::load(cms_fileName, false, true, makeTag("ATBL"), {makeTag("0000")}, &readAlertTableAlerts);
}

void AlertTable::remove()
{
	ms_alertTableAlerts.clear();
}

int AlertTable::getNumberOfAlerts()
{
	return static_cast<int>(ms_alertTableAlerts.size());
}

std::shared_ptr<Alert> AlertTable::getNextAlert(UniqueId const & accountId, std::shared_ptr<Object> const & player)
{
	if (!player)
		return std::shared_ptr<Alert>();
	// The player's level, with 0 as the query's default answer.
	int32 const level = GetLevelQuery::query(*player, 0);
	for (std::shared_ptr<AlertData> const & data : ms_alertTableAlerts)
	{
		if (!GameWindow::isAlertNotYetActivated(accountId, data->name))
			continue;
		// An alert skipped for level is not marked. For example, with a requirement of 10 and a
		// level of 9 it is passed over now and offered once the level reaches 10.
		if (level < data->alert->getLevelRequirement())
			continue;
		// Marked before returning, so the next call moves on to the following alert.
		GameWindow::setAlertActivated(accountId, data->name);
		return data->alert;
	}
	return std::shared_ptr<Alert>();
}
