/*
 * Builds an event-name table whose layout depends on the version string. "0001" gets a version
 * form holding a "DATA" chunk and a "DEPR" chunk; any other version gets a single chunk tagged
 * with the version itself. Deprecated names are written only for "0001".
 */
#include "testSupport/EventNameTableBuilder.h"

DataFileBuilder makeEventNameTableFile(std::string const & form, std::string const & version, std::vector<std::string> const & names, std::vector<std::string> const & deprecated)
{
	DataFileBuilder tree;
	tree.form(form);
	if (version == "0001")
		tree.form("0001").chunk("DATA");
	else
		tree.chunk(version);
	for (std::string const & name : names)
		tree.str(name, "name");
	// Closes the names chunk in both layouts.
	tree.end();
	if (version == "0001")
	{
		tree.chunk("DEPR");
		for (std::string const & name : deprecated)
			tree.str(name, "name");
		tree.end().end();
	}
	// Closes the outer form. end() returns the builder by reference, and it is copied into the
	// returned value.
	return tree.end();
}
