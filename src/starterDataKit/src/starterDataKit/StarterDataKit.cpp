#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileSaver.h"

#include <filesystem>

bool StarterDataKit::write(std::string const & directory, std::string & error)
{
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
	for (File const & file : getFiles())
	{
		std::error_code error;
		if (!std::filesystem::is_regular_file(directory + "/" + file.fileName, error))
			return file.fileName;
	}
	return std::string();
}
