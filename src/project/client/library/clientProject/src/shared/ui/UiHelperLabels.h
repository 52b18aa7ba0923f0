#ifndef INCLUDED_UiHelperLabels_H
#define INCLUDED_UiHelperLabels_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class GameSettings;

// How helpers read label families. A family is a prefix ending in "_" or ":" that a list row or
// a bound argument completes; whole labels are compared as CrcStrings built once per file.
// An indexed tail reads as a decimal integer (an optional sign, then digits up to the first
// other character; no digits read 0, as the engine's fast parser does, wrapping on overflow).
// A paged list's row becomes an absolute index in 64 bits, so that no page or size from data
// can overflow it, and an index outside the list answers nothing.
namespace UiHelperLabels
{
	// True when the label's text begins with the prefix. In line: every helper asks it of
	// every label its host passes on, and the prefixes are mostly constants of known length.
	inline bool hasPrefix(CrcString const & label, std::string_view const prefix)
	{
		std::string const & text = label.getStdString();
		return text.size() >= prefix.size() && std::memcmp(text.data(), prefix.data(), prefix.size()) == 0;
	}

	// The text after the prefix; the label must begin with it.
	std::string_view getTail(CrcString const & label, std::string_view prefix);

	// The CRC-32C of the text after the prefix (0 for an empty tail); the label must begin
	// with the prefix.
	uint32 getTailCrc(CrcString const & label, std::string_view prefix);

	// One word of a text, read unaligned.
	inline uint64_t wordAt(char const * const text)
	{
		uint64_t word = 0;
		std::memcpy(&word, text, sizeof(word));
		return word;
	}

	// The bits in which the words at that offset of the two texts differ.
	inline uint64_t wordDifference(char const * const left, char const * const right, size_t const offset)
	{
		return wordAt(left + offset) ^ wordAt(right + offset);
	}

	// Whether the two texts of that length are the same, compared a word at a time in line: a page's labels
	// are a few dozen characters, checked once each whenever they are asked. Up to 32 characters
	// the words are fixed (the last ones overlapping the ones before), so that labels of
	// different lengths take the same branches.
	[[gnu::always_inline]] inline bool isSameBytes(char const * const left, char const * const right, size_t const size)
	{
		if (size < sizeof(uint64_t))
			return std::memcmp(left, right, size) == 0;
		if (size <= 2 * sizeof(uint64_t))
			return (wordDifference(left, right, 0) | wordDifference(left, right, size - 8)) == 0;
		// Blocks of four words, then the last four, which may overlap the block before them.
		uint64_t difference = 0;
		for (size_t offset = 0; offset + 32 < size && difference == 0; offset += 32)
			difference = wordDifference(left, right, offset) | wordDifference(left, right, offset + 8) | wordDifference(left, right, offset + 16) | wordDifference(left, right, offset + 24);
		size_t const last = size < 32 ? 0 : size - 32;
		size_t const end = size - 8;
		return (difference | wordDifference(left, right, last) | wordDifference(left, right, std::min(last + 8, end)) | wordDifference(left, right, std::min(last + 16, end)) | wordDifference(left, right, end)) == 0;
	}

	// The same for two strings of any length.
	inline bool isSameText(std::string const & a, std::string const & b)
	{
		return a.size() == b.size() && isSameBytes(a.data(), b.data(), a.size());
	}

	// Whether the label is that whole label: its CRC, then its text.
	inline bool isLabel(CrcString const & label, CrcString const & whole)
	{
		return label.getCrc() == whole.getCrc() && isSameText(label.getStdString(), whole.getStdString());
	}

	// True when one of the names, split at the separator, has the CRC-32C given.
	bool hasNameWithCrc(std::string_view names, char separator, uint32 crc);

	// The tail after the prefix read as an index; the label must begin with the prefix.
	int32 getIndex(CrcString const & label, std::string_view prefix);

	// The prefix test and the index in one: false, and the index untouched, for another label.
	bool readIndex(CrcString const & label, std::string_view prefix, int32 & index);

	// Whether the game's paging switch is on (false without settings).
	bool isPageRelative(GameSettings const * settings);

	// The absolute index of a row of a paged list: page × page size + row when the game's
	// paging switch is on, the row itself when it is off or no settings exist. In line, with
	// the two below: the rows of a page ask them for every label.
	inline int64 getAbsoluteIndex(GameSettings const * const settings, int32 const page, int32 const pageSize, int32 const row)
	{
		if (isPageRelative(settings))
			return static_cast<int64>(page) * pageSize + row;
		return row;
	}

