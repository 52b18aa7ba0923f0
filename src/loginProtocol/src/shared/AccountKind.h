#ifndef INCLUDED_AccountKind_H
#define INCLUDED_AccountKind_H

#include "shared/core/Types.h"

// The kinds of account a player signs in with. The index is the account type the client
// saves and sends in its credentials.
class AccountKind
{
public:
	enum Index
	{
		AK_own = 0,
		AK_facebook = 1,
		AK_google = 2,
		AK_trial = 3,
		AK_numberOfKinds = 4
	};

	// "qel", "facebook", "google" or "trial"; the empty text for any other index.
	static char const * getAccountKindName(uint32 index);
};

#endif
