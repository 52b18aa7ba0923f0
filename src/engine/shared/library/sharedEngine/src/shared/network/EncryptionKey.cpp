/*
 * Loads a key file's whole contents into m_data once, when the resource is made; getData then
 * hands out that vector.
 */
#include "shared/network/EncryptionKey.h"

#include "shared/file/File.h"
#include "shared/file/FileSystem.h"

EncryptionKey::EncryptionKey(CrcString const & fileName) :
	FileResource(fileName),
	m_data()
{
	std::shared_ptr<File> const file = FileSystem::open(fileName, false, true, true);
	if (!file)
		return;
	FileContents const contents = file->readEntireFileAndClose();
	// A file that opens but reads back without data or with zero length leaves m_data empty.
	if (contents.data && contents.length > 0)
		m_data.assign(contents.data.get(), contents.data.get() + contents.length);
}

EncryptionKey::~EncryptionKey() = default;

std::vector<uint8> const & EncryptionKey::getData() const
{
	return m_data;
}