	// An absolute index held as a selection: itself when it fits 32 bits, else -1.
	int32 toSelection(int64 index);

	// True when index names one of count entries.
	inline bool isInList(int64 const index, size_t const count)
	{
		return index >= 0 && static_cast<uint64>(index) < count;
	}

	// The absolute index when it names one of count entries, else -1.
	inline int32 getListIndex(GameSettings const * const settings, int32 const page, int32 const pageSize, int32 const row, size_t const count)
	{
		int64 const index = getAbsoluteIndex(settings, page, pageSize, row);
		return isInList(index, count) ? static_cast<int32>(index) : -1;
	}

	// The last page of count entries in pages of that size: 0 for no entries and for a size
	// that is not positive (the size is data).
	int32 getLastPage(size_t count, int32 pageSize);

	// An amount the player typed, read as an index is (an optional sign, then digits up to the
	// first other character; none read 0) but held at the 32-bit limits instead of wrapping.
	int32 readAmount(std::string_view text);

	// The families of a domain whose tail is a row, told apart by their prefixes, and optionally
	// the domain's whole labels. Each label of the domain is remembered under its CRC (and
	// checked against its text) with its family and row or its whole label, so that the labels a
	// page asks every frame are read once; a fixed number of labels are remembered, four places
	// in a row from the CRC's own, the newest taking the last place when all are held. Places are
	// never emptied, so an empty one ends the search.
	class RowFamilies
	{
	public:
		struct Row
		{
			// The family's place among the prefixes; -1 for a label of none of them.
			int family = -1;
			// The place among the whole labels of a label of no family; -1 for none of them.
			int exact = -1;
			int32 row = 0;
			// False for a label of another domain.
			bool inDomain = false;
		};

		RowFamilies(std::string_view domain, std::vector<std::string_view> prefixes, std::vector<std::string_view> exactLabels = {});

		// A label in its CRC's own place, as most are, is found in line (forced: every label of a
		// page asks it every frame, and a call costs as much as the look-up); others out of line.
		// Both end in a place, whose row is read once, so that no row is carried in registers.
		[[gnu::always_inline]] Row find(CrcString const & label)
		{
			Slot const * slot = &m_slots[label.getCrc() % cms_slots];
			if (!holds(*slot, label)) [[unlikely]]
				slot = findElsewhere(label);
			return slot->getRow();
		}

	private:
		static size_t const cms_slots = 512;
		static size_t const cms_probes = 4;
		static size_t const cms_inlineText = 110;

		// A place holds its label's text itself when it fits (a page's labels mostly do), so
		// that the check reads no other memory than the label's; a longer text is kept in
		// m_longTexts under the place's index. The row is held packed, so that a label of up
		// to 46 characters is checked within the place's first cache line.
		struct alignas(64) Slot
		{
			uint32 crc = 0;
			uint32 size = 0;
			int32 row = 0;
			int16 family = -1;
			int16 exact = -1;
			bool inDomain = false;
			bool used = false;
			char text[cms_inlineText] = {};

			Row getRow() const
			{
				return Row{family, exact, row, inDomain};
			}
		};
		static_assert(sizeof(Slot) == 128, "a place is two cache lines");

		[[gnu::always_inline]] bool holds(Slot const & slot, CrcString const & label) const
		{
			std::string const & text = label.getStdString();
			return slot.used && slot.crc == label.getCrc() && slot.size == text.size() && isSameBytes(slot.size <= cms_inlineText ? slot.text : getLongText(slot), text.data(), text.size());
		}

		char const * getLongText(Slot const & slot) const;
		// The label's place; for a label of another domain, which is not remembered, an empty one.
		Slot const * findElsewhere(CrcString const & label);
		Slot const * remember(CrcString const & label, size_t first);

		std::string_view const m_domain;
		std::vector<std::string_view> const m_prefixes;
		std::vector<std::string_view> const m_exactLabels;
		// The places past the last let a search run on without wrapping; held in place, so that
		// a look-up reads no pointer to them first.
		std::array<Slot, cms_slots + cms_probes - 1> m_slots;
		std::vector<std::string> m_longTexts;
	};
}

#endif
