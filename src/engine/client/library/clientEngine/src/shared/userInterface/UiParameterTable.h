#ifndef INCLUDED_UiParameterTable_H
#define INCLUDED_UiParameterTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <vector>

class DataFileReadInterface;
class LocalEventContext;

// The labels the game answers, by parameter type, and the labels of the UI events, read from
// "system/uiparameter_table.xml" when the InitializeChain runs. Pages, controls and
// expressions validate their labels against these lists (through the domain table), and the
// editing records offer them as choices; answering a label never consults them.
//
// Each list is sorted by text (not in CrcString order) and holds every label once; any
// search of a list must use the text order.
//
// The table also owns the user interface's event context, on which the parameter interfaces
// raise their events and queries: it lives from the first use to the end of the program and
// survives the ExitChain.
class UiParameterTable
{
public:
	enum ParameterType
	{
		T_boolean,
		T_float,
		T_image,
		T_integer,
		T_interval,
		T_string,
		T_text,
		T_count
	};

	typedef std::vector<CrcString> Labels;

	static char const * const cms_fileName;

	// Builds the type names; puts the loader and the remove step, both "UiParameterTable", on
	// the InitializeChain and the ExitChain.
	static void install();
	// Reads the file; a missing file or an unknown version is fatal, a missing chunk a format error.
	static void load();
	// Reads the table from a reader at its form "UIPT", replacing the lists.
	static void read(DataFileReadInterface & reader);

	static LocalEventContext & getLocalEventContext();

	// Unknown names give T_text; the names match exactly, letter case included.
	static uint32 getTypeIndex(CrcString const & name);
	static CrcString const & getTypeName(uint32 typeIndex);
	static std::vector<CrcString> const & getTypeNames();

	// The labels of the type that the domain allows, in table order; the choices put an empty
	// label first.
	static Labels getLabels(uint32 typeIndex, CrcString const & domain);
	static Labels getLabelChoices(uint32 typeIndex, CrcString const & domain);
	static Labels getEvents(CrcString const & domain);
	static Labels getEventChoices(CrcString const & domain);
	// The label is in the type's list and the domain allows it: what getLabels would hold.
	static bool hasLabel(uint32 typeIndex, CrcString const & domain, CrcString const & label);

	// An empty domain allows nothing, "_all" everything; otherwise a global prefix or one of
	// the domain's own prefixes must begin the label.
	static bool isDomainAllowed(CrcString const & domain, CrcString const & label);
	// The label is not empty and ends in ":", "_" or "|".
	static bool takesSuffix(CrcString const & label);

private:
	static void remove();
};

#endif
