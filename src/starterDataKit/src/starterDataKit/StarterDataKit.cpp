#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileSaver.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace StarterDataKitNamespace
{
	// A directory holding at least this many of the kit's files is listed instead of asked
	// about each of them: a listing costs about three system calls, a file one.
	size_t const cms_filesWorthAListing = 5;

	struct KitName
	{
		std::string_view directory;
		std::string_view name;
		size_t index;
	};

	// The files of one directory that it lists as regular files are marked; the names, of
	// that directory, are sorted. Anything else (not listed, a link, a listing that fails) is
	// left to a status call.
	void markListedFiles(int const top, std::string const & directory, KitName const * const begin, KitName const * const end, std::vector<bool> & listed)
	{
		int const descriptor = openat(top, directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
		if (descriptor < 0)
			return;
		size_t remaining = static_cast<size_t>(end - begin);
		alignas(dirent64) char buffer[16384];
		while (remaining > 0)
		{
			ssize_t const length = getdents64(descriptor, buffer, sizeof(buffer));
			if (length <= 0)
				break;
			for (ssize_t offset = 0; offset < length;)
			{
				dirent64 const * const entry = reinterpret_cast<dirent64 const *>(buffer + offset);
				if (entry->d_reclen == 0)
					break;
				offset += entry->d_reclen;
				if (entry->d_type != DT_REG)
					continue;
				std::string_view const name(entry->d_name);
				for (KitName const * file = std::lower_bound(begin, end, name, [](KitName const & a, std::string_view const b) { return a.name < b; }); file != end && file->name == name; ++file)
					if (!listed[file->index])
					{
						listed[file->index] = true;
						--remaining;
					}
			}
		}
		close(descriptor);
	}

	void markListedFiles(int const top, std::vector<StarterDataKit::File> const & files, std::vector<bool> & listed)
	{
		std::vector<KitName> names;
		names.reserve(files.size());
		for (size_t i = 0; i < files.size(); ++i)
		{
			std::string_view const path(files[i].fileName);
			size_t const slash = path.rfind('/');
			names.push_back(slash == std::string_view::npos ? KitName{std::string_view(), path, i} : KitName{path.substr(0, slash), path.substr(slash + 1), i});
		}
		std::sort(names.begin(), names.end(), [](KitName const & a, KitName const & b) { return a.directory != b.directory ? a.directory < b.directory : a.name < b.name; });
		for (size_t first = 0, last = 0; first < names.size(); first = last)
		{
			while (last < names.size() && names[last].directory == names[first].directory)
				++last;
			if (last - first >= cms_filesWorthAListing)
				markListedFiles(top, std::string(names[first].directory), names.data() + first, names.data() + last, listed);
		}
	}
}

using namespace StarterDataKitNamespace;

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
	// The directories that hold many of the files are listed once; every other file is looked
	// up below the directory's own descriptor, so that its status call walks only the kit's
	// part of the path. Status calls are most of what a start-up's check costs.
	int const top = open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
	std::vector<File> const & files = getFiles();
	std::vector<bool> listed(files.size(), false);
	if (top >= 0)
		markListedFiles(top, files, listed);
	std::string missing;
	for (size_t i = 0; i < files.size(); ++i)
	{
		if (listed[i])
			continue;
		struct stat status;
		std::error_code error;
		bool const present = top >= 0 ? fstatat(top, files[i].fileName, &status, 0) == 0 && S_ISREG(status.st_mode) : std::filesystem::is_regular_file(directory + "/" + files[i].fileName, error);
		if (!present)
		{
			missing = files[i].fileName;
			break;
		}
	}
	if (top >= 0)
		close(top);
	return missing;
}
