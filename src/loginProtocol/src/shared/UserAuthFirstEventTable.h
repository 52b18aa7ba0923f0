#ifndef INCLUDED_UserAuthFirstEventTable_H
#define INCLUDED_UserAuthFirstEventTable_H

#include "shared/core/CrcString.h"

#include <vector>

// The first-login events and whether each is enabled, in file order. Read from
// "system/userauthfirstevent_table.xml" when the InitializeChain runs; a missing file warns
// and leaves the table empty. The client looks nothing up in it.
class UserAuthFirstEventTable
{
public:
	struct Event
	{
		CrcString name;
		bool enabled = false;
	};

	static void install();
	static std::vector<Event> const & getEvents();

private:
	static void load();
	static void remove();
};

#endif
