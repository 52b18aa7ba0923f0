/*
 * Reads label tails as CRCs, indices and amounts, does the paging arithmetic for lists, and holds
 * the slow path of RowFamilies' CRC-keyed cache. RowFamilies::find checks the CRC's own place in
 * line; on a miss findElsewhere probes the next three places, and when the label is not there
 * remember classifies it once against the prefixes and whole labels and stores it.
 */
#include "shared/ui/UiHelperLabels.h"

#include "shared/core/GameSettings.h"

#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/core/StringUtilities.h"

#include <algorithm>
#include <limits>
#include <utility>

std::string_view UiHelperLabels::getTail(CrcString const & label, std::string_view const prefix)
{
	// A view into the label's own text; std::string_view::substr throws std::out_of_range when the
	// prefix is longer than the text.
	return std::string_view(label.getStdString()).substr(prefix.size());
}

uint32 UiHelperLabels::getTailCrc(CrcString const & label, std::string_view const prefix)
{
	std::string_view const tail = getTail(label, prefix);
	return Crc::calculate(tail.data(), static_cast<int>(tail.size()), 0);
}

bool UiHelperLabels::hasNameWithCrc(std::string_view names, char const separator, uint32 const crc)
{
	for (;;)
	{
		// Example: names "red,blue" with ',' checks "red", then "blue"; the last name runs to the
		// end, where find returns npos.
		size_t const end = names.find(separator);
		std::string_view const name = names.substr(0, end);
		if (Crc::calculate(name.data(), static_cast<int>(name.size()), 0) == crc)
			return true;
		if (end == std::string_view::npos)
			return false;
		names.remove_prefix(end + 1);
	}
}

int32 UiHelperLabels::getIndex(CrcString const & label, std::string_view const prefix)
{
	// The tail ends where the label's text ends, so it is terminated for the parser.
	std::string const & text = label.getStdString();
	// The start is clamped to the text's end, so a label shorter than the prefix reads as an empty
	// tail.
	return StringUtilities::toInt(text.c_str() + std::min(prefix.size(), text.size()));
}

bool UiHelperLabels::readIndex(CrcString const & label, std::string_view const prefix, int32 & index)
{
	if (!hasPrefix(label, prefix))
		return false;
	index = getIndex(label, prefix);
	return true;
}

bool UiHelperLabels::isPageRelative(GameSettings const * const settings)
{
	return settings && settings->isPageRelativeIndex();
}

int32 UiHelperLabels::toSelection(int64 const index)
{
	// Example: 3000000000 does not fit and becomes -1, the same value getListIndex gives for a row
	// outside the list.
	return index >= std::numeric_limits<int32>::min() && index <= std::numeric_limits<int32>::max() ? static_cast<int32>(index) : -1;
}

int32 UiHelperLabels::getLastPage(size_t const count, int32 const pageSize)
{
	// In 64 bits: neither the count nor the size can overflow the sum.
	if (pageSize <= 0)
		return 0;
	// Rounds up: 25 entries in pages of 10 make 3 pages, so the last is 2; 0 entries make 0 pages
	// and give 0. Capped at the largest int32.
	int64 const pages = (static_cast<int64>(count) + pageSize - 1) / pageSize;
	return pages <= 0 ? 0 : static_cast<int32>(std::min<int64>(pages - 1, std::numeric_limits<int32>::max()));
}

int32 UiHelperLabels::readAmount(std::string_view text)
{
	bool negative = false;
	if (!text.empty() && (text.front() == '+' || text.front() == '-'))
	{
		negative = text.front() == '-';
		text.remove_prefix(1);
	}
	// Past the limit the value stays there, however many digits follow.
	int64 const limit = negative ? -static_cast<int64>(std::numeric_limits<int32>::min()) : std::numeric_limits<int32>::max();
	int64 value = 0;
	for (char const c : text)
	{
		if (c < '0' || c > '9')
			break;
		value = std::min(limit, value * 10 + (c - '0'));
	}
	return static_cast<int32>(negative ? -value : value);
}

// ----------------------------------------------------------------------

UiHelperLabels::RowFamilies::RowFamilies(std::string_view const domain, std::vector<std::string_view> prefixes, std::vector<std::string_view> exactLabels) :
	m_domain(domain),
	m_prefixes(std::move(prefixes)),
	m_exactLabels(std::move(exactLabels)),
	m_slots(),
	m_longTexts()
{
}

char const * UiHelperLabels::RowFamilies::getLongText(Slot const & slot) const
{
	// The place's index is its offset in m_slots, the index remember stored the text under.
	return m_longTexts[static_cast<size_t>(&slot - m_slots.data())].data();
}

UiHelperLabels::RowFamilies::Slot const * UiHelperLabels::RowFamilies::findElsewhere(CrcString const & label)
{
	// The CRC's own place was checked by find; a place is probed only while the one before is
	// used, since an empty place means the label was never stored further on. Example: first 511
	// probes 512 to 514, within the 515 places.
	size_t const first = label.getCrc() % cms_slots;
	for (size_t probe = 1; probe < cms_probes && m_slots[first + probe - 1].used; ++probe)
		if (holds(m_slots[first + probe], label))
			return &m_slots[first + probe];
	return remember(label, first);
}

UiHelperLabels::RowFamilies::Slot const * UiHelperLabels::RowFamilies::remember(CrcString const & label, size_t const first)
{
	// Only the domain's labels are remembered: a host asks its helpers every label of its pages.
	static Slot const s_otherDomain;
	// Returned every time such a label is asked: its row has family and exact -1 and inDomain
	// false.
	if (!hasPrefix(label, m_domain))
		return &s_otherDomain;
	Row row;
	row.inDomain = true;
	// The first prefix that matches wins and its tail is the row; whole labels are tried only for
	// a label of no family.
	for (size_t family = 0; family < m_prefixes.size() && row.family < 0; ++family)
		if (readIndex(label, m_prefixes[family], row.row))
			row.family = static_cast<int>(family);
	for (size_t exact = 0; exact < m_exactLabels.size() && row.family < 0 && row.exact < 0; ++exact)
		if (label.getStdString() == m_exactLabels[exact])
			row.exact = static_cast<int>(exact);
	// The first empty place, else the last.
	size_t place = first;
	// Example: places 100 to 102 used and 103 free take 103; with all four used, 103 is
	// overwritten and the label it held is dropped.
	while (place + 1 < first + cms_probes && m_slots[place].used)
		++place;
	Slot & slot = m_slots[place];
	std::string const & text = label.getStdString();
	slot.used = true;
	slot.crc = label.getCrc();
	slot.size = static_cast<uint32>(text.size());
	slot.row = row.row;
	slot.family = static_cast<int16>(row.family);
	slot.exact = static_cast<int16>(row.exact);
	slot.inDomain = row.inDomain;
	// Longer texts go to m_longTexts, sized to the places on the first one; the inline text is
	// then left as it was, since holds picks its source by size.
	if (text.size() <= cms_inlineText)
		std::memcpy(slot.text, text.data(), text.size());
	else
	{
		if (m_longTexts.empty())
			m_longTexts.resize(m_slots.size());
		m_longTexts[place] = text;
	}
	return &slot;
}
