#ifndef INCLUDED_TeamTable_H
#define INCLUDED_TeamTable_H

#include "shared/core/CrcString.h"
#include "shared/math/PackedArgb.h"

#include <string>
#include <vector>

class LocalEventContext;

// The teams the game knows, read from "system/team_table.xml" (form "TEAT", version form
// "0000": one chunk "DATA" per team {name, indicator object template, colour 0xAARRGGBB}) at
// every run of the ProjectInitializeChain, in file order. Each team has the object template of
// the marker hung on its members and a colour, also kept as the text-colour code "{#rrggbb}".
// A name the table lacks gets the default team, so a lookup always answers. A missing file
// or an unknown version is fatal.
class TeamTable
{
public:
	struct Team
	{
		CrcString name;
		// Empty for no marker.
		CrcString indicatorObjectTemplate;
		PackedArgb color = PackedArgb(0x37FFFFFFu);
		// Made from the colour, never read.
		std::string colorCode = "{#ffffff}";
	};

	static char const * const cms_fileName;
	// The labels of the table's editing form, which name its values.
	static char const * const cms_teamsLabel;
	static char const * const cms_teamLabel;
	static char const * const cms_indicatorObjectTemplateLabel;
	static char const * const cms_colorLabel;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "TeamTable", and the table's event context.
	static void install();

	// In file order.
	static std::vector<Team> const & getTeams();
	// The first team of that name (equal CRC and text), else the default team: no name, no
	// marker, white at alpha 0x37.
	static Team const & find(CrcString const & teamName);
	// "{#rrggbb}" of the colour's red, green and blue; alpha is dropped.
	static std::string makeColorCode(PackedArgb const & color);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
