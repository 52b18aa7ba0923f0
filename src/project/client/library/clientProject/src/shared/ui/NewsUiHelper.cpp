/*
 * Serves the news page from two captioned icon tables held in m_lists under the keys "game" and
 * "company", each with its selected row and any download in flight. Labels carry the list key and,
 * for row labels, the row after an underscore, which readLabel splits apart. When news is enabled
 * the constructor starts resolving the web server; alter turns the result into shuffled addresses,
 * and startRound asks the last one for both tables and drops it from the list. A finished download
 * that yields a file refills its table; one that fails starts another round.
 */
#include "shared/ui/NewsUiHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/ui/table/CaptionedIconTable.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/window/GameWindow.h"
#include "shared/window/WebServerRequests.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/file/MemoryFile.h"
#include "shared/icon/Icon.h"
#include "shared/network/AsyncDnsResolver.h"
#include "shared/network/HttpStream.h"

namespace NewsUiHelperNamespace
{
	std::string_view const cs_newsNumberOfItems = "news|numberOfItems_";
	std::string_view const cs_newsSelectedItemIndex = "news|selectedItemIndex_";
	std::string_view const cs_newsItemIcon = "news|itemIcon_";
	std::string_view const cs_newsItemCaption = "news|itemCaption_";
	std::string_view const cs_newsSelectItem = "news|SelectItem_";
	std::string_view const cs_newsActivateItem = "news|ActivateItem_";

	// A downloaded row's event must start with one of these; processUiEvent applies the check only
	// to rows of downloaded tables.
	std::string_view const cs_allowedDownloadedEvents[] = {"url|", "status|SwitchToStatusPage_"};

	// The caption answered for an unknown list: an empty string with static storage duration, so
	// the pointer handed out stays valid.
	std::string const cs_noNewsText;
}

using namespace NewsUiHelperNamespace;

char const * const NewsUiHelper::cms_gameTableName = "captionedicontable/news/game.cit";
char const * const NewsUiHelper::cms_companyTableName = "captionedicontable/news/company.cit";

NewsUiHelper::NewsUiHelper(LabelCallback const & labelCallback) :
	UiHelper(),
	m_lists(),
	m_iconCache(),
	m_resolver(),
	m_addresses(),
	m_labelCallback(labelCallback)
{
	// operator[] creates the two entries here; startRound uses the same keys and readLabel only
	// finds, so no other key is ever added.
	m_lists["game"].table = CaptionedIconTableList::fetchModifiable(CrcString(cms_gameTableName));
	m_lists["company"].table = CaptionedIconTableList::fetchModifiable(CrcString(cms_companyTableName));
	// The shipped tables are always listed; the switch gates only the download.
	if (ClientGameConfig::getNewsEnabled())
	{
		// Without the switch no resolver exists and alter returns early, so the shipped tables are
		// all the page shows.
		m_resolver = std::make_shared<AsyncDnsResolver>();
		m_resolver->resolve(GameWindow::getWebServerAddress().c_str());
	}
}

NewsUiHelper::~NewsUiHelper() = default;

// ----------------------------------------------------------------------

bool NewsUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_newsItemIcon))
		return false;
	// Example: "news|itemIcon_game_3" reads row 3 of the game list, and a label without a row
	// reads row 0. An unknown list or an empty icon leaves out unchanged but still claims the
	// label.
	int32 row = 0;
	NewsList const * const list = readLabel(label, cs_newsItemIcon, 0, row);
	CrcString const & icon = list ? list->table->getEntry(row).icon : CrcString::empty;
	if (!icon.isEmpty())
		if (std::shared_ptr<Icon const> const found = m_iconCache.fetch(icon))
			out = found->getImage();
	return true;
}

bool NewsUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (UiHelperLabels::hasPrefix(label, cs_newsNumberOfItems))
	{
		// Here the whole tail is the key, as in "news|numberOfItems_company"; an unknown key
		// counts 0 rows.
		NewsList const * const list = findList(UiHelperLabels::getTail(label, cs_newsNumberOfItems));
		out = list ? list->table->getNumberOfEntries() : 0;
		return true;
	}
	if (UiHelperLabels::hasPrefix(label, cs_newsSelectedItemIndex))
	{
		NewsList const * const list = findList(UiHelperLabels::getTail(label, cs_newsSelectedItemIndex));
		out = list ? list->selection : -1;
		return true;
	}
	return false;
}

bool NewsUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_newsItemCaption))
		return false;
	int32 row = 0;
	NewsList const * const list = readLabel(label, cs_newsItemCaption, 0, row);
	out = list ? &list->table->getEntry(row).caption.getStdString() : &cs_noNewsText;
	return true;
}

