/*
 * Turns the count a kind supplies into a comparison result, and warns in validation when a kind
 * that has a warning text is given a negative right-hand value.
 */
#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"

#include <algorithm>
#include <limits>

bool CounterObjectPrerequisite::isSatisfied(Object const & object) const
{
	return compare(getValue(object));
}

void CounterObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	char const * const warning = getNegativeValueWarning();
	// With owner "a" and rhs -2 the message reads "a: -2 " followed by the kind's text; a null
	// text suppresses it for any rhs.
	WARNING(warning && getRhs() < 0, ("%s: %d %s", ownerName.getString(), getRhs(), warning));
}

int32 CounterObjectPrerequisite::addCounts(int32 const first, int32 const second)
{
	// The counts come from the zone server: a sum past the range stays at its end.
	int64 const sum = static_cast<int64>(first) + second;
	return static_cast<int32>(std::clamp<int64>(sum, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
}

char const * CounterObjectPrerequisite::getNegativeValueWarning() const
{
	return nullptr;
}
