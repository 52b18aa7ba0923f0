#include "shared/file/RegularFiles.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFilesNamespace
{
	// A directory holding at least this many of the names is listed instead of asked about
	// each of them: measured in a launch, a listing (three calls, no path walk per name)
	// costs about two and a half status calls of nested names.
	size_t const cms_filesWorthAListing = 3;

	struct Name
	{
		std::string_view directory;
		std::string_view name;
		size_t index;
	};

	// The names of one directory (sorted) that it lists as regular files are marked. Anything
	// else (not listed, a link, a listing that fails) is left to a status call.
	void markListedFiles(int const top, std::string const & directory, Name const * const begin, Name const * const end, std::vector<bool> & listed)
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
				for (Name const * file = std::lower_bound(begin, end, name, [](Name const & a, std::string_view const b) { return a.name < b; }); file != end && file->name == name; ++file)
					if (!listed[file->index])
					{
						listed[file->index] = true;
						--remaining;
					}
			}
		}
		close(descriptor);
	}

	void markListedFiles(int const top, std::vector<char const *> const & paths, std::vector<bool> & listed)
	{
		std::vector<Name> names;
		names.reserve(paths.size());
		for (size_t i = 0; i < paths.size(); ++i)
		{
			std::string_view const path(paths[i]);
			size_t const slash = path.rfind('/');
			names.push_back(slash == std::string_view::npos ? Name{std::string_view(), path, i} : Name{path.substr(0, slash), path.substr(slash + 1), i});
		}
		std::sort(names.begin(), names.end(), [](Name const & a, Name const & b) { return a.directory != b.directory ? a.directory < b.directory : a.name < b.name; });
		for (size_t first = 0, last = 0; first < names.size(); first = last)
		{
			while (last < names.size() && names[last].directory == names[first].directory)
				++last;
			if (last - first >= cms_filesWorthAListing)
				markListedFiles(top, std::string(names[first].directory), names.data() + first, names.data() + last, listed);
		}
	}
}

using namespace RegularFilesNamespace;

// The directories that hold many of the names are listed once; every other name is looked up
// below the directory's own descriptor, so that its status call walks only the names' part of
// the path. Status calls are most of what such a check costs.
size_t RegularFiles::findFirstMissing(std::string const & directory, std::vector<char const *> const & names)
{
	int const top = open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
	std::vector<bool> listed(names.size(), false);
	if (top >= 0)
		markListedFiles(top, names, listed);
	size_t missing = names.size();
	for (size_t i = 0; i < names.size(); ++i)
	{
		if (listed[i])
			continue;
		struct stat status;
		std::error_code error;
		bool const present = top >= 0 ? fstatat(top, names[i], &status, 0) == 0 && S_ISREG(status.st_mode) : std::filesystem::is_regular_file(directory + "/" + names[i], error);
		if (!present)
		{
			missing = i;
			break;
		}
	}
	if (top >= 0)
		close(top);
	return missing;
}
