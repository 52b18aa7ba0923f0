// Reads any bytes as one of the ability tables, through the chain the table is on, then asks
// each table everything it answers. The first byte chooses the file (modulo 2: the effect
// categories, the timers), the rest is its content; no content leaves the file missing.
// Malformed input may raise the readers' exceptions or fatal reports, never touch memory it
// should not or grow without the bytes to show for it.
#include "shared/ability/AbilityEffectCategoryTable.h"
#include "shared/ability/AbilityTimerTable.h"

#include "TableFileFuzzing.h"

#include "shared/core/CrcString.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace AbilityTablesFuzzNamespace
{
	TableFileFuzzing::File const cs_files[] = {
		{AbilityEffectCategoryTable::cms_fileName, -1},
		{AbilityTimerTable::cms_fileName, 0},
	};

	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	void askTables()
	{
		CrcString const owner("fuzz/%s%n");
		std::vector<CrcString> const & categories = AbilityEffectCategoryTable::getCategories();
		check(std::is_sorted(categories.begin(), categories.end(), CrcStringTextLess()), "the categories are not sorted by text");
		for (CrcString const & category : categories)
			AbilityEffectCategoryTable::validate(category, owner);
		AbilityEffectCategoryTable::validate(CrcString("unlisted"), owner);

		std::vector<CrcString> const & timers = AbilityTimerTable::getTimerNames();
		check(timers.empty() || timers.front() == AbilityTimerTable::getUniqueTimerName(), "the timers do not begin with <unique>");
		for (CrcString const & timer : timers)
			AbilityTimerTable::validateTimer(timer, owner);
		AbilityTimerTable::validateTimer(CrcString("unlisted"), owner);
	}

	bool install()
	{
		FuzzDataKit::get();
		// Only the tables under test on the chains.
		InitializeChain::clear();
		ProjectInitializeChain::install();
		AbilityEffectCategoryTable::install();
		AbilityTimerTable::install();
		return true;
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace AbilityTablesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	TableFileFuzzing::load(cs_files, data, size);

	askTables();
	return 0;
}
