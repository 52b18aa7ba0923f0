/*
 * Works out and creates the per-user data and cache directories. computeDirectory builds the path
 * from an XDG variable, or from $HOME plus a fall-back. makePrivate walks each slash of an
 * absolute path, creating missing parents, then gives the last directory mode 0700, or tightens it
 * when it already exists and this user owns it. resolve uses a non-empty override, otherwise the
 * environment, and any failure yields an empty string with a warning. checkOverride does the same
 * creation and then requires read, write and search access.
 */
#include "linux/UserDirectories.h"

#include "shared/core/ErrorReporter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace UserDirectoriesNamespace
{
	char const * const cms_applicationDirectory = "quillmarch";

	bool isAbsolute(char const * const path)
	{
		return path && path[0] == '/';
	}

	// What is there already at a directory's path, by its status.
	bool keepExisting(std::string const & path, struct stat const & status, bool const last)
	{
		if (!S_ISDIR(status.st_mode))
		{
			errno = ENOTDIR;
			return false;
		}
		// Only the final directory is tightened, and only when group or other bits are set and the
		// effective user owns it; parents such as /home keep their modes.
		if (last && (status.st_mode & 077) != 0 && status.st_uid == geteuid())
			return chmod(path.c_str(), 0700) == 0;
		return true;
	}

	// A directory of ours: made when missing, private when it exists. On failure errno says
	// why (ENOTDIR for something that is not a directory).
	bool makeOne(std::string const & path, bool last)
	{
		// mkdir is tried first, and the existing entry is inspected only when mkdir fails with
		// EEXIST.
		if (mkdir(path.c_str(), 0700) == 0)
			return true;
		if (errno != EEXIST)
			return false;
		struct stat status;
		if (stat(path.c_str(), &status) != 0)
			return false;
		return keepExisting(path, status, last);
	}

	// makePrivateDirectory, naming the directory on the way that failed.
	bool makePrivate(std::string const & path, std::string & failed)
	{
		failed = path;
		if (!isAbsolute(path.c_str()))
			return false;
		// A directory that is there already has every directory on its way: only it is checked.
		struct stat status;
		if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
			return keepExisting(path, status, true);
		// Starting the search at index 1 skips the root slash: for /a/b/c the loop makes /a and
		// /a/b, and /a/b/c is made after the loop. failed names each prefix in turn so the caller
		// can report the one that failed.
		for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
		{
			failed = path.substr(0, slash);
			if (!makeOne(failed, false))
				return false;
		}
		failed = path;
		return makeOne(path, true);
	}

	std::string resolveVariable(char const * const variable, char const * const homeFallback)
	{
		std::string const path = UserDirectories::computeDirectory(getenv(variable), getenv("HOME"), homeFallback);
		if (path.empty())
		{
			WARNING(true, ("UserDirectories: neither $%s nor $HOME is an absolute path; no such directory", variable));
			return path;
		}
		if (!UserDirectories::makePrivateDirectory(path))
		{
			WARNING(true, ("UserDirectories: cannot make the directory %s, error %d", path.c_str(), errno));
			return std::string();
		}
		return path;
	}
}

using namespace UserDirectoriesNamespace;

std::string UserDirectories::computeDirectory(char const * const xdgValue, char const * const home, char const * const homeFallback)
{
	// The XDG rule: a relative or empty value is ignored.
	std::string base;
	if (isAbsolute(xdgValue))
		base = xdgValue;
	else if (isAbsolute(home))
		base = std::string(home) + "/" + homeFallback;
	else
		return std::string();

	// Trailing slashes are stripped, and a base of / becomes empty: XDG_CACHE_HOME=/tmp/c/ gives
	// /tmp/c plus the application directory, and / gives just a slash and the application
	// directory.
	while (base.size() > 1 && base.back() == '/')
		base.pop_back();
	if (base == "/")
		base.clear();
	return base + "/" + cms_applicationDirectory;
}

bool UserDirectories::isDirectoryOfOurs(std::string const & directory)
{
	return isAbsolute(directory.c_str());
}

bool UserDirectories::makePrivateDirectory(std::string const & path)
{
	std::string failed;
	return makePrivate(path, failed);
}

bool UserDirectories::checkOverride(std::string const & path, std::string & reason)
{
	if (!isAbsolute(path.c_str()))
	{
		reason = "it is not an absolute path";
		return false;
	}
	std::string failed;
	if (!makePrivate(path, failed))
	{
		// errno is copied at once, before the string building can change it; ENOTDIR comes from
		// keepExisting when something other than a directory is in the way.
		int const error = errno;
		reason = error == ENOTDIR ? "'" + failed + "' is not a directory" : "'" + failed + "': " + strerror(error);
		return false;
	}
	// The device id, the marker and the notifications are written there.
	if (access(path.c_str(), R_OK | W_OK | X_OK) != 0)
	{
		reason = std::string("it cannot be written: ") + strerror(errno);
		return false;
	}
	return true;
}

std::string UserDirectories::getDocumentsDirectory()
{
	return resolveVariable("XDG_DATA_HOME", ".local/share");
}

std::string UserDirectories::getCachesDirectory()
{
	return resolveVariable("XDG_CACHE_HOME", ".cache");
}

UserDirectories::Directories UserDirectories::resolve(char const * const documentsOverride, char const * const cachesOverride)
{
	Directories directories;
	// An empty override string counts as none, so the environment is used.
	directories.documents = documentsOverride && *documentsOverride ? makeOverride(documentsOverride) : getDocumentsDirectory();
	directories.caches = cachesOverride && *cachesOverride ? makeOverride(cachesOverride) : getCachesDirectory();
	return directories;
}

std::string UserDirectories::makeOverride(std::string const & path)
{
	if (makePrivateDirectory(path))
		return path;
	WARNING(true, ("UserDirectories: %s is not a directory of ours (an absolute path that can be made private); no such directory", path.c_str()));
	return std::string();
}
