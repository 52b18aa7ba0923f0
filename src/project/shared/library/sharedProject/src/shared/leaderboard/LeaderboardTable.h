#ifndef INCLUDED_LeaderboardTable_H
#define INCLUDED_LeaderboardTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <string>
#include <vector>

class LocalEventContext;

// The leaderboards the client offers, read from "system/leaderboard_table.xml" (form "LEAT";
// version form "0001" or "0002": a chunk "DATA" of the overall label, then one chunk "INFO"
// per leaderboard) at every run of the ProjectInitializeChain, in file order. A leaderboard's
// key names it on the wire by its CRC. A missing file or an unknown version is fatal.
class LeaderboardTable
{
public:
	struct Leaderboard
	{
		CrcString leaderboard;
		std::string category;
		std::string description;
		std::string header;
		// Version "0002" only; carried, not used by the client.
		int32 minimumCharacterLevel = 0;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "LeaderboardTable", and the table's event context.
	static void install();

	// The leaderboard's name while no class narrows it.
	static std::string const & getOverallLabel();
	static std::vector<Leaderboard> const & getLeaderboards();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
