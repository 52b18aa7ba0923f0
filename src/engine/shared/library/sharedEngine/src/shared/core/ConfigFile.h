#ifndef INCLUDED_ConfigFile_H
#define INCLUDED_ConfigFile_H

#include <string>

// The engine configuration: named sections of key/value texts read from the configuration
// file, an optional configuration text and an optional command line. Every getter takes a
// section, a key and a default; a missing section or key gives the default unchanged.
class ConfigFile
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation() = default;
		virtual bool getKeyBool(char const * section, char const * key, bool defaultValue) const = 0;
		virtual float getKeyFloat(char const * section, char const * key, float defaultValue) const = 0;
		virtual int getKeyInt(char const * section, char const * key, int defaultValue) const = 0;
		virtual char const * getKeyString(char const * section, char const * key, char const * defaultValue) const = 0;
	};

	// Reads a whole file for the configuration; false when it cannot be opened.
	typedef bool (*FileReader)(char const * fileName, std::string & contents);

	static void install(char const * configFile, char const * commandLine, char const * configurationText);
	static void remove();
	static bool isInstalled();
	static void reload();

	// The file system installs its own reader once it exists; until then files are read from disk.
	static void setFileReader(FileReader reader);

	static bool getKeyBool(char const * section, char const * key, bool defaultValue);
	static float getKeyFloat(char const * section, char const * key, float defaultValue);
	static int getKeyInt(char const * section, char const * key, int defaultValue);
	static char const * getKeyString(char const * section, char const * key, char const * defaultValue);
};

#endif
