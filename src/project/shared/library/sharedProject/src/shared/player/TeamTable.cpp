/*
 * Keeps the static list of teams read from the team table file and looks teams up by name. install
 * creates the event context and queues load on the ProjectInitializeChain and remove on the
 * ExitChain. load empties the list, refills it through readTeamVersion0000 and then fires the
 * file-changed event into the context so listeners can refresh. find scans linearly and falls back
 * to a static default Team, so its result is always a valid reference. References into the list
 * may not survive the next load.
 */
#include "shared/player/TeamTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/VersionedDataFile.h"

#include <memory>

namespace TeamTableNamespace
{
	Tag const cms_teamVersion0000 = makeTag("0000");

	// Default-constructed, so it carries the member defaults of Team; find returns it for every
	// unknown name.
	TeamTable::Team const cms_defaultTeam;

	std::vector<TeamTable::Team> ms_teams;
	std::unique_ptr<LocalEventContext> ms_teamEventContext;

	void readTeamVersion0000(DataFileReadInterface & reader, Tag)
	{
		reader.enterForm(cms_teamVersion0000);
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(makeTag("DATA"));
			TeamTable::Team & team = ms_teams.emplace_back();
			reader.readString(team.name);
			reader.readString(team.indicatorObjectTemplate);
			team.color = PackedArgb(reader.readUint32());
			// The code is derived once here, from the colour just read.
			team.colorCode = TeamTable::makeColorCode(team.color);
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

using namespace TeamTableNamespace;

char const * const TeamTable::cms_fileName = "system/team_table.xml";
char const * const TeamTable::cms_teamsLabel = "Teams";
char const * const TeamTable::cms_teamLabel = "Team";
char const * const TeamTable::cms_indicatorObjectTemplateLabel = "Indicator ObjectTemplate";
char const * const TeamTable::cms_colorLabel = "Color";

void TeamTable::install()
{
	ms_teamEventContext = std::make_unique<LocalEventContext>();
	ProjectInitializeChain::add(load, "TeamTable");
	ExitChain::add(remove, "TeamTable");
}

void TeamTable::remove()
{
	ms_teamEventContext.reset();
	ms_teams.clear();
}

void TeamTable::load()
{
	// Emptied first so a later run of the chain replaces the teams instead of appending to them.
	ms_teams.clear();
	VersionedDataFile::load(cms_fileName, false, true, makeTag("TEAT"), {cms_teamVersion0000}, &readTeamVersion0000);

	// Skipped when remove has already reset the context.
	if (ms_teamEventContext)
		FileResource::getChangedEvent().fire(*ms_teamEventContext);
}

std::vector<TeamTable::Team> const & TeamTable::getTeams()
{
	return ms_teams;
}

TeamTable::Team const & TeamTable::find(CrcString const & teamName)
{
	for (Team const & team : ms_teams)
		if (team.name == teamName)
			return team;
	return cms_defaultTeam;
}

std::string TeamTable::makeColorCode(PackedArgb const & color)
{
	return color.getColorCode();
}

LocalEventContext * TeamTable::getLocalEventContext()
{
	return ms_teamEventContext.get();
}
