#ifndef INCLUDED_FileSystem_H
#define INCLUDED_FileSystem_H

#include "shared/core/CrcString.h"

#include <memory>
#include <string>

class File;
class LocalEventContext;

// Finds a file by name and hands back its whole contents as a MemoryFile. The order: the
// optional cache, the working directory, the configured search locations (directories and
// pak archives, "searchPath%d" and "searchPak%d" of "SharedEngine/FileSystem", higher numbers
// first), then the Caches and the Documents directories. Fires "FileSystemAccessedEvent"
// (the name) at the start of every open and exists.
class FileSystem
{
public:
	static void install(bool option);
	static void remove();
	static bool isInstalled();

	// The platform's per-user directories; set once at launch, before the install.
	static void setUserDirectories(char const * documents, char const * caches);
	static std::string const & getDocumentsDirectory();
	static std::string const & getCachesDirectory();

	// Rebuilds the search locations from the configuration (also after a patch download).
	static void readSearchLocations();

	static std::shared_ptr<File> open(CrcString const & name, bool allowFailure = false, bool warnOnFailure = true, bool searchLocations = true);
	static std::shared_ptr<File> open(char const * name, bool allowFailure = false, bool warnOnFailure = true, bool searchLocations = true);
	static bool exists(CrcString const & name, bool searchLocations = true);
	static bool findFileNameByCrc(uint32 nameCrc, std::string const & extension, CrcString & name);
	static CrcString makeRelativeName(CrcString const & name);
	static int32 getNumberOfSearchPaths();
	static LocalEventContext & getEventContext();

	// Names that come from outside (a pak's string table, a server, a downloaded list) must
	// stay inside the location they are looked up in: true for a relative name without a
	// ".." segment ("\" counts as a separator too).
	static bool isContainedName(char const * name);
	// The same test with the warning "FileSystem: refusing the file name '%s' from %s: ...".
	static bool validateExternalName(char const * name, char const * origin);
};

#endif
