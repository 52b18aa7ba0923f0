/*
 * Describes a trip to a dungeon template and a spawn location, optionally with private and
 * allow-existing-instance flags, stored under whatever tag getTag returns. The instanceFlags value
 * given to the constructor decides whether the two flags exist in the file and in the editor.
 * write, load, encodeData and decodeData all test it, so the setting must match when a file is
 * written and when it is read back. Accessors expose the fields; performing does nothing here, and
 * describe returns only the name.
 */
#include "shared/objectAction/TravelObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/file/FileSystem.h"

namespace TravelObjectActionNamespace
{
	Tag const cms_travelVersion = makeTag("0000");
	char const * const cs_dungeonTemplateLabel = "DungeonTemplate";
	char const * const cs_spawnLocationLabel = "SpawnLocation";
	char const * const cs_privateLabel = "Private";
	char const * const cs_allowExistingInstanceLabel = "AllowExistingInstance";
}

using namespace TravelObjectActionNamespace;

// Defaults are not private and existing instances allowed; these values remain whenever the flags
// are not stored.
TravelObjectAction::TravelObjectAction(bool const instanceFlags) :
	ObjectAction(),
	m_instanceFlags(instanceFlags),
	m_dungeonTemplateName(),
	m_spawnLocation(),
	m_private(false),
	m_allowExistingInstance(true)
{
}

CrcString const & TravelObjectAction::getDungeonTemplateName() const
{
	return m_dungeonTemplateName;
}

CrcString const & TravelObjectAction::getSpawnLocation() const
{
	return m_spawnLocation;
}

bool TravelObjectAction::isPrivate() const
{
	return m_private;
}

bool TravelObjectAction::allowsExistingInstance() const
{
	return m_allowExistingInstance;
}

void TravelObjectAction::perform(Object &) const
{
}

void TravelObjectAction::write(DataFileWriteInterface & writer) const
{
	// Version 0000 is the only layout: the template name, the spawn location, then the two int8
	// flags only when m_instanceFlags is set.
	ChunkForm::insert(writer, getTag(), cms_travelVersion);
	writer.writeString(m_dungeonTemplateName, cs_dungeonTemplateLabel);
	writer.writeString(m_spawnLocation, cs_spawnLocationLabel);
	if (m_instanceFlags)
	{
		writer.writeInt8(m_private ? 1 : 0, cs_privateLabel);
		writer.writeInt8(m_allowExistingInstance ? 1 : 0, cs_allowExistingInstanceLabel);
	}
	ChunkForm::exit(writer);
}

void TravelObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, getTag(), cms_travelVersion);
	reader.readString(m_dungeonTemplateName);
	reader.readString(m_spawnLocation);
	if (m_instanceFlags)
	{
		m_private = reader.readBool();
		m_allowExistingInstance = reader.readBool();
	}
	ChunkForm::exit(reader);
}

void TravelObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getFileName(cs_dungeonTemplateLabel, m_dungeonTemplateName);
	encoder.getString(cs_spawnLocationLabel, m_spawnLocation);
	if (m_instanceFlags)
	{
		encoder.getBoolean(cs_privateLabel, m_private);
		encoder.getBoolean(cs_allowExistingInstanceLabel, m_allowExistingInstance);
	}
}

void TravelObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	// The dungeon template is chosen through a file picker titled "Select DungeonTemplate", while
	// the spawn location is free text.
	encoder.setFileName(cs_dungeonTemplateLabel, "Select DungeonTemplate", "dungeon", m_dungeonTemplateName, false);
	encoder.setString(cs_spawnLocationLabel, m_spawnLocation);
	if (m_instanceFlags)
	{
		encoder.setBoolean(cs_privateLabel, m_private);
		encoder.setBoolean(cs_allowExistingInstanceLabel, m_allowExistingInstance);
	}
}

std::string TravelObjectAction::describe() const
{
	// The description is just the name from getName, with no field values.
	return getName();
}

void TravelObjectAction::validate(CrcString const & ownerName, void *) const
{
	// A missing template is reported by whoever lists the files, not here.
	if (m_dungeonTemplateName.isEmpty() || !FileSystem::exists(m_dungeonTemplateName, true))
		return;
	// This is reached only with a set template whose file exists; checkDungeon gets the owner, the
	// template name and the table entry looked up by that name.
	checkDungeon(ownerName.getString(), m_dungeonTemplateName.getString(), DungeonTable::getDungeonByName(m_dungeonTemplateName));
}
