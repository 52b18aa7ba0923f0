#include "shared/message/AssetName.h"

#include "shared/core/ErrorReporter.h"
#include "shared/file/FileSystem.h"

CrcString AssetName::find(uint32 const crc, char const * const extension)
{
	CrcString name;
	// The look-up may fill the name of a file with another extension before it answers false.
	if (!FileSystem::findFileNameByCrc(crc, extension, name))
		return CrcString();
	return name;
}

CrcString AssetName::findOrWarn(uint32 const crc, char const * const extension, char const * const what)
{
	CrcString const name = find(crc, extension);
	WARNING(name.isEmpty(), ("Unable to determine asset name for asset crc 0x%08x (%s)", crc, what));
	return name;
}
