#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileSaver.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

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
	// Each file is looked up below the directory's own descriptor: the status calls walk only
	// the kit's part of each path, which is most of what a start-up's check costs.
	int const top = open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
	std::string missing;
	for (File const & file : getFiles())
	{
		struct stat status;
		std::error_code error;
		bool const present = top >= 0 ? fstatat(top, file.fileName, &status, 0) == 0 && S_ISREG(status.st_mode) : std::filesystem::is_regular_file(directory + "/" + file.fileName, error);
		if (!present)
		{
			missing = file.fileName;
			break;
		}
	}
	if (top >= 0)
		close(top);
	return missing;
}
