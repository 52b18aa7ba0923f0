#ifndef INCLUDED_SpawnerPropertyTemplate_H
#define INCLUDED_SpawnerPropertyTemplate_H

#include "shared/spawning/SpawnDataTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>
#include <vector>

class DataFileReadInterface;

namespace SpawnerPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// A spawner placed in a zone: what it creates (the spawn data), the quest tags of what it
// creates, whether they are to be killed, and whether a dungeon lists them among its spawnable
// objects. The zone server spawns; the client reads spawners to validate them and to list
// what a dungeon can spawn, and an object template carrying one is never client-only. It
// makes no property.
//
//   FORM "SPAW" > FORM "0010" > FORM "SPDT" (the spawn data)
//                             > CHUNK "DATA": bool listed, float first value, float second
//                                   value, float third value, bool kill objective, string
//                                   quest tag, int32 quest tag count
//                             > optional CHUNK "DQTG": strings until it ends (extra quest tags)
//                             > optional FORM "PRQL"
//
// Versions "0000" to "0009" held the spawn list inside the "DATA" chunk, with fewer values.
class SpawnerPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("SPAW"), &SpawnerPropertyTemplateNamespace::ms_className, makeTag("0010")>
{
public:
	// Binds "SPAW" in the property template list and marks it a server tag; the exit chain
	// unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit SpawnerPropertyTemplate(CrcString const & fileName);
	SpawnerPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	SpawnDataTemplate const & getSpawnData() const;
	SpawnDataTemplate::SpawnList const & getSpawnList() const;
	// The listed flag: false leaves this spawner's objects out of a dungeon's spawnable objects.
	bool getFirstFlag() const;
	float getFirstValue() const;
	float getSecondValue() const;
	float getThirdValue() const;
	CrcString const & getQuestTag() const;
	int32 getQuestTagCount() const;
	std::vector<CrcString> const & getExtraQuestTags() const;
	ObjectPrerequisite::List const & getPrerequisites() const;
	bool isKillObjective() const;

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// The spawn data's warnings under the object template's name; a kill objective's objects
	// that cannot be killed; the quest tags against the quest tag table.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;
	// Reads the file again by name over the current values (the prerequisites and extra
	// quest tags emptied first); a missing file is fatal.
	void reload() override;

private:
	void load(DataFileReadInterface & reader);
	void readVersion(DataFileReadInterface & reader, Tag version);
	// The older versions' entries until the chunk ends: a name, a weight and, when given, a
	// one-at-a-time byte.
	static SpawnDataTemplate::SpawnList readOldEntries(DataFileReadInterface & reader, bool oneAtATime);
	void readOptionalQuestTagsAndPrerequisites(DataFileReadInterface & reader, bool questTags);

	std::shared_ptr<SpawnDataTemplate> m_spawnData;
	float m_firstValue;
	float m_secondValue;
	CrcString m_questTag;
	int32 m_questTagCount;
	ObjectPrerequisite::List m_prerequisites;
	float m_thirdValue;
	std::vector<CrcString> m_extraQuestTags;
	bool m_killObjective;
	bool m_listed;
};

#endif
