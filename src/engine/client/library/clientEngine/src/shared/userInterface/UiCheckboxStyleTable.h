#ifndef INCLUDED_UiCheckboxStyleTable_H
#define INCLUDED_UiCheckboxStyleTable_H

#include "shared/core/CrcString.h"

#include <memory>
#include <vector>

class DataFileReadInterface;
class UiCheckboxStyle;

// The named checkbox styles, read from "system/uicheckboxstyle_table.xml" (form "UCST") whenever the
// InitializeChain runs, in file order. A name that is not there answers the default style:
// Empty images and no names.
class UiCheckboxStyleTable
{
public:
	static char const * const cms_fileName;

	// The loader and the remove step, both "UiCheckboxStyleTable", on the InitializeChain and the
	// ExitChain. Install right after the text styles.
	static void install();
	static void load();
	// Reads the table from a reader at its form "UCST", replacing the records.
	static void read(DataFileReadInterface & reader);

	// An empty name first (the inline style), then every record's name in file order.
	static std::vector<CrcString> const & getStyleNames();
	// The first record of that name, else the default style.
	static std::shared_ptr<UiCheckboxStyle const> const & findStyle(CrcString const & name);

private:
	static void remove();
};

#endif
