#ifndef INCLUDED_MissionTypeTable_H
#define INCLUDED_MissionTypeTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The mission types of "system/missiontype_table.xml": form "MTYP", version form "0000", one
// chunk "DATA" per type (type, name, verb, background). Rows keep file order; a repeated type
// adds a row and look-ups find the first. A missing file or an unknown version is fatal.
class MissionTypeTable
{
public:
	class MissionType
	{
	public:
		MissionType() = default;
		MissionType(CrcString const & type, CrcString const & name, CrcString const & verb, CrcString const & background);

		CrcString const & getType() const;
		CrcString const & getName() const;
		CrcString const & getVerb() const;
		CrcString const & getBackground() const;

	private:
		CrcString m_type;
		CrcString m_name;
		CrcString m_verb;
		CrcString m_background;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "MissionTypeTable", and the table's event context.
	static void install();

	// Appends the type of every row in order: the editor's choices.
	static void getTypes(std::vector<CrcString> & types);
	// The first row of the type; an empty row when none has it.
	static MissionType const & getMissionType(CrcString const & type);
	// Warns "'%s' specifies unknown mission type: '%s'" (referrer, type) when no row has the type.
	static void validate(CrcString const & type, CrcString const & referrer);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
