/*
 * Reads, writes, edits and validates a spawn-object action: a SpawnDataTemplate, a number to
 * spawn, an offset, and an inner and outer radius. Each instance owns a template from
 * construction, because the reading constructor delegates to the default one before reading
 * replaces it. Versions "0000" and "0001" are read, and write always emits "0001" with the
 * template's own form first, then a "DATA" chunk. perform does nothing here. validate warns on
 * counts below 1, on negative or non-number radii, and on an outer radius below the inner one.
 */
#include "shared/ability/abilityAction/SpawnObjectAbilityAction.h"

#include "shared/ability/abilityAction/AbilityActionFactory.h"
#include "shared/spawning/SpawnDataTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace SpawnObjectAbilityActionNamespace
{
	Tag const cs_spawnObjectVersion0000 = makeTag("0000");
	Tag const cs_spawnObjectVersion0001 = makeTag("0001");
	Tag const cs_spawnObjectDataTag = makeTag("DATA");

	char const * const cs_numberToSpawnLabel = "Number to Spawn";
	char const * const cs_spawnOffsetLabel = "Spawn Offset";
	char const * const cs_spawnOffsetXLabel = "Offset X";
	char const * const cs_spawnOffsetZLabel = "Offset Z";
	char const * const cs_spawnAreaLabel = "Spawn Area";
	char const * const cs_innerRadiusLabel = "Inner Radius";
	char const * const cs_outerRadiusLabel = "Outer Radius";

	// A radius that is not a number is not 0 or greater either.
	void validateSpawnRadius(char const * const ownerName, char const * const label, float const radius)
	{
		// For example, -0.5 triggers the warning while 0 does not.
		WARNING(!(radius >= 0.0f), ("%s: %s has %s set to %f. If should be 0 or greater.", ownerName, SpawnObjectAbilityAction::cms_className, label, static_cast<double>(radius)));
	}
}

using namespace SpawnObjectAbilityActionNamespace;

Tag const SpawnObjectAbilityAction::cms_tag = makeTag("SOAA");
char const * const SpawnObjectAbilityAction::cms_className = "SpawnObjectAbilityAction";

void SpawnObjectAbilityAction::install()
{
	AbilityActionFactory::installKind<SpawnObjectAbilityAction>();
}

SpawnObjectAbilityAction::SpawnObjectAbilityAction() :
	m_spawnData(std::make_shared<SpawnDataTemplate>())
{
}

SpawnObjectAbilityAction::SpawnObjectAbilityAction(DataFileReadInterface & reader) :
	SpawnObjectAbilityAction()
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// Only "0000" and "0001" are accepted, and any other tag is reported.
	if (version != cs_spawnObjectVersion0000 && version != cs_spawnObjectVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	readVersion(reader, version);
	reader.exitForm();
}

SpawnObjectAbilityAction::~SpawnObjectAbilityAction() = default;

void SpawnObjectAbilityAction::readVersion(DataFileReadInterface & reader, Tag const version)
{
	reader.enterForm(version);
	// The template reads its own form here, before the DATA chunk, matching the order write uses.
	m_spawnData = std::make_shared<SpawnDataTemplate>(reader);
	reader.enterChunk(cs_spawnObjectDataTag);
	m_numberToSpawn = reader.readInt32();
	// Version "0000" holds only the count, so the offset and both radii keep their values from
	// construction.
	if (version == cs_spawnObjectVersion0001)
	{
		m_spawnOffset = DataFileUtilities::readVector(reader);
		m_innerRadius = reader.readFloat();
		m_outerRadius = reader.readFloat();
	}
	reader.exitChunk();
	reader.exitForm();
}

Tag SpawnObjectAbilityAction::getTag() const
{
	return cms_tag;
}

char const * SpawnObjectAbilityAction::getName() const
{
	return cms_className;
}

void SpawnObjectAbilityAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cs_spawnObjectVersion0001);
	m_spawnData->write(writer);
	writer.insertChunk(cs_spawnObjectDataTag);
	writer.writeInt32(m_numberToSpawn, cs_numberToSpawnLabel);
	// The whole vector is written, although the editor edits only X and Z.
	DataFileUtilities::writeVector(writer, m_spawnOffset, cs_spawnOffsetLabel);
	writer.writeFloat(m_innerRadius, cs_innerRadiusLabel);
	writer.writeFloat(m_outerRadius, cs_outerRadiusLabel);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void SpawnObjectAbilityAction::decodeData(DataEncoder const & encoder)
{
	// A fresh template decodes the editor data and then replaces the pointer, so any other owner
	// of the previous template keeps it unchanged.
	std::shared_ptr<SpawnDataTemplate> const spawnData = std::make_shared<SpawnDataTemplate>();
	spawnData->decodeData(encoder);
	m_spawnData = spawnData;
	encoder.getInteger(cs_numberToSpawnLabel, m_numberToSpawn);
	DataEncoder offset;
	// Offset and area are nested sub-encoders. When one is missing its fields keep their values,
	// and the offset's Y is never taken from the editor.
	if (encoder.getSubEncoder(cs_spawnOffsetLabel, offset))
	{
		offset.getFloat(cs_spawnOffsetXLabel, m_spawnOffset.x);
		offset.getFloat(cs_spawnOffsetZLabel, m_spawnOffset.z);
	}
	DataEncoder area;
	if (encoder.getSubEncoder(cs_spawnAreaLabel, area))
	{
		area.getFloat(cs_innerRadiusLabel, m_innerRadius);
		area.getFloat(cs_outerRadiusLabel, m_outerRadius);
	}
}

void SpawnObjectAbilityAction::encodeData(DataEncoder & encoder) const
{
	m_spawnData->encodeData(encoder);
	encoder.setInteger(cs_numberToSpawnLabel, m_numberToSpawn);
	DataEncoder offset;
	offset.setFloat(cs_spawnOffsetXLabel, m_spawnOffset.x);
	offset.setFloat(cs_spawnOffsetZLabel, m_spawnOffset.z);
	encoder.setSubEncoder(cs_spawnOffsetLabel, offset);
	DataEncoder area;
	area.setFloat(cs_innerRadiusLabel, m_innerRadius);
	area.setFloat(cs_outerRadiusLabel, m_outerRadius);
	encoder.setSubEncoder(cs_spawnAreaLabel, area);
}

void SpawnObjectAbilityAction::perform(Object &, Object &) const
{
}

void SpawnObjectAbilityAction::validate(CrcString const & ownerName) const
{
	char const * const owner = ownerName.getString();
	m_spawnData->validate(ownerName);
	// A count of 0, for example, warns. Validation only reports and changes nothing.
	WARNING(m_numberToSpawn < 1, ("%s: %s has %s set to %d. It should be 1 or greater.", owner, cms_className, cs_numberToSpawnLabel, m_numberToSpawn));
	validateSpawnRadius(owner, cs_innerRadiusLabel, m_innerRadius);
	validateSpawnRadius(owner, cs_outerRadiusLabel, m_outerRadius);
	// With an inner radius of 5 and an outer radius of 3 this warns. If either radius is not a
	// number the comparison is false, and only the radius checks above warn.
	WARNING(m_outerRadius < m_innerRadius, ("%s: %s has %s < %s (%f < %f).", owner, cms_className, cs_outerRadiusLabel, cs_innerRadiusLabel, static_cast<double>(m_outerRadius), static_cast<double>(m_innerRadius)));
}
