#ifndef INCLUDED_FuzzProjectChain_H
#define INCLUDED_FuzzProjectChain_H

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/Exception.h"

#include "testSupport/ThrowingErrorHandler.h"

// Runs every entry of the game's chain in order, as the loading window does; an entry that
// refuses its file (an exception or a fatal report) does not keep the later ones from running.
inline void runProjectInitializeChainRefusingNothing()
{
	for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
	{
		try
		{
			ProjectInitializeChain::runEntry(index);
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}
}

#endif
