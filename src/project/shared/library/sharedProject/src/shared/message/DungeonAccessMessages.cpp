/*
 * Serializes dungeon access requests, their answers and campaign progress. Both lists carry a
 * 16-bit count before their entries, and the response writes its map in ascending id order. The
 * progress reader also looks up the received CRC in the dungeon category table.
 */
#include "shared/message/DungeonAccessMessages.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/message/MessageContainer.h"

#include <algorithm>

DungeonAccessDataRequestMessage::DungeonAccessDataRequestMessage(std::vector<uint32> const & dungeonIds) :
	m_dungeonIds(dungeonIds)
{
}

DungeonAccessDataRequestMessage::DungeonAccessDataRequestMessage(MessageReader & reader)
{
	MessageContainer::readList(reader, m_dungeonIds);
}

void DungeonAccessDataRequestMessage::pack(MessageWriter & writer) const
{
	// Capped at cms_maximumIds: 70000 ids give a count of 65535, and the last 4465 ids are not
	// written; the uint16 index stops at count, so it never wraps.
	uint16 const count = static_cast<uint16>(std::min(m_dungeonIds.size(), cms_maximumIds));
	writer << count;
	for (uint16 i = 0; i < count; ++i)
		writer << m_dungeonIds[i];
}

// ======================================================================

DungeonAccessDataResponseMessage::DungeonAccessDataResponseMessage(AccessData const & accessData) :
	m_accessData(accessData)
{
}

DungeonAccessDataResponseMessage::DungeonAccessDataResponseMessage(MessageReader & reader)
{
	uint16 count = 0;
	reader >> count;
	// The minimum entry size given to hasListEntry is 4 bytes for the uint32 id plus the data's
	// minimum wire size.
	for (uint16 i = 0; reader.hasListEntry(i, count, 4 + DungeonAccessData::cms_minimumWireSize); ++i)
	{
		uint32 dungeonId = 0;
		DungeonAccessData data;
		reader >> dungeonId >> data;
		// The payload ended inside it: the reader has warned.
		if (reader.hasFailed())
			break;
		m_accessData[dungeonId] = std::move(data);
	}
}

void DungeonAccessDataResponseMessage::pack(MessageWriter & writer) const
{
	// Past the 16-bit count the entries of the highest ids stay behind.
	uint16 const count = static_cast<uint16>(std::min<size_t>(m_accessData.size(), 0xFFFF));
	// Written as int16, whose 16 bits equal those of the uint16 count.
	writer << static_cast<int16>(count);
	uint16 written = 0;
	// The loop ends on the written count, not on end(); count never exceeds the map's size, so the
	// iterator stays in range.
	for (AccessData::const_iterator i = m_accessData.begin(); written < count; ++i, ++written)
		writer << i->first << i->second;
}

// ======================================================================

DungeonCategoryProgressMessage::DungeonCategoryProgressMessage(uint32 const categoryCrc, int32 const progress) :
	m_categoryCrc(categoryCrc),
	m_progress(progress)
{
}

DungeonCategoryProgressMessage::DungeonCategoryProgressMessage(MessageReader & reader) :
	m_categoryCrc(0),
	m_progress(0)
{
	reader >> m_categoryCrc >> m_progress;
	for (DungeonCategoryTable::Category const & category : DungeonCategoryTable::getCategories())
		if (category.name.getCrc() == m_categoryCrc)
		{
			m_category = category.name;
			break;
		}
}

void DungeonCategoryProgressMessage::pack(MessageWriter & writer) const
{
	writer << m_categoryCrc << m_progress;
}
