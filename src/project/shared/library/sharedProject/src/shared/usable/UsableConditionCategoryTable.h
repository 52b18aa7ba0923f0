#ifndef INCLUDED_UsableConditionCategoryTable_H
#define INCLUDED_UsableConditionCategoryTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <string>

class LocalEventContext;

// The categories of the ways usable objects are used, read from
// "system/usable_condition_category_table.xml" at every run of the ProjectInitializeChain:
//
//   FORM "UCCT" > FORM "0000" > CHUNK "DATA" per category {label, duration (float, seconds),
//     description}
//
// Categories are found by the CRC of their labels; of two with one label the first read stays.
// A missing file or any other version is fatal.
class UsableConditionCategoryTable
{
public:
	static char const * const cms_fileName;
	// The value names under which the file is written.
	static char const * const cms_categoriesLabel;
	static char const * const cms_categoryLabel;
	static char const * const cms_durationLabel;
	static char const * const cms_descriptionLabel;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "UsableConditionCategoryTable", and the table's event context.
	static void install();
	// Reads the file again; the categories read before are gone whatever the file holds.
	static void load();

	// 0.0 for a label no category has.
	static float getDuration(uint32 labelCrc);
	// Empty for a label no category has.
	static std::string const & getDescription(uint32 labelCrc);
	// Warns "'%s' specifies unknown usable condition category label: '%s'" (owner, label) when
	// no category has the label.
	static void validateLabel(CrcString const & ownerName, CrcString const & label);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void remove();
};

#endif
