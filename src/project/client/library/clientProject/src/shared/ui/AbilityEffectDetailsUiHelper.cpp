/*
 * Feeds the status screen's page of lasting effects: the page asks for labels through the get
 * methods and sends clicks to processUiEvent. activate resets to the first page, and alter
 * rebuilds m_entries every frame from the player's current effects, keeping only persistent ones.
 * What each effect template yields, its item path's CRC and its icon, is worked out once and
 * cached in m_templates by the template's address, and item templates are cached by that CRC. Row
 * labels carry a row number on the page, which getIndex turns into an index in m_entries. Removal
 * sends a request to the zone server rather than editing the list.
 */
#include "shared/ui/AbilityEffectDetailsUiHelper.h"

#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/AbilityMessages.h"

#include "shared/core/Crc.h"
#include "shared/file/FileSystem.h"
#include "shared/icon/Icon.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <charconv>
#include <string_view>

char const * const AbilityEffectDetailsUiHelper::cms_pageName = "abilityeffectdetails";

namespace AbilityEffectDetailsUiHelperNamespace
{
	// Built once, on first use, by effectLabels, so each label's CRC is worked out once.
	struct EffectLabels
	{
		CrcString const canPageUp{"status|abilityEffectDetailsCanPageUp"};
		CrcString const canPageDown{"status|abilityEffectDetailsCanPageDown"};
		CrcString const count{"status|abilityEffectDetailsCount"};
		CrcString const index{"status|abilityEffectDetailsIndex"};
		CrcString const pageCurrent{"status|abilityEffectDetailsPageCurrent"};
		CrcString const pageTotal{"status|abilityEffectDetailsPageTotal"};
		CrcString const pageUp{"status|AbilityEffectDetailsPageUp"};
		CrcString const pageDown{"status|AbilityEffectDetailsPageDown"};
		CrcString const removeSelected{"status|AbilityEffectRemoveSelected"};
		CrcString const pageName{AbilityEffectDetailsUiHelper::cms_pageName};
	};

	EffectLabels const & effectLabels()
	{
		static EffectLabels const s_labels;
		return s_labels;
	}

	// The row families the page asks every frame, read once per label.
	enum EffectRowFamily
	{
		EF_available,
		EF_ratio,
		EF_icon,
		EF_name,
		EF_description,
		EF_duration
	};

	// A prefix's position in this list is its EffectRowFamily value, so the list and the enum must
	// keep the same order.
	UiHelperLabels::RowFamilies & effectRowFamilies()
	{
		static UiHelperLabels::RowFamilies s_families("status|abilityEffectDetails", {"status|abilityEffectDetailsItemAvailable_", "status|abilityEffectDetailsItemRemainingRatio_", "status|abilityEffectDetailsItemIcon_", "status|abilityEffectDetailsItemName_", "status|abilityEffectDetailsItemDescription_", "status|abilityEffectDetailsItemDuration_"});
		return s_families;
	}

	// Prefixes whose tail is a row number, read only by processUiEvent.
	std::string_view const cs_effectRemove = "status|AbilityEffectRemove_";
	std::string_view const cs_effectSelect = "status|SelectAbilityEffectDetails_";

	// The empty text shown as the name and description of an effect with no item template;
	// getString hands out its address, so it must outlive the call.
	std::string const cs_noEffectText;

	// One part of the time: the count, the unit, and "s" unless the count is 1, then a blank.
	// Written without a format string: the page writes every effect's time every frame.
	void appendTimePart(std::string & text, int32 const count, std::string_view const unit)
	{
		char digits[16];
		// Sixteen characters hold any int32, whose longest form (a minus sign and ten digits) is
		// eleven.
		std::to_chars_result const written = std::to_chars(digits, digits + sizeof(digits), count);
		text.append(digits, written.ptr);
		text += ' ';
		text.append(unit);
		if (count != 1)
			text += 's';
		text += ' ';
	}
}

using namespace AbilityEffectDetailsUiHelperNamespace;

