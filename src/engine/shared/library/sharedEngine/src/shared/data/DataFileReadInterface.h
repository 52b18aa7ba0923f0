#ifndef INCLUDED_DataFileReadInterface_H
#define INCLUDED_DataFileReadInterface_H

#include "shared/core/Types.h"
#include "shared/data/Tag.h"

#include <memory>
#include <string>

class CrcString;
class File;

// The one reader of data files, whatever their encoding (IFF, IFF2 or XML). A data file is
// a tree of forms and chunks named by tags; chunks hold typed values read in order.
// Malformed data raises FormatErrorException whose text names the file and the open blocks.
class DataFileReadInterface
{
public:
	// Finds the file through the file system (a missing one is fatal unless allowFailure, and
	// a warning when warnOnFailure) and opens it; empty when no file came back.
	static std::shared_ptr<DataFileReadInterface> open(CrcString const & name, bool allowFailure = false, bool warnOnFailure = true);
	// Picks the reader by the first bytes: "<?xml" (any case) XML, "IFF2" IFF2, "FORM" IFF.
	// A file whose first form is "ROOT" is returned already inside it. Raises IoErrorException
	// when no reader fits. The reader keeps the file for its whole life.
	static std::shared_ptr<DataFileReadInterface> open(std::shared_ptr<File> const & file);
	// The same over bytes in memory; the name is used in every message.
	static std::shared_ptr<DataFileReadInterface> openFromMemory(char const * name, std::shared_ptr<uint8 const> const & bytes, int32 length);
	// The same over a copy of the bytes.
	static std::shared_ptr<DataFileReadInterface> openFromMemory(char const * name, void const * bytes, int32 length);

	DataFileReadInterface();
	virtual ~DataFileReadInterface();
	DataFileReadInterface(DataFileReadInterface const &) = delete;
	DataFileReadInterface & operator=(DataFileReadInterface const &) = delete;

	virtual CrcString const & getFileName() const = 0;
	// The open blocks from the outermost inward, as <form tag="ABCD"><chunk tag="EFGH">.
	virtual std::string getCurrentPath() const = 0;
	// The tag of the next block at this level without entering it; TAG_NONE when the current
	// form has nothing left, TAG_XXXX when no block header could be read.
	virtual Tag getCurrentTag() = 0;

	// An optional enter that does not find the block returns false and leaves the position.
	virtual bool enterForm(Tag tag, bool optional) = 0;
	// Leaving with unread data is an error; the skipping forms skip it.
	virtual void exitForm() = 0;
	virtual void exitFormSkipping() = 0;
	virtual bool enterChunk(Tag tag, bool optional) = 0;
	virtual void exitChunk() = 0;
	virtual void exitChunkSkipping() = 0;

	virtual int64 readInt64() = 0;
	virtual int32 readInt32() = 0;
	virtual int16 readInt16() = 0;
	virtual int8 readInt8() = 0;
	virtual uint64 readUint64() = 0;
	virtual uint32 readUint32() = 0;
	virtual uint16 readUint16() = 0;
	virtual uint8 readUint8() = 0;
	virtual float readFloat() = 0;
	// count floats in a row, as many calls of readFloat would read them; the binary readers
	// check the bytes of all of them at once, for the long runs of vertices.
	virtual void readFloats(float * values, int count);
	virtual void readString(std::string & out) = 0;
	virtual void readString(CrcString & out) = 0;

	virtual bool isAtEndOfChunk() = 0;
	virtual bool isAtEndOfForm() = 0;
	// Skips the next block: a form when inside a form, else a chunk.
	virtual void skipCurrentBlock() = 0;

	// The next string in a new buffer holding the text and its terminating NUL.
	virtual std::shared_ptr<char[]> readString() = 0;

	bool enterForm(Tag tag);
	bool enterChunk(Tag tag);
	bool readBool();
	bool isOutOfDate() const;

private:
	bool m_outOfDate;
	std::shared_ptr<File> m_file;
};

#endif
