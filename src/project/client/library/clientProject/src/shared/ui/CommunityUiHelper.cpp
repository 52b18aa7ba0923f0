/*
 * Serves the community page from one captioned icon table fetched in the constructor. It answers
 * entry icons through an icon cache, captions by pointer into the table, the entry count, and the
 * selected index. Select and activate labels carry an entry index. Activation forwards the entry's
 * event text to the host's label callback, and activate clears the selection each time the page is
 * shown.
 */
#include "shared/ui/CommunityUiHelper.h"

#include "shared/ui/UiHelperLabels.h"
#include "shared/ui/table/CaptionedIconTable.h"
#include "shared/ui/table/CaptionedIconTableList.h"

#include "shared/icon/Icon.h"

#include <string_view>

namespace CommunityUiHelperNamespace
{
	// The per-entry labels are these prefixes followed by an entry index, which readIndex reads.
	std::string_view const cs_communityDomain = "community|";
	std::string_view const cs_communityItemIcon = "community|itemIcon_";
	std::string_view const cs_communityItemCaption = "community|itemCaption_";
	std::string_view const cs_communitySelectItem = "community|SelectItem_";
	std::string_view const cs_communityActivateItem = "community|ActivateItem_";

	// Built once, on the first call of communityLabels.
	struct CommunityLabels
	{
		CrcString const numberOfItems{"community|numberOfItems"};
		CrcString const selectedItemIndex{"community|selectedItemIndex"};
	};

	CommunityLabels const & communityLabels()
	{
		static CommunityLabels const s_labels;
		return s_labels;
	}
}

using namespace CommunityUiHelperNamespace;

char const * const CommunityUiHelper::cms_tableName = "captionedicontable/community.cit";

// A selection of -1 means no entry is selected.
CommunityUiHelper::CommunityUiHelper(LabelCallback const & labelCallback) :
	UiHelper(),
	m_selection(-1),
	m_iconCache(),
	m_table(CaptionedIconTableList::fetch(CrcString(cms_tableName))),
	m_labelCallback(labelCallback)
{
}

CommunityUiHelper::~CommunityUiHelper() = default;

bool CommunityUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	int32 index = 0;
	if (!UiHelperLabels::readIndex(label, cs_communityItemIcon, index))
		return false;
	// getEntry is called with whatever index the label carried, past the table's end included. An
	// empty icon name leaves out unchanged but still answers true.
	CrcString const & icon = m_table->getEntry(index).icon;
	if (!icon.isEmpty())
		if (std::shared_ptr<Icon const> const found = m_iconCache.fetch(icon))
			out = found->getImage();
	return true;
}

bool CommunityUiHelper::getInteger(CrcString const & label, int32 & out)
{
	// Labels outside the domain are rejected before either comparison.
	if (!UiHelperLabels::hasPrefix(label, cs_communityDomain))
		return false;
	if (label == communityLabels().numberOfItems)
		out = m_table->getNumberOfEntries();
	else if (label == communityLabels().selectedItemIndex)
		out = m_selection;
	else
		return false;
	return true;
}

bool CommunityUiHelper::getString(CrcString const & label, std::string const * & out)
{
	int32 index = 0;
	if (!UiHelperLabels::readIndex(label, cs_communityItemCaption, index))
		return false;
	CrcString const & caption = m_table->getEntry(index).caption;
	// An empty caption leaves out unchanged but still answers true.
	if (!caption.isEmpty())
		out = &caption.getStdString();
	return true;
}

bool CommunityUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	int32 index = 0;
	// Selecting only records the index, with no range check against the table.
	if (UiHelperLabels::readIndex(label, cs_communitySelectItem, index))
		m_selection = index;
	else if (UiHelperLabels::readIndex(label, cs_communityActivateItem, index))
	{
		// Selected before the look-up, also past the table, whose empty entry fires nothing.
		m_selection = index;
		// A copy: the event may reach this helper again.
		CrcString const event = m_table->getEntry(index).event;
		if (!event.isEmpty() && m_labelCallback)
			m_labelCallback(event, 0.0f);
	}
	else
		return false;
	return true;
}

void CommunityUiHelper::activate(CrcString const & /*name*/, std::shared_ptr<UiPage> const & /*first*/, std::shared_ptr<UiPage> const & /*second*/, UiParameterInterface & /*owner*/)
{
	m_selection = -1;
}

int32 CommunityUiHelper::getSelection() const
{
	return m_selection;
}

std::shared_ptr<CaptionedIconTable const> const & CommunityUiHelper::getTable() const
{
	return m_table;
}
