/*
 * Resolves engine file names to in-memory copies of whole files, keeping its state in namespace
 * globals shared by every static call. install points the configuration reader at open, reloads
 * the configuration, builds the search locations from it, registers the debug flags and may create
 * the weak cache; remove undoes this from the exit chain. open goes through the cache, the working
 * directory, each search location in priority order and then the user directories, reading any hit
 * whole into a MemoryFile. exists and findFileNameByCrc walk the locations in their own ways, and
 * open and exists both refuse names with a ".." segment.
 */
#include "shared/file/FileSystem.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/core/Os.h"
#include "shared/event/Event.h"
#include "shared/file/MemoryFile.h"
#include "shared/file/PakArchive.h"
#include "shared/file/PathFileSource.h"
#include "shared/file/ReadableFile.h"
#include "shared/file/StdioFile.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace FileSystemNamespace
{
	char const * const cms_fileSystemSection = "SharedEngine/FileSystem";
	// Priorities run from this number down to 0, so at most 101 keys of each kind are read.
	int const cms_highestSearchPriority = 100;
	// Joined paths use a 512-byte buffer.
	size_t const cms_maximumPathLength = 511;

	// A place that files are looked up in: a directory or a pak archive.
	class SearchLocation
	{
	public:
		// These values must match PakArchive's, as checked below, because a pak location hands its
		// archive's flags back unchanged.
		enum Flags
		{
			F_found = 0x1,
			F_removed = 0x100
		};

		struct OpenResult
		{
			std::shared_ptr<File> file;
			// True when the location marks the name as removed, which makes open stop walking the
			// locations.
			bool removed = false;
		};

		virtual ~SearchLocation() = default;
		virtual OpenResult open(CrcString const & name) = 0;
		virtual uint32 exists(CrcString const & name) = 0;
		virtual uint32 getFileNameForCrc(uint32 nameCrc, CrcString & name) = 0;
		virtual char const * getName() const = 0;
	};

	static_assert(static_cast<uint32>(SearchLocation::F_found) == static_cast<uint32>(PakArchive::F_found), "pak flags differ");
	static_assert(static_cast<uint32>(SearchLocation::F_removed) == static_cast<uint32>(PakArchive::F_removed), "pak flags differ");

	class PathSearchLocation : public SearchLocation
	{
	public:
		explicit PathSearchLocation(char const * path);

		OpenResult open(CrcString const & name) override;
		uint32 exists(CrcString const & name) override;
		uint32 getFileNameForCrc(uint32 nameCrc, CrcString & name) override;
		char const * getName() const override;

	private:
		std::string m_path;
		// Listed at the first look-up by checksum: walking the tree costs a start-up that
		// never asks for one.
		std::once_flag m_listed;
		std::unordered_map<uint32, CrcString> m_names;
	};

	class PakSearchLocation : public SearchLocation
	{
	public:
		explicit PakSearchLocation(char const * path);

		OpenResult open(CrcString const & name) override;
		uint32 exists(CrcString const & name) override;
		uint32 getFileNameForCrc(uint32 nameCrc, CrcString & name) override;
		char const * getName() const override;

	private:
		std::string m_path;
		std::unique_ptr<PakArchive> m_archive;
	};

	bool ms_fileSystemInstalled = false;
	std::string ms_documentsDirectory;
	std::string ms_cachesDirectory;
	// Holds directory search paths only, in search order. Paks are not listed here, so
	// makeRelativeName and getNumberOfSearchPaths see only directories.
	std::vector<std::string> ms_searchPathNames;
	// Highest priority first, and every look-up walks the list in this order.
	std::vector<std::shared_ptr<SearchLocation>> ms_searchLocations;
	// Weak entries: in the client a cached file does not outlive the open that made it.
	std::unique_ptr<std::map<CrcString, std::weak_ptr<File>>> ms_fileCache;
	std::unique_ptr<LocalEventContext> ms_fileSystemEventContext;
	bool ms_logFileOpen = false;
	bool ms_logMainThreadFileOpen = false;

	EventType<CrcString const &> const ms_fileSystemAccessedEvent("FileSystemAccessedEvent");

	// False when the joined path would not fit: a cut path could name another file.
	bool joinPath(std::string const & directory, char const * name, std::string & path)
	{
		// "data" and "a/b.tga" join to "data/a/b.tga"; a result longer than 511 characters is
		// refused rather than used.
		path = directory;
		path += '/';
		path += name;
		return path.size() <= cms_maximumPathLength;
	}

	bool isPathSeparator(char const character)
	{
		return character == '/' || character == '\\';
	}

	bool hasParentSegment(char const * const name)
	{
		// Splits on / and \. Only a segment that is exactly ".." counts, so "a/../b" is caught but
		// "a/..b" and "..." are not.
		for (char const * segment = name; *segment;)
		{
			char const * end = segment;
			while (*end && !isPathSeparator(*end))
				++end;
			if (end - segment == 2 && segment[0] == '.' && segment[1] == '.')
				return true;
			// Steps past the separator, or stops on the terminator, so a trailing separator ends
			// the walk.
			segment = *end ? end + 1 : end;
		}
		return false;
	}

	// The whole file at the path as a MemoryFile with the given name; an I/O error counts as missing.
	std::shared_ptr<File> readWholeFile(char const * const path, CrcString const & name)
	{
		// A regular file, or a path that does not open as one, is settled without a stream.
		FileContents contents;
		ReadableFile::Answer const read = ReadableFile::read(path, contents);
		if (read == ReadableFile::Answer::yes)
			return std::make_shared<MemoryFile>(name, contents, 0);
		if (read == ReadableFile::Answer::no)
			return std::shared_ptr<File>();
		// An unknown answer is settled by opening a StdioFile, and an Exception from it counts as
		// missing.
		try
		{
			StdioFile file(path);
			if (!file.isOpen())
				return std::shared_ptr<File>();
			return std::make_shared<MemoryFile>(name, file.readEntireFileAndClose(), 0);
		}
		catch (Exception const &)
		{
			return std::shared_ptr<File>();
		}
	}

	bool opensForReading(char const * const path)
	{
		// A status call answers the common cases; the rest are opened, as before.
		ReadableFile::Answer const readable = ReadableFile::check(path);
		// Only an unknown answer costs an actual open.
		if (readable != ReadableFile::Answer::unknown)
			return readable == ReadableFile::Answer::yes;
		StdioFile file(path);
		return file.isOpen();
	}

	void logOpen(File const & file, CrcString const & name, char const * const label)
	{
		// With logFileOpen, every open is logged; with logMainThreadFileOpen alone, only the opens
		// made on the main thread are.
		if (ms_logFileOpen || (ms_logMainThreadFileOpen && Os::isMainThread()))
			REPORT_INFORMATION(("FileSystem::open: (%d) %s @ %s/%s", file.getLength(), name.getString(), label, name.getString()));
	}

	// The whole file at the path, its open logged under the label.
	std::shared_ptr<File> openAt(char const * const path, CrcString const & name, char const * const label)
	{
		std::shared_ptr<File> file = readWholeFile(path, name);
		if (file)
			logOpen(*file, name, label);
		return file;
	}

	// Where a name is tried last, in order: the caches directory, then the documents
	// directory when it is another one. A directory that is not set is empty.
	std::array<std::string const *, 2> getUserDirectories()
	{
		static std::string const cs_none;
		// When both directories are the same, the second slot is an empty string that callers
		// skip, so one directory is never tried twice.
		return {&ms_cachesDirectory, ms_documentsDirectory != ms_cachesDirectory ? &ms_documentsDirectory : &cs_none};
	}

	// A ".." segment would leave the search location.
	bool refuseName(CrcString const & name)
	{
		bool const refused = hasParentSegment(name.getString());
		WARNING(refused, ("FileSystem: refusing the file name '%s': its '..' segment leaves the search location", name.getString()));
		return refused;
	}

	// The configuration reads "Client.cfg" and its includes through the file system.
	bool readConfigurationFile(char const * const fileName, std::string & contents)
	{
		// allowFailure is true and warnOnFailure false, so a missing configuration file just
		// returns false, with no fatal error and no warning.
		std::shared_ptr<File> const file = FileSystem::open(fileName, true, false);
		if (!file)
			return false;
		FileContents const whole = file->readEntireFileAndClose();
		// A negative length is treated as empty.
		contents.assign(reinterpret_cast<char const *>(whole.data.get()), static_cast<size_t>(whole.length > 0 ? whole.length : 0));
		return true;
	}
}

