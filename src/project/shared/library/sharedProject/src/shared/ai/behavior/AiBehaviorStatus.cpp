/*
 * Builds the five status names at install, in enum order, and hands them out by status value.
 */
#include "shared/ai/behavior/AiBehaviorStatus.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"

namespace AiBehaviorStatusNamespace
{
	char const * const cs_statusNames[AiBehaviorStatus::S_numberOfStatuses] = {"Invalid", "Running", "Failed", "Succeeded", "Inactive"};

	std::vector<CrcString> ms_statusNames;
}

using namespace AiBehaviorStatusNamespace;

void AiBehaviorStatus::install()
{
	ExitChain::add(remove, "AiBehaviorStatus");
	// Cleared first, so a second install does not double the list.
	ms_statusNames.clear();
	for (char const * const name : cs_statusNames)
		ms_statusNames.push_back(CrcString(name));
	bool anyEmpty = false;
	for (CrcString const & name : ms_statusNames)
		anyEmpty = anyEmpty || name.isEmpty();
	// Fatal if any name turned out empty.
	FATAL(anyEmpty, ("AiBehaviorStatus has one or more Status values that do not have a name set"));
}

void AiBehaviorStatus::remove()
{
	ms_statusNames.clear();
}

std::vector<CrcString> const & AiBehaviorStatus::getNames()
{
	return ms_statusNames;
}

CrcString const & AiBehaviorStatus::getName(int const status)
{
	// Any value outside 0 to 4 is fatal, and so is every value before install, when the list is
	// empty.
	FATAL(status < 0 || status >= static_cast<int>(ms_statusNames.size()), ("AiBehaviorStatus::getName: status %d out of range", status));
	return ms_statusNames[static_cast<size_t>(status)];
}