bool NewsUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	// A select label without a row selects -1, which clears the selection.
	int32 row = -1;
	if (UiHelperLabels::hasPrefix(label, cs_newsSelectItem))
	{
		if (NewsList * const list = readLabel(label, cs_newsSelectItem, -1, row))
			list->selection = row;
		return true;
	}
	if (!UiHelperLabels::hasPrefix(label, cs_newsActivateItem))
		return false;
	NewsList * const list = readLabel(label, cs_newsActivateItem, -1, row);
	if (!list)
		return true;
	// The row is selected even when its event turns out empty or not allowed.
	list->selection = row;
	// A copy: the event may reach this helper again, or replace the table's entries.
	CrcString const event = list->table->getEntry(row).event;
	if (event.isEmpty())
		return true;
	if (list->table->isDownloaded() && !isAllowedDownloadedEvent(event.getStdString()))
	{
		WARNING(true, ("NewsUiHelper: the downloaded news row %d of %s may not fire %s; it is dropped", static_cast<int>(row), list->table->getName().getString(), event.getString()));
		return true;
	}
	// Without a callback the event is dropped silently.
	if (m_labelCallback)
		m_labelCallback(event, 0.0f);
	return true;
}

void NewsUiHelper::activate(CrcString const & /*name*/, std::shared_ptr<UiPage> const & /*first*/, std::shared_ptr<UiPage> const & /*second*/, UiParameterInterface & /*owner*/)
{
	for (auto & list : m_lists)
		list.second.selection = -1;
}

void NewsUiHelper::alter(float /*elapsedTime*/)
{
	if (!ClientGameConfig::getNewsEnabled())
		return;
	if (m_resolver)
	{
		AsyncDnsResolver::Result const & result = m_resolver->getResult();
		// Nothing happens until the look-up finishes; then the resolver is dropped and the first
		// round starts on the shuffled addresses.
		if (!result.done)
			return;
		m_addresses = WebServerRequests::makeShuffledAddresses(result, static_cast<uint16>(GameWindow::getWebServerPort()));
		m_resolver.reset();
		// With no address found startRound does nothing, so no download ever starts.
		startRound();
		return;
	}
	// In key order, "company" before "game".
	for (auto & entry : m_lists)
	{
		NewsList & list = entry.second;
		if (!list.download)
			continue;
		HttpStream::Result const result = list.download->update();
		if (!result.done)
			continue;
		list.download.reset();
		// A table that fails to arrive starts a new round on the next address, giving both tables
		// a new download; once the addresses are used up the tables keep what they last read.
		if (result.file)
			list.table->readFromFile(result.file);
		else
			startRound();
	}
}

// ----------------------------------------------------------------------

bool NewsUiHelper::isAllowedDownloadedEvent(std::string_view const event)
{
	for (std::string_view const prefix : cs_allowedDownloadedEvents)
		if (event.starts_with(prefix))
			return true;
	return false;
}

NewsUiHelper::NewsList const * NewsUiHelper::findList(std::string_view const key) const
{
	// std::less<> lets the string_view key be compared without building a std::string.
	auto const found = m_lists.find(key);
	return found != m_lists.end() ? &found->second : nullptr;
}

bool NewsUiHelper::isResolving() const
{
	return m_resolver != nullptr;
}

bool NewsUiHelper::isDownloading() const
{
	for (auto const & list : m_lists)
		if (list.second.download)
			return true;
	return false;
}

std::vector<NetworkAddress> const & NewsUiHelper::getAddresses() const
{
	return m_addresses;
}

NewsUiHelper::NewsList * NewsUiHelper::readLabel(CrcString const & label, std::string_view const prefix, int32 const defaultRow, int32 & row)
{
	if (!UiHelperLabels::hasPrefix(label, prefix))
		return nullptr;
	// The key, then the row after the first "_" up to the next.
	std::string_view const tail = UiHelperLabels::getTail(label, prefix);
	// Example: tail "game_2_x" gives the key "game" and the row text "2", so row 2; tail "game"
	// has no underscore, so the whole tail is the key and the default row holds.
	size_t const underscore = tail.find('_');
	row = defaultRow;
	if (underscore != std::string_view::npos)
	{
		std::string_view const rowText = tail.substr(underscore + 1);
		row = StringUtilities::toInt(std::string(rowText.substr(0, rowText.find('_'))).c_str());
	}
	auto const found = m_lists.find(tail.substr(0, underscore));
	return found != m_lists.end() ? &found->second : nullptr;
}

void NewsUiHelper::startRound()
{
	if (m_addresses.empty())
		return;
	// Each round uses up one address, taken from the back.
	NetworkAddress const address = m_addresses.back();
	m_addresses.pop_back();
	std::string const host = GameWindow::getWebServerAddress();
	// Both lists get a fresh stream, replacing any one still held.
	for (char const * const key : {"game", "company"})
	{
		NewsList & list = m_lists[key];
		list.download = std::make_shared<HttpStream>(address, host, WebServerRequests::makePath(list.table->getName().getString()));
	}
}
