#ifndef INCLUDED_StatisticTable_H
#define INCLUDED_StatisticTable_H

#include <string>
#include <string_view>

class CrcString;
class LocalEventContext;

// The twelve statistics of a character, in the index order of every StatisticData: their
// names in data files, formulas and editor fields, their short display names and whether they
// are percentages. Names and percentage marks are built in; the display names and the prefix
// of base statistics ("Base ") may be replaced by "system/statistic_table.xml", read at every
// run of the ProjectInitializeChain over the current texts:
//
//   FORM "STAT" > CHUNK "0001": base prefix, then pairs of statistic name and display name
//               > CHUNK "0000": pairs of statistic name and display name
//
// A name the table does not hold and an unknown version are fatal; a file that cannot be read
// whole changes nothing.
class StatisticTable
{
public:
	struct Entry
	{
		std::string name;
		std::string displayName;
		bool percentage;
	};

	static constexpr int cms_numberOfStatistics = 12;
	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the removal on the ExitChain, both
	// "StatisticTable", and the table's event context.
	static void install();
	// Gives the display names and the prefix their built-in texts again.
	static void remove();
	static void load();

	// Fatal outside 0..11.
	static Entry const & getEntry(int index);
	static std::string const & getName(int index);
	static std::string const & getDisplayName(int index);
	static bool isPercentage(int index);
	static std::string const & getBaseDisplayNamePrefix();
	// The index of the name, matched exactly; fatal "%s: unknown statistic %s" (the file
	// name, the name) when no entry has it.
	static int getStatisticIndex(std::string const & name, CrcString const & fileName);
	// The index of the longest name the text begins with, and that name's length; -1 when the
	// text begins with none.
	static int findStatisticAtStart(std::string_view text, size_t & length);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();
};

#endif
