#ifndef INCLUDED_UiHelperLabels_H
#define INCLUDED_UiHelperLabels_H

#include "shared/core/Types.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class CrcString;
class GameSettings;

// How helpers read label families. A family is a prefix ending in "_" or ":" that a list row or
// a bound argument completes; whole labels are compared as CrcStrings built once per file.
// An indexed tail reads as a decimal integer (an optional sign, then digits up to the first
// other character; no digits read 0, as the engine's fast parser does, wrapping on overflow).
// A paged list's row becomes an absolute index in 64 bits, so that no page or size from data
// can overflow it, and an index outside the list answers nothing.
namespace UiHelperLabels
{
	// True when the two texts are equal. Remembered labels are checked against the label asked
	// on every ask; this compares them in words, inline, rather than through a call.
	inline bool isSameText(std::string const & a, std::string const & b)
	{
		size_t const size = a.size();
		if (size != b.size())
			return false;
		char const * const x = a.data();
		char const * const y = b.data();
		size_t at = 0;
		for (; at + sizeof(uint64) <= size; at += sizeof(uint64))
		{
			uint64 left;
			uint64 right;
			std::memcpy(&left, x + at, sizeof(left));
			std::memcpy(&right, y + at, sizeof(right));
			if (left != right)
				return false;
		}
		for (; at < size; ++at)
			if (x[at] != y[at])
				return false;
		return true;
	}

	// True when the label's text begins with the prefix.
	bool hasPrefix(CrcString const & label, std::string_view prefix);

	// The text after the prefix; the label must begin with it.
	std::string_view getTail(CrcString const & label, std::string_view prefix);

	// The CRC-32C of the text after the prefix (0 for an empty tail); the label must begin
	// with the prefix.
	uint32 getTailCrc(CrcString const & label, std::string_view prefix);

	// True when one of the names, split at the separator, has the CRC-32C given.
	bool hasNameWithCrc(std::string_view names, char separator, uint32 crc);

	// The tail after the prefix read as an index; the label must begin with the prefix.
	int32 getIndex(CrcString const & label, std::string_view prefix);

	// The prefix test and the index in one: false, and the index untouched, for another label.
	bool readIndex(CrcString const & label, std::string_view prefix, int32 & index);

	// The absolute index of a row of a paged list: page × page size + row when the game's
	// paging switch is on, the row itself when it is off or no settings exist.
	int64 getAbsoluteIndex(GameSettings const * settings, int32 page, int32 pageSize, int32 row);

	// The absolute index when it names one of count entries, else -1.
	int32 getListIndex(GameSettings const * settings, int32 page, int32 pageSize, int32 row, size_t count);

	// True when index names one of count entries.
	bool isInList(int64 index, size_t count);

	// The last page of count entries in pages of that size: 0 for no entries and for a size
	// that is not positive (the size is data).
	int32 getLastPage(size_t count, int32 pageSize);

	// An amount the player typed, read as an index is (an optional sign, then digits up to the
	// first other character; none read 0) but held at the 32-bit limits instead of wrapping.
	int32 readAmount(std::string_view text);

	// The families of a domain whose tail is a row, told apart by their prefixes, and optionally
	// the domain's whole labels. Each label of the domain is remembered under its CRC (and
	// checked against its text) with its family and row or its whole label, so that the labels a
	// page asks every frame are read once; a fixed number of labels are remembered, two places a
	// CRC, the newest taking the second place when both are held.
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

		Row find(CrcString const & label);

	private:
		struct Slot
		{
			bool used = false;
			uint32 crc = 0;
			std::string text;
			Row row;
		};

		static size_t const cms_slots = 256;

		std::string_view const m_domain;
		std::vector<std::string_view> const m_prefixes;
		std::vector<std::string_view> const m_exactLabels;
		std::array<Slot, cms_slots> m_slots;
	};
}

#endif
