/*
 * Stores the code version, then calls install on four tables in a fixed order. The stored value is
 * read back through getCodeVersion.
 */
#include "shared/SetupLoginProtocol.h"

#include "shared/AccountRewardTable.h"
#include "shared/AuthAccountFlagTable.h"
#include "shared/GameTable.h"
#include "shared/UserAuthFirstEventTable.h"

namespace SetupLoginProtocolNamespace
{
	// Stays 0 until install stores the caller's value.
	int32 ms_codeVersion = 0;
}

void SetupLoginProtocol::install(Data const & data)
{
	SetupLoginProtocolNamespace::ms_codeVersion = data.codeVersion;
	AuthAccountFlagTable::install();
	GameTable::install();
	AccountRewardTable::install();
	UserAuthFirstEventTable::install();
}

int32 SetupLoginProtocol::getCodeVersion()
{
	return SetupLoginProtocolNamespace::ms_codeVersion;
}