// Returns a copy; the overload below fills a caller's string so its storage is reused.
std::string AbilityEffectDetailsUiHelper::formatRemainingTime(float const seconds)
{
	std::string text;
	formatRemainingTime(seconds, text);
	return text;
}

void AbilityEffectDetailsUiHelper::formatRemainingTime(float const seconds, std::string & text)
{
	// Truncated toward zero; beyond what 32 bits hold (or not a number) the limits stand.
	int32 s = 0;
	// NaN and negative times fail both tests and stay 0.
	if (seconds >= 2147483647.0f)
		s = 2147483647;
	else if (seconds > 0.0f)
		s = static_cast<int32>(seconds);
	text.clear();
	// For example, 90061.5 seconds becomes 90061: 1 day leaves 3661, 1 hour leaves 61, 1 minute
	// leaves 1, giving "1 day 1 hour 1 minute 1 second ".
	if (s >= 86400)
	{
		appendTimePart(text, s / 86400, "day");
		s %= 86400;
	}
	if (s >= 3600)
	{
		appendTimePart(text, s / 3600, "hour");
		s %= 3600;
	}
	if (s >= 60)
	{
		appendTimePart(text, s / 60, "minute");
		s %= 60;
	}
	// Seconds are always written, so a zero time reads "0 seconds ".
	appendTimePart(text, s, "second");
}

bool AbilityEffectDetailsUiHelper::getItemPath(std::string const & effectFileName, std::string & path)
{
	// A shorter name has no extension to replace: cutting three would reach before its start.
	if (effectFileName.size() < 3)
		return false;
	// For example, "haste.eff" becomes "item/haste.itm": its last three characters are cut and
	// "itm" takes their place.
	path = "item/" + effectFileName.substr(0, effectFileName.size() - 3) + "itm";
	return true;
}

// The window is not kept; the page starts at 0 with no selection (-1).
AbilityEffectDetailsUiHelper::AbilityEffectDetailsUiHelper(UiParameterInterface & /*window*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_entries(),
	m_page(0),
	m_selected(-1),
	m_itemTemplates(),
	m_icons(),
	m_templates(),
	m_effects()
{
}

AbilityEffectDetailsUiHelper::~AbilityEffectDetailsUiHelper() = default;

bool AbilityEffectDetailsUiHelper::getBoolean(CrcString const & label, bool & out)
{
	UiHelperLabels::RowFamilies::Row const row = effectRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	EffectLabels const & labels = effectLabels();
	// A row is available when its absolute index on the current page falls inside the list.
	if (row.family == EF_available)
		out = getIndex(row.row) < static_cast<int64>(m_entries.size());
	else if (label == labels.canPageUp)
		out = m_page > 0;
	else if (label == labels.canPageDown)
		out = m_page < getLastPage();
	else
		return false;
	return true;
}

bool AbilityEffectDetailsUiHelper::getFloat(CrcString const & label, float & out)
{
	UiHelperLabels::RowFamilies::Row const row = effectRowFamilies().find(label);
	if (row.family != EF_ratio)
		return false;
	// A row outside the list still answers true, with out left as it was.
	if (Entry const * const entry = getEntry(row.row))
		out = entry->remainingRatio;
	return true;
}

bool AbilityEffectDetailsUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = effectRowFamilies().find(label);
	if (row.family != EF_icon)
		return false;
	if (Entry const * const entry = getEntry(row.row))
		out = entry->icon ? entry->icon->getImage() : nullptr;
	return true;
}

bool AbilityEffectDetailsUiHelper::getInteger(CrcString const & label, int32 & out)
{
	UiHelperLabels::RowFamilies::Row const row = effectRowFamilies().find(label);
	// Only labels of the domain that belong to no row family are answered here.
	if (!row.inDomain || row.family >= 0)
		return false;
	EffectLabels const & labels = effectLabels();
	if (label == labels.count)
		out = static_cast<int32>(m_entries.size());
	else if (label == labels.index)
		out = m_selected;
	else if (label == labels.pageCurrent)
		out = m_page + 1;
	else if (label == labels.pageTotal)
		out = std::max(getLastPage() + 1, 1);
	else
		return false;
	return true;
}

bool AbilityEffectDetailsUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = effectRowFamilies().find(label);
	if (row.family != EF_name && row.family != EF_description && row.family != EF_duration)
		return false;
	Entry const * const entry = getEntry(row.row);
	// An empty row answers true with out left as it was.
	if (!entry)
		return true;
	if (row.family == EF_duration)
		out = &entry->remainingTime;
	else if (ItemTemplate const * const item = getItemTemplate(*entry))
		out = row.family == EF_name ? &item->getName() : &item->getDescription();
	else
		out = &cs_noEffectText;
	return true;
}

bool AbilityEffectDetailsUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	EffectLabels const & labels = effectLabels();
	int32 row = 0;
	// remove gets the row's absolute index and ignores rows outside the list.
	if (UiHelperLabels::readIndex(label, cs_effectRemove, row))
		remove(getIndex(row));
	else if (UiHelperLabels::readIndex(label, cs_effectSelect, row))
	{
		// The selection is an entry's index; one beyond 32 bits selects nothing.
		int64 const index = getIndex(row);
		// A row on a far page can give an index beyond int32; it clears the selection instead of
		// wrapping.
		m_selected = index >= INT32_MIN && index <= INT32_MAX ? static_cast<int32>(index) : -1;
	}
	else if (label == labels.pageUp)
	{
		if (m_page > 0)
			m_page = std::max(0, std::min(getLastPage(), m_page - 1));
	}
	else if (label == labels.pageDown)
	{
		int32 const last = getLastPage();
		if (m_page < last)
			m_page = std::min(last, m_page + 1);
	}
	else if (label == labels.removeSelected)
		remove(m_selected);
	else
		return false;
	return true;
}

void AbilityEffectDetailsUiHelper::activate(CrcString const & name, std::shared_ptr<UiPage> const & /*first*/, std::shared_ptr<UiPage> const & /*second*/, UiParameterInterface & /*owner*/)
{
	if (name != effectLabels().pageName)
		return;
	// Opening the page returns to its first page and fills the list at once, before the first
	// frame's alter.
	m_page = 0;
	rebuild();
}

