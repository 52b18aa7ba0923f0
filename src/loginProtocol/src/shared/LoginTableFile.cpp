/*
 * Reads a named file whole into memory and hands its bytes to
 * DataFileReadInterface::openFromMemory.
 */
#include "shared/LoginTableFile.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"

std::shared_ptr<DataFileReadInterface> LoginTableFile::open(char const * const name, bool const allowFailure, bool const warnOnFailure)
{
	std::shared_ptr<File> const file = FileSystem::open(CrcString(name), allowFailure, warnOnFailure, true);
	// An absent file yields an empty pointer instead of a reader.
	if (!file)
		return std::shared_ptr<DataFileReadInterface>();
	FileContents const contents = file->readEntireFileAndClose();
	// The aliasing constructor shares ownership with contents.data while pointing at its bytes as
	// const, so the buffer lives as long as the reader holds it.
	std::shared_ptr<uint8 const> const bytes(contents.data, contents.data.get());
	return DataFileReadInterface::openFromMemory(name, bytes, contents.length);
}
