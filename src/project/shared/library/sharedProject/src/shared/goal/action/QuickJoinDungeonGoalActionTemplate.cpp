/*
 * Holds a quick-join action's dungeon template file name and optional spawn location, and moves
 * them between the data file, the editor's DataEncoder and validation. The spawn location only
 * matters for towns. Both editor paths ask isTown, so for a non-town the field is neither offered
 * nor decoded and stays empty. File reading and writing carry both strings every time, in the same
 * order.
 */
#include "shared/goal/action/QuickJoinDungeonGoalActionTemplate.h"

#include "shared/dungeon/DungeonTable.h"
#include "shared/dungeon/DungeonTemplate.h"
#include "shared/dungeon/DungeonTemplateList.h"
#include "shared/goal/action/GoalActionTemplateFactory.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"

#include <algorithm>

namespace QuickJoinDungeonGoalActionTemplateNamespace
{
	// Looks the dungeon up by name in DungeonTable on each call. The encoder constructor,
	// encodeData and validate all depend on it.
	bool isTown(CrcString const & dungeonTemplate)
	{
		return DungeonTable::getDungeonByName(dungeonTemplate).isTowne();
	}
}

using namespace QuickJoinDungeonGoalActionTemplateNamespace;

Tag const & QuickJoinDungeonGoalActionTemplate::getStaticTag()
{
	static Tag const s_tag = makeTag("QJDA");
	return s_tag;
}

CrcString const & QuickJoinDungeonGoalActionTemplate::getStaticName()
{
	static CrcString const s_name("QuickJoinDungeonGoalActionTemplate");
	return s_name;
}

void QuickJoinDungeonGoalActionTemplate::install()
{
	GoalActionTemplateFactory::installKind<QuickJoinDungeonGoalActionTemplate>();
}

QuickJoinDungeonGoalActionTemplate::QuickJoinDungeonGoalActionTemplate() :
	m_dungeonTemplate(),
	m_spawnLocation()
{
}

// Delegating first leaves both strings empty, so any field the chunk lacks stays empty.
QuickJoinDungeonGoalActionTemplate::QuickJoinDungeonGoalActionTemplate(DataFileReadInterface & reader) :
	QuickJoinDungeonGoalActionTemplate()
{
	// The field order must match write: the dungeon template first, then the spawn location.
	readVersionChunk(reader, getStaticTag(), {makeTag("0000")}, [&](Tag) {
		reader.readString(m_dungeonTemplate);
		reader.readString(m_spawnLocation);
	});
}

QuickJoinDungeonGoalActionTemplate::QuickJoinDungeonGoalActionTemplate(DataEncoder const & encoder) :
	QuickJoinDungeonGoalActionTemplate()
{
	// The dungeon template must be decoded first, because isTown needs it to decide whether a
	// spawn location field exists at all.
	encoder.getFileName("dungeonTemplate", m_dungeonTemplate);
	if (isTown(m_dungeonTemplate))
		encoder.getString("spawnLocation", m_spawnLocation);
}

CrcString const & QuickJoinDungeonGoalActionTemplate::getDungeonTemplate() const
{
	return m_dungeonTemplate;
}

CrcString const & QuickJoinDungeonGoalActionTemplate::getSpawnLocation() const
{
	return m_spawnLocation;
}

Tag const & QuickJoinDungeonGoalActionTemplate::getTag() const
{
	return getStaticTag();
}

CrcString const & QuickJoinDungeonGoalActionTemplate::getName() const
{
	return getStaticName();
}

void QuickJoinDungeonGoalActionTemplate::validate(CrcString const & context) const
{
	std::shared_ptr<DungeonTemplate const> const dungeonTemplate = DungeonTemplateList::fetch(m_dungeonTemplate);
	if (m_spawnLocation.isEmpty())
		return;

	// The comparison is exact. For example, a spawn location of "gate" passes only if some entry
	// in the template's list is named exactly "gate".
	std::vector<DungeonTemplate::PlayerSpawnLocation> const & locations = dungeonTemplate->getPlayerSpawnLocations();
	bool const found = std::any_of(locations.begin(), locations.end(),
		[this](DungeonTemplate::PlayerSpawnLocation const & location) { return location.name == m_spawnLocation; });
	WARNING(!found, ("%s:  QuickJoinDungeonGoalActionTemplate specifies a spawn location (%s) that is not valid for dungeon template (%s).", context.getString(),
		m_spawnLocation.getString(), m_dungeonTemplate.getString()));
	// This check is reached only when a spawn location is set, so it warns when a location has
	// been paired with a dungeon that is not a town.
	WARNING(!isTown(m_dungeonTemplate),
		("%s:  QuickJoinDungeonGoalActionTemplate specifies a non-town dungeon and a spawn location.  Spawn locations can only be used with towns.", context.getString()));
}

void QuickJoinDungeonGoalActionTemplate::write(DataFileWriteInterface & writer) const
{
	// The spawn location is written even when it is empty. The reader expects both strings in this
	// order.
	writeVersionChunk(writer, getStaticTag(), makeTag("0000"), [&] {
		writer.writeString(m_dungeonTemplate, "dungeonTemplate");
		writer.writeString(m_spawnLocation, "spawnLocation");
	});
}

void QuickJoinDungeonGoalActionTemplate::encodeData(DataEncoder & encoder) const
{
	encoder.setFileName("dungeonTemplate", "Select DungeonTemplate", "dungeon", m_dungeonTemplate, false);
	// Uses the same town test as the encoder constructor, so the editor shows and reads back the
	// same set of fields.
	if (isTown(m_dungeonTemplate))
		encoder.setString("spawnLocation", m_spawnLocation);
}
