#ifndef INCLUDED_ProjectChainTestKit_H
#define INCLUDED_ProjectChainTestKit_H

#include "shared/core/ProjectInitializeChain.h"

// Runs every entry of the game's chain in order, as the loading window does after a login.
inline void runProjectInitializeChain()
{
	for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
		ProjectInitializeChain::runEntry(index);
}

#endif
