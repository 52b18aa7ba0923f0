/*
 * Byte lists and the name-to-int32 map, which are not handled by the header templates.
 */
#include "shared/message/MessageContainer.h"

void MessageContainer::readList(MessageReader & reader, std::vector<uint8> & list)
{
	uint16 count = 0;
	reader >> count;
	// The size is capped by the bytes left, so a count of 1000 with 10 bytes left copies 10 bytes.
	list.resize(reader.getListRoom(count, 1));
	if (!list.empty())
		reader.read(list.data(), list.size());
	// When fewer bytes than the count were there, this fails the reader with one warning; a
	// complete list leaves the reader as it was.
	static_cast<void>(reader.hasListEntry(list.size(), count, 1));
}

void MessageContainer::writeList(MessageWriter & writer, std::vector<uint8> const & list)
{
	uint16 const count = static_cast<uint16>(list.size());
	writer << count;
	if (count > 0)
		writer.write(list.data(), count);
}

void MessageContainer::readMap(MessageReader & reader, MessageMap & map)
{
	map.clear();
	uint16 count = 0;
	reader >> count;
	// A name and its value: at least a length and four bytes.
	for (uint16 i = 0; reader.hasListEntry(i, count, 2 + 4); ++i)
	{
		CrcString key;
		int32 value = 0;
		reader >> key >> value;
		if (reader.hasFailed())
			break;
		map[key] = value;
	}
}

void MessageContainer::writeMap(MessageWriter & writer, MessageMap const & map)
{
	uint16 const count = static_cast<uint16>(map.size());
	writer << count;
	uint16 written = 0;
	// The second guard stops after 65535 entries, matching the truncated count.
	for (MessageMap::const_iterator i = map.begin(); i != map.end() && written < count; ++i, ++written)
		writer << i->first << i->second;
}
