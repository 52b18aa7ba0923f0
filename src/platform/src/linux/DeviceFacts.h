#ifndef INCLUDED_DeviceFacts_H
#define INCLUDED_DeviceFacts_H

#include "shared/core/Types.h"

#include <string>

// What the phone told about itself, read from Linux.
//
// Implemented: the system's name, version and machine from uname; the country and language
// from LANG ("US" and "en" when it names none); the free space of the temporary directory
// by statvfs; free memory from the "MemFree" line of /proc/meminfo, in 32 bits as the phone
// multiplies it; the first battery of /sys/class/power_supply (its capacity, and whether it
// is discharging), full and plugged in when there is none.
// Not available: a marketing model name (the machine's kind stands in), the host name and
// hardware addresses, which never leave the machine.
class DeviceFacts
{
public:
	// Where the facts are read; tests point them at files of their own.
	struct Sources
	{
		std::string memoryInformation = "/proc/meminfo";
		std::string powerSupplies = "/sys/class/power_supply";
		// Empty: $TMPDIR when it is an absolute path, else "/tmp".
		std::string temporaryDirectory;
	};

	struct Battery
	{
		// 0 to 1, or -1 when a battery does not tell its charge.
		float level = 1.0f;
		bool externalPower = true;
	};

	explicit DeviceFacts(Sources const & sources);

	std::string getSystemName() const;
	std::string getSystemVersion() const;
	std::string getMachine() const;
	std::string getCountryCode() const;
	std::string getLanguageCode() const;
	int64 getFreeDiskSpace() const;
	uint32 getFreeMemory() const;
	Battery getBattery() const;

	// The country and language of a LANG value, "language_COUNTRY.codeset@modifier": a
	// language of two or three lower-case letters, a country of two capitals; what a value
	// does not name well ("C", "POSIX", none) stays "US" and "en".
	static void parseLocale(char const * value, std::string & country, std::string & language);
	// The "MemFree" kilobytes of a text in the form of /proc/meminfo as bytes, multiplied in
	// 32 bits; 0 when the text has no such line.
	static uint32 parseFreeMemory(std::string const & text);

private:
	Sources const m_sources;
};

#endif
