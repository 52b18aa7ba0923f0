#ifndef INCLUDED_StarterDataKit_H
#define INCLUDED_StarterDataKit_H

#include <functional>
#include <string>
#include <vector>

class DataFileWriteInterface;

// The smallest data the program starts on: "Client.cfg" and every file the start-up reads
// (the object systems' default files, the default material, the login tables, the client
// engine's configuration, the user interface's label, blend-mode and colour tables, the texture kinds' default files,
// the game library's shared configuration and game event table, the client game's
// configuration and e-mail table, and the fonts), each made by a function of
// the table in StarterDataKitFiles.cpp. An area whose start-up reads a new file adds one line
// there. The tests' TestDataKit holds the same files, and
// scripts/run-client.sh writes them into the build tree for the program.
class StarterDataKit
{
public:
	typedef std::string (*ContentsFunction)();

	struct File
	{
		char const * fileName;
		ContentsFunction contents;
	};

	static std::vector<File> const & getFiles();
	// A data file as the program writes it: XML, through the engine's own writer.
	static std::string makeDataFile(std::function<void(DataFileWriteInterface &)> const & build);
	// Writes every file below the directory, making the directories it needs; false with
	// the file that could not be written or had no contents.
	static bool write(std::string const & directory, std::string & error);
	// The first file of the kit that the directory does not hold; empty when it holds them
	// all. The program asks before it starts, so that a directory that is not a kit is told
	// apart from a kit that breaks the start-up.
	static std::string findMissingFile(std::string const & directory);
};

#endif
