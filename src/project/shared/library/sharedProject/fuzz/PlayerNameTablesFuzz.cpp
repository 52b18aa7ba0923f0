// Reads any bytes as one of the player's name tables, through the chain the table is on, then
// asks every table everything it answers. The first byte chooses the file (modulo 5: teams,
// titles, subscription account flags, server-tracked events, zone flags), the rest is its
// content; no content leaves the file missing. Malformed input may raise the readers'
// exceptions or fatal reports, never touch memory it should not or grow without the bytes to
// show for it.
#include "shared/player/SubscriptionAccountFlagTable.h"
#include "shared/player/TeamTable.h"
#include "shared/player/TitleTable.h"
#include "shared/player/ZoneFlagTable.h"
#include "shared/player/serverTrackedEvent/ServerTrackedEventTable.h"

#include "TableFileFuzzing.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace PlayerNameTablesFuzzNamespace
{
	TableFileFuzzing::File const cs_files[] = {
		{TeamTable::cms_fileName, 0},
		{TitleTable::cms_fileName, -1},
		{SubscriptionAccountFlagTable::cms_fileName, -1},
		{ServerTrackedEventTable::cms_fileName, 1},
		{ZoneFlagTable::cms_fileName, 2},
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
		for (TeamTable::Team const & team : TeamTable::getTeams())
		{
			check(TeamTable::find(team.name).name == team.name, "a team is not found by its name");
			check(team.colorCode == TeamTable::makeColorCode(team.color), "a team's colour code is not its colour's");
		}
		check(TeamTable::find(CrcString("unlisted team")).colorCode.size() == 9, "the default team has no colour code");
		for (uint32 const id : {0u, 0xFFFFFFFFu, TitleTable::getGuildNameOptionId()})
		{
			CrcString const & name = TitleTable::getTitleName(id);
			check(name.isEmpty() || TitleTable::getTitle(name) == TitleTable::getTitleByCrc(id), "a title's id and name give two texts");
		}
		static_cast<void>(SubscriptionAccountFlagTable::getAccountFlags().size());
		ServerTrackedEventTable::validateEventName(ServerTrackedEventTable::getEventName(0), owner);
		ServerTrackedEventTable::validateEventName(CrcString("unlisted"), owner);
		for (CrcString const & flag : ZoneFlagTable::getZoneFlags())
			ZoneFlagTable::validateZoneFlag(owner, flag);
		ZoneFlagTable::validateZoneFlag(owner, ZoneFlagTable::getFirstName());
	}

	bool install()
	{
		FuzzDataKit::get();
		// Only the tables under test on the chains.
		InitializeChain::clear();
		ProjectInitializeChain::install();
		TeamTable::install();
		TitleTable::install();
		SubscriptionAccountFlagTable::install();
		ServerTrackedEventTable::install();
		ZoneFlagTable::install();
		return true;
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace PlayerNameTablesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	TableFileFuzzing::load(cs_files, data, size);

	askTables();
	return 0;
}