using namespace FileSystemNamespace;

// ======================================================================

void FileSystem::install(bool)
{
	ms_fileSystemInstalled = true;
	// The reader is set and the configuration reloaded before readSearchLocations, because the
	// searchPath and searchPak keys come from that configuration. During this reload, open can use
	// only the search locations that already exist.
	ConfigFile::setFileReader(&readConfigurationFile);
	if (ConfigFile::isInstalled())
		ConfigFile::reload();
	readSearchLocations();
	DebugFlags::registerFlag(ms_logFileOpen, cms_fileSystemSection, "logFileOpen");
	DebugFlags::registerFlag(ms_logMainThreadFileOpen, cms_fileSystemSection, "logMainThreadFileOpen");
	// The cache exists only when the configuration is installed and cacheEnabled is true;
	// otherwise every open reads afresh.
	if (ConfigFile::isInstalled() && ConfigFile::getKeyBool(cms_fileSystemSection, "cacheEnabled", false))
		ms_fileCache = std::make_unique<std::map<CrcString, std::weak_ptr<File>>>();
	ExitChain::add(FileSystem::remove, "FileSystem");
}

void FileSystem::remove()
{
	ms_searchLocations.clear();
	ms_searchPathNames.clear();
	// Dropping the cache discards its weak entries, while the event context is kept.
	ms_fileCache.reset();
	DebugFlags::unregisterFlag(ms_logFileOpen);
	DebugFlags::unregisterFlag(ms_logMainThreadFileOpen);
	ConfigFile::setFileReader(nullptr);
	ms_fileSystemInstalled = false;
}

