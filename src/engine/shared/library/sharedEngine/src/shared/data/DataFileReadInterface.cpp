/*
 * Opens a data file by name, by File or from memory, and picks the reader from its leading bytes:
 * "<?xml" for XML, "IFF2" or "FORM" for the two IFF forms. It then steps past a "ROOT" wrapper. It
 * also holds the base class's state and small helpers built on the readers' primitive reads.
 */
#include "shared/data/DataFileReadInterface.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"
#include "shared/data/Iff2DataFileReader.h"
#include "shared/data/IffDataFileReader.h"
#include "shared/data/XmlDataFileReader.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"

#include <cstring>

namespace DataFileReadInterfaceNamespace
{
	Tag const cms_rootTag = makeTag("ROOT");

	// Case-insensitive ASCII match. lowerCase must be a lowercase letter, since the uppercase form
	// is derived by offset.
	bool isLetter(uint8 const byte, char const lowerCase)
	{
		return byte == static_cast<uint8>(lowerCase) || byte == static_cast<uint8>(lowerCase - 'a' + 'A');
	}
}

using namespace DataFileReadInterfaceNamespace;

std::shared_ptr<DataFileReadInterface> DataFileReadInterface::open(CrcString const & name, bool const allowFailure, bool const warnOnFailure)
{
	std::shared_ptr<File> const file = FileSystem::open(name, allowFailure, warnOnFailure, true);
	// Returns empty when the file system returns no file, as it may when allowFailure is set.
	return file ? open(file) : std::shared_ptr<DataFileReadInterface>();
}

std::shared_ptr<DataFileReadInterface> DataFileReadInterface::open(std::shared_ptr<File> const & file)
{
	FATAL(!file, ("DataFileReadInterface::open: no file"));
	// Every file of the file system already holds its whole contents: the readers work on
	// them in place, without copying.
	FileContents const contents = file->readEntireFileAndClose();
	// The aliasing constructor shares ownership with the contents while pointing at their bytes as
	// const, so the bytes live as long as any reader holds them.
	std::shared_ptr<uint8 const> const bytes(contents.data, contents.data.get());
	std::shared_ptr<DataFileReadInterface> const reader = openFromMemory(file->getName().getString(), bytes, contents.length);
	// The reader also holds the File, keeping it open as long as the reader exists.
	reader->m_file = file;
	return reader;
}

std::shared_ptr<DataFileReadInterface> DataFileReadInterface::openFromMemory(char const * const name, std::shared_ptr<uint8 const> const & bytes, int32 const length)
{
	CrcString const fileName(name ? name : "");
	// Five bytes are the least the "<?xml" test reads. A null pointer fails the same way.
	if (!bytes || length < 5)
		DataFileError::throwIoError("DataFileReadInterface::open: File (%s) contains too few bytes.", fileName.getString());

	uint8 const * const start = bytes.get();
	std::shared_ptr<DataFileReadInterface> reader;
	// Text starting with "<" but not "<?xml" gets no reader and falls through to the error below.
	if (start[0] == '<')
	{
		if (start[1] == '?' && isLetter(start[2], 'x') && isLetter(start[3], 'm') && isLetter(start[4], 'l'))
			reader = std::make_shared<XmlDataFileReader>(fileName, start, length);
	}
	else if (memcmp(start, "IFF2", 4) == 0)
		reader = std::make_shared<Iff2DataFileReader>(fileName, bytes, length);
	else if (memcmp(start, "FORM", 4) == 0)
		reader = std::make_shared<IffDataFileReader>(fileName, bytes, length);
	if (!reader)
		DataFileError::throwIoError("DataFileReadInterface::open: Unable to find suitable reader for file (%s).", fileName.getString());

	// Files written by the program wrap their content in "ROOT"; loaders never see it.
	if (reader->getCurrentTag() == cms_rootTag)
		reader->enterForm(cms_rootTag, false);
	return reader;
}

std::shared_ptr<DataFileReadInterface> DataFileReadInterface::openFromMemory(char const * const name, void const * const bytes, int32 const length)
{
	// The bytes are copied, so the caller's buffer need not outlive the reader. A null pointer or
	// a length of zero or less leaves the copy empty, and the other overload then throws.
	std::shared_ptr<uint8 const> copy;
	if (bytes && length > 0)
	{
		uint8 * const buffer = new uint8[static_cast<size_t>(length)];
		memcpy(buffer, bytes, static_cast<size_t>(length));
		// The array deleter matches the new[] allocation above.
		copy = std::shared_ptr<uint8 const>(buffer, std::default_delete<uint8 const[]>());
	}
	return openFromMemory(name, copy, length);
}

DataFileReadInterface::DataFileReadInterface() :
	m_outOfDate(false),
	m_file()
{
}

DataFileReadInterface::~DataFileReadInterface() = default;

bool DataFileReadInterface::enterForm(Tag const tag)
{
	// The one-argument forms always pass false as the second argument.
	return enterForm(tag, false);
}

bool DataFileReadInterface::enterChunk(Tag const tag)
{
	return enterChunk(tag, false);
}

bool DataFileReadInterface::readBool()
{
	// Any nonzero byte reads as true.
	return readInt8() != 0;
}

bool DataFileReadInterface::isOutOfDate() const
{
	return m_outOfDate;
}

void DataFileReadInterface::readFloats(float * const values, int const count)
{
	// Reads count values in order. A count of zero or less reads nothing.
	for (int i = 0; i < count; ++i)
		values[i] = readFloat();
}
