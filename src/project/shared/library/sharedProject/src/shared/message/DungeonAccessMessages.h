#ifndef INCLUDED_DungeonAccessMessages_H
#define INCLUDED_DungeonAccessMessages_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/dungeon/DungeonAccessData.h"
#include "shared/message/MessageBase.h"

#include <map>
#include <vector>

class MessageReader;

// Whether the player may enter dungeons, asked of and answered by the zone server, and the
// player's progress in a campaign.

// ======================================================================

// The dungeons whose verdicts the client wants, in the order it asks; an id may repeat.
class DungeonAccessDataRequestMessage : public MessageBase
{
	MESSAGE_TYPE("DungeonAccessDataRequest")

public:
	// The count travels in 16 bits: at most that many ids go out, never a wrapped count.
	static constexpr size_t cms_maximumIds = 0xFFFF;

	explicit DungeonAccessDataRequestMessage(std::vector<uint32> const & dungeonIds);
	explicit DungeonAccessDataRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::vector<uint32> const & getDungeonIds() const { return m_dungeonIds; }

private:
	std::vector<uint32> m_dungeonIds;
};

// ======================================================================

// One verdict per dungeon id; an id sent twice keeps the verdict read last.
class DungeonAccessDataResponseMessage : public MessageBase
{
	MESSAGE_TYPE("DungeonAccessDataResponse")

public:
	typedef std::map<uint32, DungeonAccessData> AccessData;

	explicit DungeonAccessDataResponseMessage(AccessData const & accessData);
	explicit DungeonAccessDataResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	AccessData const & getAccessData() const { return m_accessData; }

private:
	AccessData m_accessData;
};

// ======================================================================

// The player's progress in one campaign (dungeon category), named by the CRC-32C of the
// category's name. A read message names the first category of the table whose name has that
// CRC (empty when none has); it keeps the received CRC and packs it back unchanged, so that an
// unknown id is not lost.
class DungeonCategoryProgressMessage : public MessageBase
{
	MESSAGE_TYPE("DungeonCategoryProgress")

public:
	DungeonCategoryProgressMessage(uint32 categoryCrc, int32 progress);
	explicit DungeonCategoryProgressMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getCategoryCrc() const { return m_categoryCrc; }
	CrcString const & getCategory() const { return m_category; }
	int32 getProgress() const { return m_progress; }

private:
	uint32 m_categoryCrc;
	CrcString m_category;
	int32 m_progress;
};

#endif
