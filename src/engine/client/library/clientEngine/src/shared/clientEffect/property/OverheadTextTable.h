#ifndef INCLUDED_OverheadTextTable_H
#define INCLUDED_OverheadTextTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"

#include <vector>

class EventContextOwner;

// Which kinds of overhead text are shown, and in which colour, read from
// "system/overheadtext_table.xml" whenever the InitializeChain runs:
//
//   FORM "OVET" > FORM "0000" > CHUNK "DATA", repeated (none is allowed): string kind name,
//   bool enabled, uint32 colour (0xAARRGGBB)
//
// Kinds travel as the CRC-32C of their names. A kind the table lacks finds the default row:
// no name, not enabled, transparent black. Its own event context hears
// "FileResourceChangedEvent" after each load.
class OverheadTextTable
{
public:
	struct OverheadTextType
	{
		CrcString name;
		bool enabled = false;
		PackedArgb color = PackedArgb(0u);
	};

	static char const * const cms_fileName;

	// The loader and the remove step, both "OverheadTextTable", on the InitializeChain and the
	// ExitChain.
	static void install();
	// Reads the file; a missing file or an unknown version is fatal.
	static void load();

	// The first row of the kind, else the default row.
	static OverheadTextType const & getType(uint32 kindId);
	static std::vector<OverheadTextType> const & getTypes();
	// Null before install and after removal.
	static EventContextOwner * getEventContextOwner();

private:
	static void remove();
};

#endif
