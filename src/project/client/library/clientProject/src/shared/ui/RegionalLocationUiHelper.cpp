/*
 * Shows the configured regions a page at a time as "status|" slots, marks the player's chosen
 * regional location and changes it when a slot is clicked. The chosen region is kept as a CRC. It
 * is read at construction from the player's character option and written back through
 * SetCharacterOptionEvent on each selection. A slot number plus the current page gives a position
 * in SharedGameConfig's region list. Paging keeps the page between 0 and the last page.
 */
#include "shared/ui/RegionalLocationUiHelper.h"

#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerEvents.h"

#include "shared/object/Object.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace RegionalLocationUiHelperNamespace
{
	struct RegionLabels
	{
		CrcString const available{"status|regionalLocationAvailable"};
		CrcString const canPageUp{"status|regionalLocationCanPageUp"};
		CrcString const canPageDown{"status|regionalLocationCanPageDown"};
		CrcString const pageUp{"status|RegionalLocationPageUp"};
		CrcString const pageDown{"status|RegionalLocationPageDown"};
	};

	RegionLabels const & regionLabels()
	{
		// Built once, on first use, so that the label CRCs are not recomputed on each request.
		static RegionLabels const s_labels;
		return s_labels;
	}

	std::string_view const cs_regionSelected = "status|regionalLocationSelected_";
	std::string_view const cs_regionName = "status|regionalLocationName_";

	// The empty text shown for slots past the end; static storage keeps the pointer handed out
	// valid.
	std::string const cs_noRegionText;
}

using namespace RegionalLocationUiHelperNamespace;

RegionalLocationUiHelper::RegionalLocationUiHelper(UiParameterInterface & /*window*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_page(0),
	m_selectedRegion(0)
{
	Object * const player = m_session ? m_session->getPlayer().get() : nullptr;
	// Without a player the option's default is used.
	m_selectedRegion = static_cast<uint32>(CharacterOptionTable::getValueOrDefault(player, CharacterOptionTable::getRegionalLocationOptionId()));
	int32 const position = getSelectedPosition();
	int32 const size = getPageSize();
	// Opens on the page that holds the stored region. Position 7 with page size 5 gives page 1,
	// and an unknown region (position -1) or a page size of 0 gives page 0.
	m_page = std::max(0, std::min(getLastPage(), size > 0 ? position / size : 0));
}

RegionalLocationUiHelper::~RegionalLocationUiHelper() = default;

bool RegionalLocationUiHelper::getBoolean(CrcString const & label, bool & out)
{
	RegionLabels const & labels = regionLabels();
	int32 slot = 0;
	if (UiHelperLabels::readIndex(label, cs_regionSelected, slot))
	{
		// A slot past the end names no region, so it never matches one that is unknown.
		CrcString const * const region = getSlot(slot);
		int32 const position = getSelectedPosition();
		// The region list is indexed only when position is not -1.
		out = region && position >= 0 && *region == SharedGameConfig::getRegions()[static_cast<size_t>(position)];
	}
	else if (label == labels.available)
		out = !SharedGameConfig::getRegions().empty();
	else if (label == labels.canPageUp)
		out = m_page > 0;
	else if (label == labels.canPageDown)
		out = m_page < getLastPage();
	else
		return false;
	return true;
}

bool RegionalLocationUiHelper::getString(CrcString const & label, std::string const * & out)
{
	int32 slot = 0;
	if (!UiHelperLabels::readIndex(label, cs_regionName, slot))
		return false;
	CrcString const * const region = getSlot(slot);
	out = region ? &region->getStdString() : &cs_noRegionText;
	return true;
}

bool RegionalLocationUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	RegionLabels const & labels = regionLabels();
	int32 slot = 0;
	if (UiHelperLabels::readIndex(label, cs_regionSelected, slot))
		select(slot);
	else if (label == labels.pageUp)
	{
		// Each step moves one page and is clamped to between 0 and the last page.
		if (m_page >= 1)
			m_page = std::max(0, std::min(getLastPage(), m_page - 1));
	}
	else if (label == labels.pageDown)
	{
		int32 const last = getLastPage();
		if (m_page < last)
			m_page = std::max(0, std::min(last, m_page + 1));
	}
	else
		return false;
	return true;
}

int32 RegionalLocationUiHelper::getPage() const
{
	return m_page;
}

uint32 RegionalLocationUiHelper::getSelectedRegion() const
{
	return m_selectedRegion;
}

// ======================================================================

int32 RegionalLocationUiHelper::getPageSize() const
{
	return m_staticData ? m_staticData->getDataInteger(GameSettings::DI_regionPageSize) : 0;
}

int32 RegionalLocationUiHelper::getLastPage() const
{
	return UiHelperLabels::getLastPage(SharedGameConfig::getRegions().size(), getPageSize());
}

CrcString const * RegionalLocationUiHelper::getSlot(int32 const slot) const
{
	std::vector<CrcString> const & regions = SharedGameConfig::getRegions();
	// Worked in 64 bits so that page times page size cannot overflow; page 2, size 6, slot 3 gives
	// position 15.
	int64 const position = static_cast<int64>(m_page) * getPageSize() + slot;
	return UiHelperLabels::isInList(position, regions.size()) ? &regions[static_cast<size_t>(position)] : nullptr;
}

int32 RegionalLocationUiHelper::getSelectedPosition() const
{
	std::vector<CrcString> const & regions = SharedGameConfig::getRegions();
	auto const found = std::find_if(regions.begin(), regions.end(), [this](CrcString const & region) { return region.getCrc() == m_selectedRegion; });
	// Returns -1 when the stored CRC matches no configured region.
	return found != regions.end() ? static_cast<int32>(found - regions.begin()) : -1;
}

void RegionalLocationUiHelper::select(int32 const slot)
{
	CrcString const * const region = getSlot(slot);
	// Empty region names cannot be selected, and the stored choice stays as it was.
	if (!region || region->isEmpty())
		return;
	m_selectedRegion = region->getCrc();
	if (Object * const player = m_session ? m_session->getPlayer().get() : nullptr)
		SetCharacterOptionEvent::fire(*player, CharacterOptionTable::getRegionalLocationOptionId(), m_selectedRegion, true, true);
}
