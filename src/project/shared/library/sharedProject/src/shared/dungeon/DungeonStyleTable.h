#ifndef INCLUDED_DungeonStyleTable_H
#define INCLUDED_DungeonStyleTable_H

#include "shared/core/CrcString.h"

#include <memory>
#include <vector>

class LocalEventContext;

// The dungeon styles of "system/dungeonstyle_table.xml": form "DGST", version form "0001",
// one form "STYL" per style (chunk "DATA": name, grid size; then the chunks "PT1 ", "PT2A",
// "PT2B", "PT3 " and "PT4 ", each holding the object templates usable as pieces of that
// type). A dungeon template names its style; its editing form offers the style names. A
// missing file or an unknown version is fatal; a file that fails part-way leaves the
// previous styles.
class DungeonStyleTable
{
public:
	struct Style
	{
		CrcString name;
		// Piece types 1, 2a, 2b, 3 and 4, in that order.
		std::vector<CrcString> pieces[5];
		float gridSize = 16.0f;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "DungeonStyleTable", and the table's event context.
	static void install();

	// One name per style read, repeats included: the first read stays first, the rest are
	// sorted by text.
	static std::vector<CrcString> const & getStyleNames();
	// The last style read of that name; null when none has it.
	static std::shared_ptr<Style const> findStyle(CrcString const & name);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
