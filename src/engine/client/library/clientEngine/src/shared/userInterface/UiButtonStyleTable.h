#ifndef INCLUDED_UiButtonStyleTable_H
#define INCLUDED_UiButtonStyleTable_H

#include "shared/core/CrcString.h"

#include <memory>
#include <vector>

class DataFileReadInterface;
class UiButtonStyle;

// The named button styles, read from "system/uibuttonstyle_table.xml" (form "UBST") whenever the
// InitializeChain runs, in file order. A name that is not there answers the default style:
// Empty images and no names.
class UiButtonStyleTable
{
public:
	static char const * const cms_fileName;

	// The loader and the remove step, both "UiButtonStyleTable", on the InitializeChain and the
	// ExitChain. Install right after the text styles.
	static void install();
	static void load();
	// Reads the table from a reader at its form "UBST", replacing the records.
	static void read(DataFileReadInterface & reader);

	// An empty name first (the inline style), then every record's name in file order.
	static std::vector<CrcString> const & getStyleNames();
	// The first record of that name, else the default style.
	static std::shared_ptr<UiButtonStyle const> const & findStyle(CrcString const & name);

private:
	static void remove();
};

#endif
