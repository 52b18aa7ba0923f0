#ifndef INCLUDED_DeviceIdFile_H
#define INCLUDED_DeviceIdFile_H

#include "linux/SecretFile.h"

#include <string>

// The device id, kept where the phone keeps it in its keychain: the secret file "deviceId"
// of the Documents directory (SecretFile).
class DeviceIdFile
{
public:
	static char const * const cms_fileName;
	static constexpr size_t cms_maximumLength = SecretFile::cms_maximumLength;

	// The stored id; empty when there is none or it cannot be read.
	static std::string load(std::string const & directory);
	// False when the directory is not an absolute path or the file cannot be written.
	static bool store(std::string const & directory, std::string const & id);
	// "qel:" and the 32 lower-case hex digits of a new unique id.
	static std::string makeId();
};

#endif
