#ifndef INCLUDED_TestDataKit_H
#define INCLUDED_TestDataKit_H

#include "shared/setup/SetupSharedEngine.h"
#include "starterDataKit/StarterDataKit.h"
#include "testSupport/TemporaryDirectory.h"

#include <string>
#include <vector>

// A kit of data files in a temporary directory that the engine's file system searches.
// The kit holds the starter data kit, the files the program starts on (among them the
// default file of every resource list that has one: a list is fatal at construction when
// its default file is missing), so a test can install the engine as the game does and then
// add the files it is about:
//
//   TestDataKit kit;
//   kit.writeFile("system/sample.tab", "a\tb\n1\t2\n");
//   kit.installEngine();
//   ... DataTableList::fetch(CrcString("system/sample.tab")) ...
//
// A file the start-up reads is one line of the starter data kit's table; a test may add more
// with addDefaultFile before it makes a kit.
class TestDataKit
{
public:
	// Makes a default file's bytes (usually with DataFileBuilder).
	typedef StarterDataKit::ContentsFunction ContentsFunction;
	typedef StarterDataKit::File DefaultFile;

	// The kit is searched as "searchPath0" of "SharedEngine/FileSystem", the lowest priority.
	static char const * const cms_searchPathKey;

	// Writes every default file.
	TestDataKit();
	~TestDataKit();
	TestDataKit(TestDataKit const &) = delete;
	TestDataKit & operator=(TestDataKit const &) = delete;

	std::string const & getPath() const;
	// Writes (or overwrites) a file of the kit, making its directories; returns its path.
	std::string writeFile(std::string const & fileName, std::string const & contents) const;
	bool removeFile(std::string const & fileName) const;

	// The configuration text that points the file system at the kit, then the extra text.
	std::string makeConfiguration(std::string const & extraConfiguration = std::string()) const;
	// SetupSharedEngine::install with the kit searched; the data's own configuration text
	// is replaced by makeConfiguration (extraConfiguration).
	void installEngine(SetupSharedEngine::Data data = SetupSharedEngine::Data(), std::string const & extraConfiguration = std::string());

	// The starter data kit, then the files added at run time (later ones win for a name).
	static std::vector<DefaultFile> getDefaultFiles();
	static void addDefaultFile(char const * fileName, ContentsFunction contents);

private:
	TemporaryDirectory m_directory;
	std::string m_configuration;
};

#endif
