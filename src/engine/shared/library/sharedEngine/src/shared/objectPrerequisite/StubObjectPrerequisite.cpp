/*
 * Gives the stub prerequisite install and remove entry points; install only queues an empty remove
 * on the exit chain.
 */
#include "shared/objectPrerequisite/StubObjectPrerequisite.h"

#include "shared/core/CallChain.h"

void StubObjectPrerequisite::install()
{
	ExitChain::add(remove, "StubObjectPrerequisite");
}

void StubObjectPrerequisite::remove()
{
}
