/*
 * Holds what every data-file writer shares, the file name and the written flag, and maps bool and
 * std::string or CrcString values onto the subclass's int8 and C-string writes. save records the
 * file with the resource system and then hands off to the subclass's write.
 */
#include "shared/data/DataFileWriteInterface.h"

#include "shared/file/FileSystem.h"
#include "shared/resource/FileResource.h"

DataFileWriteInterface::DataFileWriteInterface(char const * const fileName) :
	m_written(false),
	// Named as the resource system knows it: relative to the search locations.
	m_fileName(FileSystem::makeRelativeName(CrcString(fileName ? fileName : "")))
{
}

DataFileWriteInterface::~DataFileWriteInterface() = default;

void DataFileWriteInterface::writeBool(bool const value, char const * const name)
{
	// Stored as an int8 of 1 or 0.
	writeInt8(value ? 1 : 0, name);
}

void DataFileWriteInterface::writeString(std::string const & value, char const * const name)
{
	writeString(value.c_str(), name);
}

void DataFileWriteInterface::writeString(CrcString const & value, char const * const name)
{
	writeString(value.getString(), name);
}

bool DataFileWriteInterface::save()
{
	// The file is noted before the write is tried, so it is noted even when write returns false.
	FileResource::noteFileWritten(m_fileName);
	return write();
}

bool DataFileWriteInterface::isWritten() const
{
	return m_written;
}

CrcString const & DataFileWriteInterface::getFileName() const
{
	return m_fileName;
}

void DataFileWriteInterface::setWritten(bool const written)
{
	m_written = written;
}
