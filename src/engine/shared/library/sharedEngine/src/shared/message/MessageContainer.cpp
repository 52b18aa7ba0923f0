#include "shared/message/MessageContainer.h"

void MessageContainer::readList(MessageReader & reader, std::vector<uint8> & list)
{
	uint16 const count = reader.readCount16(1);
	list.resize(count);
	if (count > 0)
		reader.read(list.data(), count);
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
	uint16 const count = reader.readCount16(MessageWireSize<CrcString>::cms_minimum + sizeof(int32));
	for (uint16 i = 0; i < count; ++i)
	{
		CrcString key;
		int32 value = 0;
		reader >> key >> value;
		if (reader.hasFailed())
			return;
		map[key] = value;
	}
}

void MessageContainer::writeMap(MessageWriter & writer, MessageMap const & map)
{
	uint16 const count = static_cast<uint16>(map.size());
	writer << count;
	uint16 written = 0;
	for (MessageMap::const_iterator i = map.begin(); i != map.end() && written < count; ++i, ++written)
		writer << i->first << i->second;
}
