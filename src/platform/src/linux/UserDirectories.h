#ifndef INCLUDED_UserDirectories_H
#define INCLUDED_UserDirectories_H

#include <string>

// The Linux places of the phone's per-user directories: Documents (saved data) is
// $XDG_DATA_HOME/quillmarch and Caches (downloaded paks) is $XDG_CACHE_HOME/quillmarch,
// with the XDG defaults $HOME/.local/share and $HOME/.cache. Both are made with mode 0700.
// There is never a fall-back to the working directory: without a usable home the result is
// empty, and the file system then has no such directory.
class UserDirectories
{
public:
	// The directories as computed from the environment, made when missing; empty on failure.
	static std::string getDocumentsDirectory();
	static std::string getCachesDirectory();

	// The path alone: the variable's value when it is an absolute path, otherwise the home
	// directory joined with the fall-back, then "/quillmarch"; empty when neither is usable.
	static std::string computeDirectory(char const * xdgValue, char const * home, char const * homeFallback);

	// A directory of these (or of an override) is an absolute path; an empty or relative one
	// is none, and nothing is written or deleted relative to the working directory.
	static bool isDirectoryOfOurs(std::string const & directory);

	// Makes the directory and any missing parents with mode 0700, and takes group and other
	// access away from the last one when it already exists. False when it is not a directory.
	static bool makePrivateDirectory(std::string const & path);

	struct Directories
	{
		std::string documents;
		std::string caches;
	};

	// Both directories, which the platform services hand to the file system; an override
	// (from the command line) wins, made private as the XDG directories are.
	static Directories resolve(char const * documentsOverride, char const * cachesOverride);
	// The override as a private directory; empty when it cannot be one.
	static std::string makeOverride(std::string const & path);
	// What the program checks of an override before it starts: it is made a private
	// directory (as makeOverride does) and can be written; false with the reason.
	static bool checkOverride(std::string const & path, std::string & reason);
};

#endif
