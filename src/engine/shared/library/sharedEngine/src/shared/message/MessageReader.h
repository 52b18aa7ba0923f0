#ifndef INCLUDED_MessageReader_H
#define INCLUDED_MessageReader_H

#include "shared/core/Types.h"

#include <string>

class CrcString;

// Reads the wire values of one received payload. Reading never throws: a read past the end
// yields zeros, one warning and a sticky failure flag. Handlers check hasFailed after
// building their message and drop it instead of acting on the zeros.
class MessageReader
{
public:
	// The bytes belong to the caller and must outlive the reader; the name labels the warning.
	MessageReader(char const * name, void const * data, size_t dataLength);

	void read(void * destination, size_t count);
	size_t getBytesRemaining() const;
	size_t getReadOffset() const;
	size_t getDataLength() const;
	char const * getName() const;
	// True once a read ran past the end or a count promised more than is left; never cleared.
	bool hasFailed() const;

	// Message lists take their count as sent and read an entry only while the payload holds at
	// least minimumEntrySize bytes; once it holds less, one warning names the message, the count
	// and the entries read, and the reader fails. An entry the payload ends inside fails the
	// reader with the read's own warning: the list drops it and asks for no further entry. A count
	// beyond the payload thus gives one warning and no entry made of bytes that are not there.
	bool hasListEntry(uint64 index, uint64 count, size_t minimumEntrySize);
	// The room to make for a list count: no more entries than could begin in the bytes left.
	size_t getListRoom(uint64 count, size_t minimumEntrySize) const;

	// Baselines: reads a list count and checks it against the bytes left, before anything is
	// allocated for it: a count whose entries cannot fit (each at least minimumEntrySize bytes)
	// fails the reader and reads as 0.
	uint16 readCount16(size_t minimumEntrySize);
	uint32 readCount32(size_t minimumEntrySize);
	// The same check for a count read some other way; false (and the reader failed) when it cannot fit.
	bool checkCount(uint64 count, size_t minimumEntrySize);

	MessageReader & operator>>(uint8 & value);
	MessageReader & operator>>(uint16 & value);
	MessageReader & operator>>(uint32 & value);
	MessageReader & operator>>(uint64 & value);
	MessageReader & operator>>(int8 & value);
	MessageReader & operator>>(int16 & value);
	MessageReader & operator>>(int32 & value);
	MessageReader & operator>>(int64 & value);
	MessageReader & operator>>(float & value);
	MessageReader & operator>>(std::string & value);
	MessageReader & operator>>(CrcString & value);
	MessageReader & operator>>(bool & value);

private:
	void readPastEnd(size_t count);
	uint64 readLittleEndian(size_t width);

	unsigned char const * m_data;
	size_t m_dataLength;
	size_t m_readOffset;
	char const * m_name;
	bool m_pastEnd;
};

#endif
