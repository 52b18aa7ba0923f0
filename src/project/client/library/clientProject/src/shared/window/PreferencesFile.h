#ifndef INCLUDED_PreferencesFile_H
#define INCLUDED_PreferencesFile_H

#include <string>

class DataFileReadInterface;
class DataFileWriteInterface;

// The layout of "preferences.xml": form "PREF" holding one version form. Version "0007" is
// written; "0000" to "0007" are read (see the source for each version's blocks). The values
// go to and come from the window system's client-wide state (GameWindow); the user
// interface's states are written and read by UiStateRegistry inside the file.
//
// Reading follows the file block by block; the first block it does not accept raises the
// reader's exception, and whatever came before stays in the state. Nothing here saves.
class PreferencesFile
{
public:
	struct ReadResult
	{
		// A password that an older client wrote into the file; it never stays there.
		bool passwordFound = false;
		std::string password;
		// Something read wants the file written again.
		bool saveNeeded = false;
	};

	// At the writer's current level; never writes the password.
	static void write(DataFileWriteInterface & writer);
	// From the reader's current level, which must hold form "PREF". An unknown version reads
	// nothing. Ends with the migration of old keys.
	static void read(DataFileReadInterface & reader, ReadResult & result);
};

#endif
