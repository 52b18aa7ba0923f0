#ifndef INCLUDED_ColorTable_H
#define INCLUDED_ColorTable_H

#include "shared/core/CrcString.h"
#include "shared/math/PackedArgb.h"

#include <vector>

// The named tint colours that themes and customizable meshes pick by name, read from
// "system/color_table.xml" whenever the InitializeChain runs:
//
//   FORM "COLT" > FORM "0000" > CHUNK "DATA" per row (string: name, uint32: 0xAARRGGBB)
//
// Rows keep their file order and two may share a name: lookups find the first. An unknown
// name answers the empty row, transparent black; only verifyColor warns about it.
class ColorTable
{
public:
	struct Entry
	{
		CrcString name;
		PackedArgb color;
	};

	static char const * const cms_fileName;

	// The loader and the remove step, both "ColorTable", on the InitializeChain and the ExitChain.
	static void install();
	// Reads the file; a missing file or an unknown version is fatal.
	static void load();

	static std::vector<Entry> const & getColors();
	static Entry const & findColor(CrcString const & name);
	// Warns "%s references unknown color '%s'" when the name is not in the table.
	static void verifyColor(CrcString const & name, CrcString const & referencedBy);

private:
	static void remove();
};

#endif
