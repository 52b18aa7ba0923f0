#ifndef INCLUDED_UiDomainTable_H
#define INCLUDED_UiDomainTable_H

#include "shared/core/CrcString.h"

#include <string>
#include <vector>

class DataFileReadInterface;
class LocalEventContext;

// The user interface's domains, read from "system/uidomain_table.xml" when the
// InitializeChain runs. Every page names a domain; the domain lists the label prefixes that
// its pages may use, on top of seven global prefixes that every domain may use. The domain
// "_all" allows every label. Domains keep their file order, and two may share a name, in
// which case lookups find the first.
class UiDomainTable
{
public:
	struct Domain
	{
		CrcString name;
		std::vector<std::string> prefixes;
	};

	static char const * const cms_fileName;
	static char const * const cms_allDomainName;

	// Makes the table's event context and the global prefixes; puts the loader and the remove
	// step, both "UiDomainTable", on the InitializeChain and the ExitChain.
	static void install();
	// Reads the file; a missing file or an unknown version is fatal.
	static void load();
	// Reads the table from a reader at its form "UIDT", replacing the domains.
	static void read(DataFileReadInterface & reader);

	static std::vector<Domain> const & getDomains();
	static std::vector<std::string> const & getGlobalPrefixes();
	// The first domain of the name, or an empty one.
	static Domain const & findDomain(CrcString const & name);
	// Warns when no domain has the name.
	static void checkDomain(CrcString const & domain, CrcString const & resourceName);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void remove();
};

#endif
