/*
 * Gives the file-name shape a file entry in the editor instead of a selection, so its choice list
 * stays empty, and a file system lookup of the name.
 */
#include "shared/objectAction/FileNameObjectAction.h"

#include "shared/data/DataEncoder.h"
#include "shared/file/FileSystem.h"

void FileNameObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	CrcString name;
	// A missing key leaves the name unchanged.
	if (encoder.getFileName(getKey(), name))
		setNameValue(name);
}

void FileNameObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setFileName(getKey(), getDialogTitle(), getDirectory(), getNameValue(), false);
}

bool FileNameObjectAction::fileExists() const
{
	return FileSystem::exists(getNameValue(), true);
}

std::vector<CrcString> FileNameObjectAction::getChoices() const
{
	return {};
}
