#ifndef INCLUDED_JoinableDungeon_H
#define INCLUDED_JoinableDungeon_H

#include "shared/core/GameInstanceInfo.h"
#include "shared/core/Types.h"

#include <string>

class MessageReader;
class MessageWriter;

// One game of the lobby's list of joinable games. The region is the CRC of a region name of
// the shared game configuration. The value after the completion ratio is carried, not used.
class JoinableDungeon
{
public:
	// The fewest bytes it takes on the wire, which bounds a list's count against the bytes left.
	static size_t const cms_minimumWireSize = 2 + GameInstanceInfo::cms_minimumWireSize + 4 + 4 + 4 + 4;

	JoinableDungeon() = default;
	JoinableDungeon(std::string const & name, GameInstanceInfo const & instance, uint32 population, float completionRatio, uint32 furtherValue, int32 region);

	std::string const & getName() const { return m_name; }
	GameInstanceInfo const & getInstance() const { return m_instance; }
	uint32 getPopulation() const { return m_population; }
	float getCompletionRatio() const { return m_completionRatio; }
	uint32 getFurtherValue() const { return m_furtherValue; }
	int32 getRegion() const { return m_region; }

	void read(MessageReader & reader);
	void write(MessageWriter & writer) const;

	bool operator==(JoinableDungeon const & rhs) const = default;

private:
	std::string m_name;
	GameInstanceInfo m_instance;
	uint32 m_population = 0;
	float m_completionRatio = 0.0f;
	uint32 m_furtherValue = 0;
	int32 m_region = 0;
};

MessageReader & operator>>(MessageReader & reader, JoinableDungeon & value);
MessageWriter & operator<<(MessageWriter & writer, JoinableDungeon const & value);

#endif
