/*
 * Saves a whole file at once. The bytes go to a temporary file beside the target and reach the
 * disk, then the temporary file replaces the target by rename, so the target holds either its old
 * contents or all of the new ones.
 */
#include "shared/data/DataFileSaver.h"

#include "linux/PosixWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace DataFileSaverNamespace
{
	bool makeDirectories(std::string const & directory)
	{
		// Makes each prefix in turn; searching from index 1 skips a leading slash, so "/a/b" makes
		// "/a" and then "/a/b". An existing entry counts as made.
		for (size_t slash = directory.find('/', 1); ; slash = directory.find('/', slash + 1))
		{
			std::string const part = directory.substr(0, slash);
			if (!part.empty() && mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
				return false;
			if (slash == std::string::npos)
				return true;
		}
	}
}

using namespace DataFileSaverNamespace;

bool DataFileSaver::save(char const * const path, void const * const bytes, size_t const length, Access const access)
{
	std::string target(path ? path : "");
	for (char & character : target)
		if (character == '\\')
			character = '/';
	if (target.empty() || target.back() == '/')
		return false;

	size_t const slash = target.rfind('/');
	if (slash != std::string::npos && slash > 0 && !makeDirectories(target.substr(0, slash)))
		return false;

	std::string temporary = target + ".XXXXXX";
	// mkstemp fills in the XXXXXX and creates the file in the target's own folder, so the rename
	// stays within one file system.
	int const descriptor = mkstemp(temporary.data());
	if (descriptor < 0)
		return false;
	// A replaced file keeps its permissions, unless it is for the owner only.
	struct stat existing;
	mode_t mode = stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
	if (access == A_ownerOnly)
		mode = 0600;
	bool saved = PosixWrite::writeAll(descriptor, static_cast<char const *>(bytes), length) && fchmod(descriptor, mode) == 0 && fsync(descriptor) == 0;
	saved = close(descriptor) == 0 && saved;
	saved = saved && rename(temporary.c_str(), target.c_str()) == 0;
	if (!saved)
		unlink(temporary.c_str());
	return saved;
}