void AbilityEffectDetailsUiHelper::alter(float /*elapsedTime*/)
{
	// Rebuilt every frame so remaining times and ratios count down.
	rebuild();
}

std::vector<AbilityEffectDetailsUiHelper::Entry> const & AbilityEffectDetailsUiHelper::getEntries() const
{
	return m_entries;
}

int32 AbilityEffectDetailsUiHelper::getPage() const
{
	return m_page;
}

int32 AbilityEffectDetailsUiHelper::getSelected() const
{
	return m_selected;
}

// ======================================================================

void AbilityEffectDetailsUiHelper::rebuild()
{
	// Every frame: the entries' texts keep their storage, and what a template gives (its item
	// path's CRC and its icon) is worked out once per template.
	size_t count = 0;
	// With no session or player, or when the query fails, count stays 0 and the list is emptied
	// below.
	Object * const player = m_session ? m_session->getPlayer().get() : nullptr;
	m_effects.clear();
	if (player && GetAbilityEffectsQuery::ask(*player, m_effects, false))
		for (std::shared_ptr<AbilityEffect> const & effect : m_effects)
		{
			// Effects with no template, or that are not persistent, are left off the page.
			std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate = effect ? effect->getTemplate() : nullptr;
			if (!effectTemplate || !effectTemplate->isPersistent())
				continue;
			TemplateEntry const & derived = getTemplateEntry(effectTemplate);
			// Entries are reused in place and appended only when the list grows, so their strings
			// keep their storage from frame to frame.
			if (count == m_entries.size())
				m_entries.emplace_back();
			Entry & entry = m_entries[count++];
			entry.hasItemTemplate = derived.hasItemTemplate;
			entry.itemTemplateCrc = derived.itemTemplateCrc;
			entry.icon = derived.icon;
			entry.effectTemplateName = effectTemplate->getName();
			float const duration = effectTemplate->getDuration();
			// An effect with no positive duration shows ratio 0 and "0 seconds "; with duration 60
			// and 15 left, it shows 0.25 and "15 seconds ".
			float const remaining = duration > 0.0f ? effect->getRemainingTime() : 0.0f;
			entry.remainingRatio = duration > 0.0f ? remaining / duration : 0.0f;
			formatRemainingTime(remaining, entry.remainingTime);
		}
	// Drops entries beyond this frame's count.
	m_entries.resize(count);
	// The effects are not held past the frame's rebuild.
	m_effects.clear();
}

