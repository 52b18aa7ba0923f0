#ifndef INCLUDED_TableFileFuzzing_H
#define INCLUDED_TableFileFuzzing_H

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/Exception.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstddef>
#include <cstdint>
#include <string>

// What the fuzz targets over the game's tables share: the first byte of an input chooses one
// table's file, the rest is its content (no content leaves the file missing), and the file is
// read through the chain the table is on.
namespace TableFileFuzzing
{
	struct File
	{
		char const * name;
		// The entry of the ProjectInitializeChain; -1 for the tables of the engine's chain.
		int projectChainEntry;
	};

	// Writes the input into the chosen file and reads it, catching the readers' exceptions and
	// fatal reports. The engine's chain runs whole, so its file is put back as the starter kit
	// has it afterwards: each input leaves the other tables' files as they were.
	template <size_t COUNT>
	void load(File const (&files)[COUNT], uint8_t const * const data, size_t const size)
	{
		File const & file = files[data[0] % COUNT];
		TestDataKit & kit = FuzzDataKit::get();
		if (size == 1)
			kit.removeFile(file.name);
		else
			kit.writeFile(file.name, std::string(reinterpret_cast<char const *>(data + 1), size - 1));

		try
		{
			if (file.projectChainEntry >= 0)
				ProjectInitializeChain::runEntry(file.projectChainEntry);
			else
				InitializeChain::run();
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
		if (file.projectChainEntry < 0)
			FuzzDataKit::restoreStarterFile(file.name);
	}
}

#endif
