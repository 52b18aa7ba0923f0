#ifndef INCLUDED_AiBehaviorStatus_H
#define INCLUDED_AiBehaviorStatus_H

#include "shared/core/CrcString.h"

#include <vector>

// The names of a behaviour's five status values, by value: 0 "Invalid", 1 "Running",
// 2 "Failed", 3 "Succeeded", 4 "Inactive". Prerequisites name statuses by them.
class AiBehaviorStatus
{
public:
	enum Status
	{
		S_invalid,
		S_running,
		S_failed,
		S_succeeded,
		S_inactive,
		S_numberOfStatuses
	};

	// Puts remove on the ExitChain under "AiBehaviorStatus".
	static void install();
	static void remove();

	// Empty before install.
	static std::vector<CrcString> const & getNames();
	// Callers pass a value from 0 to 4.
	static CrcString const & getName(int status);
};

#endif
