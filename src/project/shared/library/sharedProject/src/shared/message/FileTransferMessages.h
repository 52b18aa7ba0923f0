/*
 * Declares the file download messages, from the request naming a file through the size response
 * and part requests to the parts carrying an index and bytes. Each type names itself on the wire
 * through MESSAGE_TYPE. Each can be built from values for sending or from a MessageReader on
 * receipt. pack writes the fields back in the order the reading constructor reads them.
 */
#ifndef INCLUDED_FileTransferMessages_H
#define INCLUDED_FileTransferMessages_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

#include <vector>

// Only MessageReader is forward-declared, since it is used by reference; MessageWriter, used by
// pack, must reach this header through one of its includes.
class MessageReader;

// Downloading a file from the patch server in parts.

// ======================================================================

// Asks for a file.
class FileRequestMessage : public MessageBase
{
	MESSAGE_TYPE("FileRequest")

public:
	explicit FileRequestMessage(CrcString const & fileName);
	// The reading constructor is explicit so a MessageReader never silently converts into a
	// message.
	explicit FileRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	CrcString const & getFileName() const { return m_fileName; }

private:
	CrcString m_fileName;
};

// ======================================================================

// The file follows in parts; its size.
class FileResponseMessage : public MessageBase
{
	MESSAGE_TYPE("FileResponse")

public:
	FileResponseMessage(CrcString const & fileName, int32 fileSize);
	explicit FileResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	CrcString const & getFileName() const { return m_fileName; }
	int32 getFileSize() const { return m_fileSize; }

private:
	CrcString m_fileName;
	// A signed 32-bit size, so the largest file it can describe is 2147483647 bytes.
	int32 m_fileSize;
};

// ======================================================================

// Asks for the next part.
class FilePartRequestMessage : public MessageBase
{
	MESSAGE_TYPE("FilePartRequest")

public:
	// Builds a part request with nothing to set; pack still writes two reserved values.
	FilePartRequestMessage();
	explicit FilePartRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// One part of the file.
class FilePartMessage : public MessageBase
{
	MESSAGE_TYPE("FilePart")

public:
	// Copies data into the message, which owns its vector; the reference getData returns lives
	// only as long as the message.
	FilePartMessage(CrcString const & fileName, int32 partIndex, std::vector<uint8> const & data);
	explicit FilePartMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	CrcString const & getFileName() const { return m_fileName; }
	int32 getPartIndex() const { return m_partIndex; }
	std::vector<uint8> const & getData() const { return m_data; }

private:
	CrcString m_fileName;
	// A signed index, read and written right after the file name.
	int32 m_partIndex;
	std::vector<uint8> m_data;
};

#endif
