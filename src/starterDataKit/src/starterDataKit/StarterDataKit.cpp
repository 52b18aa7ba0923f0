#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileSaver.h"

bool StarterDataKit::write(std::string const & directory, std::string & error)
{
	for (File const & file : getFiles())
	{
		std::string const path = directory + "/" + file.fileName;
		std::string const contents = file.contents();
		if (!DataFileSaver::save(path.c_str(), contents.data(), contents.size()))
		{
			error = "cannot write " + path;
			return false;
		}
	}
	return true;
}