AbilityEffectDetailsUiHelper::TemplateEntry const & AbilityEffectDetailsUiHelper::getTemplateEntry(std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate)
{
	// operator[] inserts an empty TemplateEntry for a new template; a null effectTemplate marks
	// one not yet worked out.
	TemplateEntry & derived = m_templates[effectTemplate.get()];
	if (derived.effectTemplate)
		return derived;
	// Held, so that no other template takes its address while it is a key.
	derived.effectTemplate = effectTemplate;
	std::string path;
	// A name too short for an item path leaves hasItemTemplate false, and getItemTemplate then
	// answers null.
	if (getItemPath(effectTemplate->getName().getStdString(), path))
	{
		derived.hasItemTemplate = true;
		derived.itemTemplateCrc = Crc::calculate(path.c_str());
	}
	// The icon is fetched through the icon cache once per template, not once per frame.
	derived.icon = m_icons.fetch(effectTemplate->getIcon());
	return derived;
}

int32 AbilityEffectDetailsUiHelper::getPageSize() const
{
	// Without settings the page size is 0.
	return m_staticData ? m_staticData->getDataInteger(GameSettings::DI_abilityEffectPageSize) : 0;
}

int32 AbilityEffectDetailsUiHelper::getLastPage() const
{
	return UiHelperLabels::getLastPage(m_entries.size(), getPageSize());
}

int64 AbilityEffectDetailsUiHelper::getIndex(int32 const row) const
{
	return UiHelperLabels::getAbsoluteIndex(m_staticData.get(), m_page, getPageSize(), row);
}

AbilityEffectDetailsUiHelper::Entry const * AbilityEffectDetailsUiHelper::getEntry(int32 const row) const
{
	int64 const index = getIndex(row);
	// Null for any index outside the list, including the negative ones getIndex may give.
	return UiHelperLabels::isInList(index, m_entries.size()) ? &m_entries[static_cast<size_t>(index)] : nullptr;
}

ItemTemplate const * AbilityEffectDetailsUiHelper::getItemTemplate(Entry const & entry)
{
	if (!entry.hasItemTemplate)
		return nullptr;
	// Keyed by the item path's CRC; only templates that were found are stored.
	auto const cached = m_itemTemplates.find(entry.itemTemplateCrc);
	if (cached != m_itemTemplates.end())
		return cached->second.get();
	// A template the file system does not hold is asked for again next time.
	CrcString fileName;
	if (!FileSystem::findFileNameByCrc(entry.itemTemplateCrc, "itm", fileName))
		return nullptr;
	std::shared_ptr<ItemTemplate const> const item = ItemTemplateList::fetch(fileName);
	m_itemTemplates[entry.itemTemplateCrc] = item;
	return item.get();
}

void AbilityEffectDetailsUiHelper::remove(int64 const index)
{
	// Entries exist only after rebuild found a session, so an index inside the list means
	// m_session is set.
	if (!UiHelperLabels::isInList(index, m_entries.size()))
		return;
	Object * const player = m_session->getPlayer().get();
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	if (!player || !connection)
		return;
	// Only a request is sent; the entry leaves the list once a later rebuild no longer finds the
	// effect on the player.
	connection->send(RemoveAbilityEffectMessage(static_cast<uint32>(player->getNetworkId()), m_entries[static_cast<size_t>(index)].effectTemplateName));
}
