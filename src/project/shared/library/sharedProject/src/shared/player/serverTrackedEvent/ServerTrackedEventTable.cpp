#include "shared/player/serverTrackedEvent/ServerTrackedEventTable.h"

namespace ServerTrackedEventTableNamespace
{
	ServerTrackedEventTable::Implementation const * ms_implementation = nullptr;
}

using namespace ServerTrackedEventTableNamespace;

ServerTrackedEventTable::Implementation::~Implementation() = default;

void ServerTrackedEventTable::install(Implementation const * const implementation)
{
	ms_implementation = implementation;
}

CrcString ServerTrackedEventTable::getEventName(uint32 const eventCrc)
{
	return ms_implementation ? ms_implementation->getEventName(eventCrc) : CrcString();
}
