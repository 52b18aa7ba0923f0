/*
 * Loads and stores the device id in the secret file "deviceId" through SecretFile, and makes a new
 * id: the "qel:" prefix followed by a unique id's hex digits with its dashes removed.
 */
#include "linux/DeviceIdFile.h"

#include "shared/core/StringUtilities.h"
#include "shared/random/UniqueId.h"

char const * const DeviceIdFile::cms_fileName = "deviceId";

std::string DeviceIdFile::load(std::string const & directory)
{
	return SecretFile::load(directory, cms_fileName);
}

bool DeviceIdFile::store(std::string const & directory, std::string const & id)
{
	return SecretFile::store(directory, cms_fileName, id);
}

std::string DeviceIdFile::makeId()
{
	std::string hex = UniqueId::create().getString(false);
	StringUtilities::removeCharacters(hex, "-");
	return "qel:" + hex;
}