bool FileSystem::isInstalled()
{
	return ms_fileSystemInstalled;
}

void FileSystem::setUserDirectories(char const * const documents, char const * const caches)
{
	// A null directory becomes empty, and open and exists skip an empty directory.
	ms_documentsDirectory = documents ? documents : "";
	ms_cachesDirectory = caches ? caches : "";
}

std::string const & FileSystem::getDocumentsDirectory()
{
	return ms_documentsDirectory;
}

std::string const & FileSystem::getCachesDirectory()
{
	return ms_cachesDirectory;
}

void FileSystem::readSearchLocations()
{
	// Both lists are emptied first, so without a configuration no search locations remain.
	ms_searchPathNames.clear();
	ms_searchLocations.clear();
	if (!ConfigFile::isInstalled())
		return;

	// The number is a priority: higher numbers are searched first, and one number names
	// either a directory or a pak.
	for (int priority = cms_highestSearchPriority; priority >= 0; --priority)
	{
		char key[32];
		// Produces keys such as searchPath100, counting down to searchPath0.
		snprintf(key, sizeof(key), "searchPath%d", priority);
		char const * const path = ConfigFile::getKeyString(cms_fileSystemSection, key, nullptr);
		if (path)
		{
			REPORT_INFORMATION(("Added searchPath [%s]", path));
			ms_searchLocations.push_back(std::make_shared<PathSearchLocation>(path));
			ms_searchPathNames.push_back(path);
		}

		snprintf(key, sizeof(key), "searchPak%d", priority);
		char const * const pak = ConfigFile::getKeyString(cms_fileSystemSection, key, nullptr);
		if (pak)
		{
			// A directory and a pak at the same priority is fatal, so each priority adds at most
			// one location.
			FATAL(path, ("Already found search path %s with same priority as %s", path, pak));
			REPORT_INFORMATION(("Added searchPak [%s]", pak));
			ms_searchLocations.push_back(std::make_shared<PakSearchLocation>(pak));
		}
	}
}

std::shared_ptr<File> FileSystem::open(char const * const name, bool const allowFailure, bool const warnOnFailure, bool const searchLocations)
{
	return open(CrcString(name), allowFailure, warnOnFailure, searchLocations);
}

std::shared_ptr<File> FileSystem::open(CrcString const & name, bool const allowFailure, bool const warnOnFailure, bool const searchLocations)
{
	// Fired before the name is checked, so refused names are reported too.
	ms_fileSystemAccessedEvent.fire(getEventContext(), name);

	std::shared_ptr<File> file;
	// A refused name skips every step below and ends in the failure handling.
	bool const refused = refuseName(name);

	bool fromCache = false;
	if (!refused && ms_fileCache)
	{
		auto const cached = ms_fileCache->find(name);
		if (cached != ms_fileCache->end())
		{
			// An expired entry locks to null, and the search then continues as if nothing were
			// cached; the entry is replaced below.
			file = cached->second.lock();
			fromCache = file != nullptr;
		}
	}

	if (!refused && !file)
		file = openAt(name.getString(), name, ".");

	if (!refused && !file && searchLocations)
	{
		for (std::shared_ptr<SearchLocation> const & location : ms_searchLocations)
		{
			SearchLocation::OpenResult const result = location->open(name);
			// A removed entry ends only the walk over the search locations; the user directories
			// below are still tried.
			if (result.removed)
				break;
			if (result.file)
			{
				file = result.file;
				logOpen(*file, name, location->getName());
				break;
			}
		}
	}

	std::string path;
	// Each user directory is tried only while nothing has been found, and a path too long to join
	// is skipped.
	for (std::string const * const directory : getUserDirectories())
		if (!refused && !file && !directory->empty() && joinPath(*directory, name.getString(), path))
			file = openAt(path.c_str(), name, directory->c_str());

	if (file && ms_fileCache)
	{
		if (!fromCache)
			(*ms_fileCache)[name] = file;

		// Every caller gets a copy with its own position.
		int32 const length = file->getLength();
		FileContents copy;
		// At least one byte is allocated, so an empty file still gets a buffer.
		copy.data.reset(new uint8[static_cast<size_t>(length > 0 ? length : 1)]);
		// The file may be shared through the cache, so reading starts at the beginning whatever
		// its current position.
		file->seek(0, File::SO_begin);
		// The copy's length is whatever read returned, which can be shorter than getLength.
		copy.length = file->read(copy.data.get(), length);
		file = std::make_shared<MemoryFile>(name, copy, 0);
	}

	if (!file)
	{
		// A missing file is fatal unless allowFailure is set; otherwise warnOnFailure decides
		// whether it is reported.
		FATAL(!allowFailure, ("[%s] not found", name.getString()));
		WARNING(warnOnFailure, ("[%s] not found", name.getString()));
	}
	return file;
}

