/*
 * Writes the kit's files into a directory and checks a directory for them; both walk getFiles() in
 * its order.
 */
#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileSaver.h"
#include "shared/file/RegularFiles.h"

#include <vector>

bool StarterDataKit::write(std::string const & directory, std::string & error)
{
	// The loop stops at the first failure, so files earlier in the list stay written and later
	// ones are never tried.
	for (File const & file : getFiles())
	{
		std::string const path = directory + "/" + file.fileName;
		std::string const contents = file.contents();
		// Every file holds something; an empty one is a copy whose source could not be read.
		if (contents.empty())
		{
			error = "no contents for " + path + " (a file copied from an installed package?)";
			return false;
		}
		if (!DataFileSaver::save(path.c_str(), contents.data(), contents.size()))
		{
			error = "cannot write " + path;
			return false;
		}
	}
	return true;
}

std::string StarterDataKit::findMissingFile(std::string const & directory)
{
	std::vector<File> const & files = getFiles();
	std::vector<char const *> names;
	names.reserve(files.size());
	for (File const & file : files)
		names.push_back(file.fileName);
	// An index at or past the end, such as 300 for a list of 300 names, means nothing is missing,
	// and the empty string is returned.
	size_t const missing = RegularFiles::findFirstMissing(directory, names);
	return missing < names.size() ? names[missing] : std::string();
}
