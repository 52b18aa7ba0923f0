/*
 * Writes each seed to directory/name in order. It stops at the first open, short write or close
 * failure, and seeds already written stay on disk.
 */
#include "testSupport/FuzzSeeds.h"

#include <cstdio>

bool FuzzSeeds::write(std::string const & directory, std::vector<std::pair<std::string, std::string>> const & seeds, std::string & failedPath)
{
	for (std::pair<std::string, std::string> const & seed : seeds)
	{
		std::string const path = directory + "/" + seed.first;
		FILE * const file = fopen(path.c_str(), "wb");
		bool written = file && fwrite(seed.second.data(), 1, seed.second.size(), file) == seed.second.size();
		// Close is checked as well, since buffered bytes are flushed then and can fail there.
		if (file && fclose(file) != 0)
			written = false;
		if (!written)
		{
			failedPath = path;
			return false;
		}
	}
	return true;
}