bool FileSystem::exists(CrcString const & name, bool const searchLocations)
{
	ms_fileSystemAccessedEvent.fire(getEventContext(), name);

	// A name whose checksum is zero, or one with a ".." segment, never exists.
	if (name.getCrc() == 0 || refuseName(name))
		return false;

	// Unlike open, the search locations come first, and a removed entry is final.
	if (searchLocations)
	{
		for (std::shared_ptr<SearchLocation> const & location : ms_searchLocations)
		{
			uint32 const flags = location->exists(name);
			// A removed entry answers false at once, even when the working or user directories
			// hold the name.
			if (flags & SearchLocation::F_removed)
				return false;
			if (flags & SearchLocation::F_found)
				return true;
		}
	}

	try
	{
		// An Exception while probing counts as not found, and the user directories are tried next.
		if (opensForReading(name.getString()))
			return true;
	}
	catch (Exception const &)
	{
	}

	std::string path;
	for (std::string const * const directory : getUserDirectories())
	{
		try
		{
			if (!directory->empty() && joinPath(*directory, name.getString(), path) && opensForReading(path.c_str()))
				return true;
		}
		catch (Exception const &)
		{
		}
	}
	return false;
}

bool FileSystem::findFileNameByCrc(uint32 const nameCrc, std::string const & extension, CrcString & name)
{
	bool found = false;
	for (std::shared_ptr<SearchLocation> const & location : ms_searchLocations)
	{
		// The first location that knows the checksum decides, and name holds the found name even
		// when the extension test below then fails.
		uint32 const flags = location->getFileNameForCrc(nameCrc, name);
		if (flags & SearchLocation::F_removed)
			return false;
		if (flags & SearchLocation::F_found)
		{
			found = true;
			break;
		}
	}
	if (!found)
		return false;

	// A plain suffix test: callers pass the extension with or without its dot as they need.
	std::string const & text = name.getStdString();
	// For "shader/a.sht", both ".sht" and "sht" match, but an extension as long as the whole name
	// never does.
	return extension.size() < text.size() && text.compare(text.size() - extension.size(), extension.size(), extension) == 0;
}

CrcString FileSystem::makeRelativeName(CrcString const & name)
{
	if (name.getCrc() == 0)
		return name;

	std::string path = name.getStdString();
	for (char & character : path)
		if (character == '\\')
			character = '/';
	// Everything before the first "data" is cut, so "c:/game/data/sku/a.tga" becomes
	// "data/sku/a.tga".
	if (path.size() >= 4)
	{
		size_t const data = path.find("data");
		if (data != std::string::npos)
			path.erase(0, data);
	}

	for (std::string const & searchPath : ms_searchPathNames)
	{
		std::string prefix = searchPath;
		if (prefix.size() >= 4)
		{
			size_t const data = prefix.find("data");
			if (data != std::string::npos)
				prefix.erase(0, data);
		}
		// With the search path "../data/sku", cut to "data/sku", that name returns "a.tga". The
		// first matching path wins, and a name no longer than the prefix plus one character
		// returns an empty name.
		if (path.compare(0, prefix.size(), prefix) == 0)
		{
			if (path.size() <= prefix.size() + 1)
				return CrcString();
			return CrcString(path.substr(prefix.size() + 1));
		}
	}
	return name;
}

