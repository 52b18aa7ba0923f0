/*
 * Serializes the four messages of a file download. Each type has a constructor from values for
 * sending, a constructor that pulls its fields from a MessageReader, and pack, which pushes the
 * same fields to a MessageWriter. The reading constructor takes fields in exactly the order pack
 * writes them, so adding or moving a field means changing both sides together.
 */
#include "shared/message/FileTransferMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

FileRequestMessage::FileRequestMessage(CrcString const & fileName) :
	m_fileName(fileName)
{
}

FileRequestMessage::FileRequestMessage(MessageReader & reader)
{
	reader >> m_fileName;
}

void FileRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_fileName;
}

// ======================================================================

FileResponseMessage::FileResponseMessage(CrcString const & fileName, int32 const fileSize) :
	m_fileName(fileName),
	m_fileSize(fileSize)
{
}

// The size starts at 0 so it holds a defined value even if the reader leaves it unset; m_fileName
// relies on CrcString's default constructor.
FileResponseMessage::FileResponseMessage(MessageReader & reader) :
	m_fileSize(0)
{
	reader >> m_fileName;
	reader >> m_fileSize;
}

void FileResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_fileName;
	writer << m_fileSize;
}

// ======================================================================

FilePartRequestMessage::FilePartRequestMessage()
{
}

FilePartRequestMessage::FilePartRequestMessage(MessageReader & reader)
{
	// There are no fields, but the two reserved reads here match the two reserved writes in pack,
	// keeping both sides in step.
	MessageWireValues::readReserved(reader);
	MessageWireValues::readReserved(reader);
}

void FilePartRequestMessage::pack(MessageWriter & writer) const
{
	MessageWireValues::writeReserved(writer);
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

FilePartMessage::FilePartMessage(CrcString const & fileName, int32 const partIndex, std::vector<uint8> const & data) :
	m_fileName(fileName),
	m_partIndex(partIndex),
	m_data(data)
{
}

FilePartMessage::FilePartMessage(MessageReader & reader) :
	m_partIndex(0)
{
	reader >> m_fileName;
	reader >> m_partIndex;
	// The part's bytes come as a list after the index, mirroring writeList in pack.
	MessageContainer::readList(reader, m_data);
}

void FilePartMessage::pack(MessageWriter & writer) const
{
	writer << m_fileName;
	writer << m_partIndex;
	MessageContainer::writeList(writer, m_data);
}
