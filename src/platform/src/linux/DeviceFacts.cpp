/*
 * Reads facts about the machine from uname, LANG, statvfs, a meminfo-style file and a power-supply
 * directory, reading afresh on every call with no cached state. The file and directory paths come
 * from Sources, so tests can use their own. Each reader falls back to a fixed value when its
 * source cannot be read: empty, 0, the defaults, or a full battery on power.
 */
#include "linux/DeviceFacts.h"

#include "shared/core/StringUtilities.h"
#include "shared/file/DirectoryIterator.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace DeviceFactsNamespace
{
	char const * const cms_defaultCountry = "US";
	char const * const cms_defaultLanguage = "en";
	// /proc/meminfo is a few kilobytes; the files of a power supply a few bytes.
	size_t const cms_maximumFileSize = 64 * 1024;
	// More digits than any machine's memory in kilobytes.
	size_t const cms_maximumKilobyteDigits = 15;

	// The start of a small file; false when it cannot be read.
	bool readSmallFile(std::string const & path, std::string & text)
	{
		text.clear();
		// O_NONBLOCK keeps opening a pipe or device from blocking; O_CLOEXEC keeps the descriptor
		// out of child processes.
		int const descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
		if (descriptor < 0)
			return false;
		char buffer[4096];
		bool readable = true;
		// Reads until end of file or 64 KiB, whichever comes first; a longer file is cut there and
		// still counts as readable. An interrupted read is retried; any other error ends the loop
		// with false.
		while (text.size() < cms_maximumFileSize)
		{
			ssize_t const result = read(descriptor, buffer, std::min(sizeof(buffer), cms_maximumFileSize - text.size()));
			if (result < 0 && errno == EINTR)
				continue;
			if (result < 0)
				readable = false;
			if (result <= 0)
				break;
			text.append(buffer, static_cast<size_t>(result));
		}
		close(descriptor);
		return readable;
	}

	std::string readTrimmed(std::string const & path)
	{
		std::string text;
		if (!readSmallFile(path, text))
			return std::string();
		StringUtilities::trim(text);
		return text;
	}

	bool isAll(std::string const & text, char const first, char const last)
	{
		return std::all_of(text.begin(), text.end(), [first, last](char const c) { return c >= first && c <= last; });
	}

	utsname getSystem()
	{
		utsname system = {};
		if (uname(&system) != 0)
			system = utsname();
		return system;
	}
}

using namespace DeviceFactsNamespace;

DeviceFacts::DeviceFacts(Sources const & sources) :
	m_sources(sources)
{
}

std::string DeviceFacts::getSystemName() const
{
	return getSystem().sysname;
}

std::string DeviceFacts::getSystemVersion() const
{
	return getSystem().release;
}

std::string DeviceFacts::getMachine() const
{
	return getSystem().machine;
}

std::string DeviceFacts::getCountryCode() const
{
	std::string country;
	std::string language;
	parseLocale(getenv("LANG"), country, language);
	return country;
}

std::string DeviceFacts::getLanguageCode() const
{
	std::string country;
	std::string language;
	parseLocale(getenv("LANG"), country, language);
	return language;
}

int64 DeviceFacts::getFreeDiskSpace() const
{
	std::string directory = m_sources.temporaryDirectory;
	if (directory.empty())
	{
		char const * const variable = getenv("TMPDIR");
		// Example: with TMPDIR unset or relative, such as 'tmp', /tmp is measured.
		directory = variable && variable[0] == '/' ? variable : "/tmp";
	}
	struct statvfs status;
	if (statvfs(directory.c_str(), &status) != 0)
		return 0;
	// Counts the blocks an unprivileged user may still use, not every free block; 0 when the
	// directory cannot be examined.
	return static_cast<int64>(status.f_bavail) * static_cast<int64>(status.f_frsize);
}

uint32 DeviceFacts::getFreeMemory() const
{
	std::string text;
	return readSmallFile(m_sources.memoryInformation, text) ? parseFreeMemory(text) : 0;
}

DeviceFacts::Battery DeviceFacts::getBattery() const
{
	std::vector<std::string> names;
	DirectoryIterator iterator;
	if (iterator.open(m_sources.powerSupplies.c_str()))
		do
		{
			std::string const name = iterator.getName();
			if (name != "." && name != "..")
				names.push_back(name);
		} while (iterator.next());
	// Sorted so the first battery does not depend on the order the directory lists its entries:
	// BAT0 is read before BAT1.
	std::sort(names.begin(), names.end());

	Battery battery;
	for (std::string const & name : names)
	{
		std::string const supply = m_sources.powerSupplies + "/" + name + "/";
		if (readTrimmed(supply + "type") != "Battery")
			continue;
		std::string const capacity = readTrimmed(supply + "capacity");
		// Example: '87' gives 0.87; '150' is capped at 1.0; '-5', '1000' or an empty file give -1.
		bool const known = !capacity.empty() && capacity.size() <= 3 && isAll(capacity, '0', '9');
		battery.level = known ? std::min(100, atoi(capacity.c_str())) / 100.0f : -1.0f;
		// Charging, full and unknown all count as on external power.
		battery.externalPower = readTrimmed(supply + "status") != "Discharging";
		// Only the first supply whose type is Battery counts; with none, the defaults of full and
		// on external power stay.
		break;
	}
	return battery;
}

void DeviceFacts::parseLocale(char const * const value, std::string & country, std::string & language)
{
	country = cms_defaultCountry;
	language = cms_defaultLanguage;
	if (!value)
		return;
	std::string name(value);
	// Example: 'pt_BR.UTF-8' gives 'pt' and 'BR'; 'en_us' keeps 'en' but the default 'US'; 'C'
	// fails the language check and leaves both defaults.
	name = name.substr(0, name.find_first_of(".@"));
	size_t const separator = name.find('_');
	std::string const languagePart = name.substr(0, separator);
	if (languagePart.size() < 2 || languagePart.size() > 3 || !isAll(languagePart, 'a', 'z'))
		return;
	language = languagePart;
	if (separator == std::string::npos)
		return;
	std::string const countryPart = name.substr(separator + 1);
	if (countryPart.size() == 2 && isAll(countryPart, 'A', 'Z'))
		country = countryPart;
}

uint32 DeviceFacts::parseFreeMemory(std::string const & text)
{
	std::string const key = "MemFree:";
	size_t line = 0;
	// The key must open a line; each pass jumps to the start of the next line, and a text without
	// the key ends with line at its size.
	while (line < text.size() && text.compare(line, key.size(), key) != 0)
	{
		size_t const end = text.find('\n', line);
		line = end == std::string::npos ? text.size() : end + 1;
	}
	if (line >= text.size())
		return 0;

	size_t position = line + key.size();
	while (position < text.size() && text[position] == ' ')
		++position;
	uint64 kilobytes = 0;
	size_t digits = 0;
	// Only spaces are skipped before the digits. Example: 'MemFree:   2048 kB' gives 2048
	// kilobytes, 2,097,152 bytes; more than 15 digits give 0.
	for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position)
	{
		if (++digits > cms_maximumKilobyteDigits)
			return 0;
		kilobytes = kilobytes * 10 + static_cast<uint64>(text[position] - '0');
	}
	// No digits after the key give 0. Otherwise the digits are summed in 64 bits, then the cast
	// and the product wrap modulo 2^32: 5,000,000 kB is 5,120,000,000 bytes and comes out as
	// 825,032,704.
	if (digits == 0)
		return 0;
	// Free pages times the page size, multiplied in 32 bits as the phone does.
	return static_cast<uint32>(kilobytes) * 1024u;
}