int32 FileSystem::getNumberOfSearchPaths()
{
	return static_cast<int32>(ms_searchPathNames.size());
}

LocalEventContext & FileSystem::getEventContext()
{
	// Created on first use and kept across remove.
	if (!ms_fileSystemEventContext)
		ms_fileSystemEventContext = std::make_unique<LocalEventContext>();
	return *ms_fileSystemEventContext;
}

bool FileSystem::isContainedName(char const * const name)
{
	if (!name)
		return false;
	// "/x" and "\x" are refused as absolute; "a/b" is accepted and "a/../b" is not.
	if (isPathSeparator(name[0]))
		return false;
	return !hasParentSegment(name);
}

bool FileSystem::validateExternalName(char const * const name, char const * const origin)
{
	if (isContainedName(name))
		return true;
	// A null name is printed as empty and a null origin as "outside".
	WARNING(true, ("FileSystem: refusing the file name '%s' from %s: absolute names and '..' segments leave the search location", name ? name : "", origin ? origin : "outside"));
	return false;
}

// ======================================================================

FileSystemNamespace::PathSearchLocation::PathSearchLocation(char const * const path) :
	m_path(path ? path : ""),
	m_listed(),
	m_names()
{
}

SearchLocation::OpenResult FileSystemNamespace::PathSearchLocation::open(CrcString const & name)
{
	OpenResult result;
	std::string path;
	// A name too long to join yields no file rather than a truncated path.
	if (joinPath(m_path, name.getString(), path))
		result.file = readWholeFile(path.c_str(), name);
	return result;
}

uint32 FileSystemNamespace::PathSearchLocation::exists(CrcString const & name)
{
	std::string path;
	try
	{
		// Only tests that the file opens, and an Exception from that probe counts as absent.
		return joinPath(m_path, name.getString(), path) && opensForReading(path.c_str()) ? F_found : 0;
	}
	catch (Exception const &)
	{
		return 0;
	}
}

uint32 FileSystemNamespace::PathSearchLocation::getFileNameForCrc(uint32 const nameCrc, CrcString & name)
{
	// The directory is listed once, on the first checksum look-up, even when several threads ask
	// at the same time. Files added later are not seen until readSearchLocations builds a new
	// location.
	std::call_once(m_listed, [this] {
		PathFileSource const source(true, m_path.c_str(), true);
		for (int32 i = 0; i < source.getNumberOfFiles(); ++i)
		{
			CrcString const listed(source.getFileName(i));
			// When two names share a checksum, the one listed last is kept.
			m_names[listed.getCrc()] = listed;
		}
	});
	auto const found = m_names.find(nameCrc);
	if (found == m_names.end())
		return 0;
	name = found->second;
	return F_found;
}

char const * FileSystemNamespace::PathSearchLocation::getName() const
{
	return m_path.c_str();
}

// ======================================================================

FileSystemNamespace::PakSearchLocation::PakSearchLocation(char const * const path) :
	m_path(path ? path : ""),
	m_archive()
{
	// Downloaded paks live in the Caches directory; the Documents directory is not tried.
	std::shared_ptr<File> file;
	// An Exception from either open leaves no archive, and the location then answers nothing.
	try
	{
		file = std::make_shared<StdioFile>(m_path.c_str());
		std::string joined;
		if (!file->isOpen() && !ms_cachesDirectory.empty() && joinPath(ms_cachesDirectory, m_path.c_str(), joined))
			file = std::make_shared<StdioFile>(joined.c_str());
	}
	catch (Exception const & exception)
	{
		WARNING(true, ("Ignoring pak file %s: %s", m_path.c_str(), exception.what()));
		return;
	}
	// Without an archive, open returns no file, and exists and getFileNameForCrc return 0.
	if (file->isOpen())
		m_archive = std::make_unique<PakArchive>(m_path.c_str(), file);
}

SearchLocation::OpenResult FileSystemNamespace::PakSearchLocation::open(CrcString const & name)
{
	OpenResult result;
	if (m_archive)
	{
		PakArchive::OpenResult const opened = m_archive->open(name);
		result.file = opened.file;
		result.removed = opened.removed;
	}
	return result;
}

uint32 FileSystemNamespace::PakSearchLocation::exists(CrcString const & name)
{
	return m_archive ? m_archive->exists(name) : 0;
}

uint32 FileSystemNamespace::PakSearchLocation::getFileNameForCrc(uint32 const nameCrc, CrcString & name)
{
	return m_archive ? m_archive->getFileNameForCrc(nameCrc, name) : 0;
}

char const * FileSystemNamespace::PakSearchLocation::getName() const
{
	return m_path.c_str();
}
