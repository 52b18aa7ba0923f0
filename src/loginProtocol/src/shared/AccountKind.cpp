/*
 * Names each account kind by index; an out-of-range index gets the empty text rather than a read
 * past the table.
 */
#include "shared/AccountKind.h"

namespace AccountKindNamespace
{
	char const * const cms_names[AccountKind::AK_numberOfKinds] = {"qel", "facebook", "google", "trial"};
}

char const * AccountKind::getAccountKindName(uint32 const index)
{
	return index < AK_numberOfKinds ? AccountKindNamespace::cms_names[index] : "";
}
