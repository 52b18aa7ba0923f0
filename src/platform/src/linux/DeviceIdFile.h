#ifndef INCLUDED_DeviceIdFile_H
#define INCLUDED_DeviceIdFile_H

#include <string>

// The device id, kept where the phone keeps it in its keychain: the file "deviceId" in the
// Documents directory (the user data directory, mode 0700), mode 0600. It is opened without
// following a symbolic link and never read past a few hundred bytes; it is written to a
// temporary file beside it which then replaces it, so a link planted at its name is replaced,
// never followed.
class DeviceIdFile
{
public:
	static char const * const cms_fileName;
	static constexpr size_t cms_maximumLength = 256;

	// The stored id; empty when there is none or it cannot be read (a link, not a regular
	// file, longer than the maximum).
	static std::string load(std::string const & directory);
	// False when the directory is not an absolute path or the file cannot be written.
	static bool store(std::string const & directory, std::string const & id);
	// "qel:" and the 32 lower-case hex digits of a new unique id.
	static std::string makeId();
};

#endif
