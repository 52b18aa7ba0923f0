#ifndef INCLUDED_AuthAccountFlagTable_H
#define INCLUDED_AuthAccountFlagTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <vector>

// The names of the account flags: the editor flags, sorted by text, and five service flags
// in file order. Read from "system/auth_account_flag_table.xml" when the InitializeChain
// runs; a missing file is fatal.
class AuthAccountFlagTable
{
public:
	static int const cms_numberOfServiceFlags = 5;

	static void install();

	// The CRCs of the first and second service flags, which the client tests accounts for.
	static uint32 getFirstServiceFlagId();
	static uint32 getSecondServiceFlagId();
	// Appends the editor flags in their sorted order, then the five service flags.
	static void getAllFlags(std::vector<CrcString> & flags);

private:
	static void load();
	static void remove();
};

#endif
