#ifndef INCLUDED_DataFileWriteInterface_H
#define INCLUDED_DataFileWriteInterface_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/data/Tag.h"

#include <string>

// The one writer of data files. Every value takes the value first and then the field's
// name, which may be null (the XML encoding writes it as an attribute when given).
class DataFileWriteInterface
{
public:
	explicit DataFileWriteInterface(char const * fileName);
	virtual ~DataFileWriteInterface();
	DataFileWriteInterface(DataFileWriteInterface const &) = delete;
	DataFileWriteInterface & operator=(DataFileWriteInterface const &) = delete;

	virtual void insertForm(Tag tag) = 0;
	virtual void exitForm() = 0;
	virtual void insertChunk(Tag tag) = 0;
	virtual void exitChunk() = 0;

	virtual void writeInt64(int64 value, char const * name) = 0;
	virtual void writeInt32(int32 value, char const * name) = 0;
	virtual void writeInt16(int16 value, char const * name) = 0;
	virtual void writeInt8(int8 value, char const * name) = 0;
	virtual void writeUint64(uint64 value, char const * name) = 0;
	virtual void writeUint32(uint32 value, char const * name) = 0;
	virtual void writeUint16(uint16 value, char const * name) = 0;
	virtual void writeUint8(uint8 value, char const * name) = 0;
	virtual void writeFloat(float value, char const * name) = 0;
	virtual void writeString(char const * value, char const * name) = 0;

	// Commits the file; true when it was saved.
	virtual bool write() = 0;

	void writeBool(bool value, char const * name);
	void writeString(std::string const & value, char const * name);
	void writeString(CrcString const & value, char const * name);

	// Writes the file through write(); true when it was saved.
	bool save();
	bool isWritten() const;
	CrcString const & getFileName() const;

protected:
	void setWritten(bool written);

private:
	bool m_written;
	CrcString m_fileName;
};

#endif
