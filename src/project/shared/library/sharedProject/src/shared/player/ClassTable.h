#ifndef INCLUDED_ClassTable_H
#define INCLUDED_ClassTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The character classes of the game by name, each hidden or not, read from
// "system/class_table.xml" (form "CLAS"; version chunk "0000" of names, or "0001" of name and
// hidden mark pairs) at every run of the ProjectInitializeChain, in file order. Classes are
// matched by the CRC of their names. A missing file or an unknown version is fatal.
class ClassTable
{
public:
	struct Row
	{
		CrcString name;
		bool hidden = false;
	};

	static char const * const cms_fileName;
	// The labels of the table's editor: the list, a row's name and its mark.
	static char const * const cms_classesLabel;
	static char const * const cms_classLabel;
	static char const * const cms_hiddenLabel;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "ClassTable", and the table's event context.
	static void install();

	// In file order, the hidden classes only when asked.
	static std::vector<CrcString> getClassNames(bool includeHidden);
	// The name of the first row of that CRC; the shared empty name when none has it.
	static CrcString const & findClass(uint32 crc);
	// Warns "'%s' specifies unknown class '%s'" (owner, class) when no row has the class's CRC.
	static void verifyClass(CrcString const & className, CrcString const & owner);
	// The mark of the first row of that CRC; a class the table lacks counts as hidden.
	static bool isHidden(CrcString const & className);

	// In file order.
	static std::vector<Row> const & getRows();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
