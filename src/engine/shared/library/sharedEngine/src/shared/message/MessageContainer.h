#ifndef INCLUDED_MessageContainer_H
#define INCLUDED_MessageContainer_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

#include <map>
#include <string>
#include <vector>

// The map form of messages: names to int32 values, kept in CrcString order.
typedef std::map<CrcString, int32> MessageMap;

// The fewest bytes one list entry takes on the wire: what a received count is checked against
// before anything is built for it. Records declare cms_minimumWireSize.
template <typename Entry>
struct MessageWireSize
{
	static size_t const cms_minimum = Entry::cms_minimumWireSize;
};

template <> struct MessageWireSize<uint8> { static size_t const cms_minimum = 1; };
template <> struct MessageWireSize<uint16> { static size_t const cms_minimum = 2; };
template <> struct MessageWireSize<uint32> { static size_t const cms_minimum = 4; };
template <> struct MessageWireSize<int32> { static size_t const cms_minimum = 4; };
template <> struct MessageWireSize<std::string> { static size_t const cms_minimum = 2; };
template <> struct MessageWireSize<CrcString> { static size_t const cms_minimum = 2; };

// Lists and maps of messages. A list is a uint16 count and the entries back to back (one list
// of the catalogue has a uint32 count); a map is a uint16 count and per entry a name and an
// int32. Writing truncates the count to its width and writes exactly that many entries.
// Reading takes the count as sent and reads entries while the payload holds one
// (MessageReader::hasListEntry); an entry the payload ends inside is dropped, and room is made
// only for what the bytes left could hold.
class MessageContainer
{
public:
	template <typename Entry>
	static void readList(MessageReader & reader, std::vector<Entry> & list);
	template <typename Entry>
	static void readList32(MessageReader & reader, std::vector<Entry> & list);
	// Bytes are copied at once.
	static void readList(MessageReader & reader, std::vector<uint8> & list);

	template <typename Entry>
	static void writeList(MessageWriter & writer, std::vector<Entry> const & list);
	template <typename Entry>
	static void writeList32(MessageWriter & writer, std::vector<Entry> const & list);
	static void writeList(MessageWriter & writer, std::vector<uint8> const & list);

	// A name that occurs twice keeps the value read last.
	static void readMap(MessageReader & reader, MessageMap & map);
	static void writeMap(MessageWriter & writer, MessageMap const & map);

private:
	template <typename Entry>
	static void readEntries(MessageReader & reader, std::vector<Entry> & list, uint32 count);
};

// ======================================================================

template <typename Entry>
void MessageContainer::readList(MessageReader & reader, std::vector<Entry> & list)
{
	uint16 count = 0;
	reader >> count;
	readEntries(reader, list, count);
}

template <typename Entry>
void MessageContainer::readList32(MessageReader & reader, std::vector<Entry> & list)
{
	uint32 count = 0;
	reader >> count;
	readEntries(reader, list, count);
}

template <typename Entry>
void MessageContainer::readEntries(MessageReader & reader, std::vector<Entry> & list, uint32 const count)
{
	size_t const minimumSize = MessageWireSize<Entry>::cms_minimum;
	list.clear();
	list.reserve(reader.getListRoom(count, minimumSize));
	for (uint32 i = 0; reader.hasListEntry(i, count, minimumSize); ++i)
	{
		Entry entry{};
		reader >> entry;
		if (reader.hasFailed())
			break;
		list.push_back(std::move(entry));
	}
}

template <typename Entry>
void MessageContainer::writeList(MessageWriter & writer, std::vector<Entry> const & list)
{
	uint16 const count = static_cast<uint16>(list.size());
	writer << count;
	for (uint16 i = 0; i < count; ++i)
		writer << list[i];
}

template <typename Entry>
void MessageContainer::writeList32(MessageWriter & writer, std::vector<Entry> const & list)
{
	uint32 const count = static_cast<uint32>(list.size());
	writer << count;
	for (uint32 i = 0; i < count; ++i)
		writer << list[i];
}

#endif
