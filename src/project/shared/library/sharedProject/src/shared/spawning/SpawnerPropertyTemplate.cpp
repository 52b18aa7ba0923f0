/*
 * Loads the "SPAW" property template from any version "0000" to "0010" and turns each older layout
 * into a SpawnDataTemplate, so callers see one shape whatever the file's age. load enters the form
 * and hands the version to readVersion. readVersion either reads the nested spawn data ("0010") or
 * rebuilds it from the old entries through readOldEntries, then reads the extra quest tags and
 * prerequisites for versions from "0003" on. reload runs load again on the current object, and
 * validateForObjectTemplate passes the owner's name to the spawn data's checks before running its
 * own.
 */
#include "shared/spawning/SpawnerPropertyTemplate.h"

#include "shared/core/NameTableReading.h"
#include "shared/core/PropertyTemplateKind.h"
#include "shared/core/VersionTag.h"
#include "shared/quest/QuestTagTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

namespace SpawnerPropertyTemplateNamespace
{
	char const * const ms_className = "SpawnerPropertyTemplate";

	Tag const cs_spawnerDataTag = makeTag("DATA");
	Tag const cs_extraQuestTagsTag = makeTag("DQTG");
	// The AI templates that make an object killable.
	Tag const cs_aiPropertyTemplateTag = makeTag("AI_P");
	Tag const cs_aiBehaviorPropertyTemplateTag = makeTag("AIBP");

	std::shared_ptr<SpawnDataTemplate::SpawnEntry const> makeEntry(CrcString const & name, float const weight, int32 const duplicateRestriction)
	{
		std::shared_ptr<SpawnDataTemplate::SpawnEntry> const entry = std::make_shared<SpawnDataTemplate::SpawnEntry>();
		// Uses the same empty-name rule as the spawn data: no lookup and no template.
		entry->objectTemplate = name.isEmpty() ? nullptr : ObjectTemplateList::fetch(name);
		entry->weight = weight;
		entry->duplicateRestriction = duplicateRestriction;
		return entry;
	}

	bool isKillable(ObjectTemplate const & objectTemplate)
	{
		// Any non-null property template under either AI tag is enough; the template does not need
		// both.
		return objectTemplate.getPropertyTemplate(cs_aiPropertyTemplateTag) || objectTemplate.getPropertyTemplate(cs_aiBehaviorPropertyTemplateTag);
	}
}

using namespace SpawnerPropertyTemplateNamespace;

void SpawnerPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<SpawnerPropertyTemplate>(SpawnerPropertyTemplateNamespace::ms_className);
	ObjectTemplate::registerServerPropertyTag(cms_tag);
}

std::shared_ptr<PropertyTemplate> SpawnerPropertyTemplate::create()
{
	// An unnamed template that holds only the constructor's defaults.
	return std::make_shared<SpawnerPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> SpawnerPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<SpawnerPropertyTemplate>(fileName, reader);
}

SpawnerPropertyTemplate::SpawnerPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_spawnData(std::make_shared<SpawnDataTemplate>()),
	m_firstValue(0.0f),
	m_secondValue(0.0f),
	m_questTag(),
	m_questTagCount(0),
	m_prerequisites(),
	m_thirdValue(-1.0f),
	m_extraQuestTags(),
	m_killObjective(false),
	m_listed(true)
{
}

SpawnerPropertyTemplate::SpawnerPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	SpawnerPropertyTemplate(fileName)
{
	// Delegating first gives every field its default before load reads over it.
	load(reader);
}

SpawnDataTemplate const & SpawnerPropertyTemplate::getSpawnData() const
{
	return *m_spawnData;
}

SpawnDataTemplate::SpawnList const & SpawnerPropertyTemplate::getSpawnList() const
{
	return m_spawnData->getSpawnList();
}

bool SpawnerPropertyTemplate::getFirstFlag() const
{
	return m_listed;
}

float SpawnerPropertyTemplate::getFirstValue() const
{
	return m_firstValue;
}

float SpawnerPropertyTemplate::getSecondValue() const
{
	return m_secondValue;
}

float SpawnerPropertyTemplate::getThirdValue() const
{
	return m_thirdValue;
}

CrcString const & SpawnerPropertyTemplate::getQuestTag() const
{
	return m_questTag;
}

int32 SpawnerPropertyTemplate::getQuestTagCount() const
{
	return m_questTagCount;
}

std::vector<CrcString> const & SpawnerPropertyTemplate::getExtraQuestTags() const
{
	return m_extraQuestTags;
}

ObjectPrerequisite::List const & SpawnerPropertyTemplate::getPrerequisites() const
{
	return m_prerequisites;
}

bool SpawnerPropertyTemplate::isKillObjective() const
{
	return m_killObjective;
}

Tag SpawnerPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> SpawnerPropertyTemplate::createProperty(Object &) const
{
	return nullptr;
}

void SpawnerPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	CrcString const & name = objectTemplate.getName();
	// The spawn data's warnings are named by the owning object template, not by this file.
	m_spawnData->validate(name);
	// Entries with no template are skipped, so an empty name never warns here.
	if (m_killObjective)
		for (std::shared_ptr<SpawnDataTemplate::SpawnEntry const> const & entry : m_spawnData->getSpawnList())
			WARNING(entry->objectTemplate && !isKillable(*entry->objectTemplate),
				("Spawner is a kill objective but can spawn %s which is not killable", entry->objectTemplate->getName().getString()));
	// The extra tags are verified only when the main quest tag is set; with an empty main tag they
	// are not checked.
	if (!m_questTag.isEmpty())
	{
		QuestTagTable::verify(m_questTag, name);
		for (CrcString const & questTag : m_extraQuestTags)
			QuestTagTable::verify(questTag, name);
	}
}

void SpawnerPropertyTemplate::reload()
{
	// The lambda calls load on this same object rather than building a new one.
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

void SpawnerPropertyTemplate::load(DataFileReadInterface & reader)
{
	// Read over, these two would otherwise hold every entry twice after a reload.
	m_prerequisites.clear();
	m_extraQuestTags.clear();

	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// A negative number from VersionTag::getNumber is reported as an unknown version, and the same
	// call in readVersion picks the layout.
	if (VersionTag::getNumber(version, 0, 10) < 0)
		DataFileUtilities::reportUnknownVersionTag(reader);
	readVersion(reader, version);
	reader.exitForm();

	// Normalises the count: no quest tag forces 0, and a tag with a count below 2 gets 1. A tag
	// from a version without a count ("0004" to "0006") therefore counts once, while a count of 3
	// stays 3.
	if (m_questTag.isEmpty())
		m_questTagCount = 0;
	else if (m_questTagCount < 2)
		m_questTagCount = 1;
}

void SpawnerPropertyTemplate::readVersion(DataFileReadInterface & reader, Tag const version)
{
	int const number = VersionTag::getNumber(version, 0, 10);
	// Versions "0000" and "0001" are a bare chunk named by the version tag, not a form, and they
	// carry no prerequisites or extra tags.
	if (number <= 1)
	{
		// One object template by name, always spawnable again.
		reader.enterChunk(version);
		// The old layout stored two floats here; they are read and dropped, so the first and
		// second values keep what they had.
		reader.readFloat();
		reader.readFloat();
		if (number == 1)
			m_killObjective = reader.readBool();
		CrcString name;
		reader.readString(name);
		reader.exitChunk();
		SpawnDataTemplate::SpawnList spawnList;
		if (!name.isEmpty())
			spawnList.push_back(makeEntry(name, 1.0f, SpawnDataTemplate::DR_noRestriction));
		// Old spawners held a single object, so both limits are 1; an empty name gives an empty
		// list.
		m_spawnData = std::make_shared<SpawnDataTemplate>(spawnList, 1, 1);
		return;
	}

	if (number == 2)
	{
		reader.enterChunk(version);
		m_firstValue = reader.readFloat();
		m_secondValue = reader.readFloat();
		m_killObjective = reader.readBool();
		SpawnDataTemplate::SpawnList const spawnList = readOldEntries(reader, false);
		reader.exitChunk();
		// A second value above 0 gives a lifetime limit of 0, otherwise 1; for example 30 gives 0
		// and 0 gives 1. The concurrent limit is always 1.
		m_spawnData = std::make_shared<SpawnDataTemplate>(spawnList, 1, m_secondValue > 0.0f ? 0 : 1);
		return;
	}

	// From "0003" on, the version is a form, which lets the optional chunks follow the data chunk.
	reader.enterForm(version);
	if (number == 10)
	{
		// The nested "SPDT" form comes before the "DATA" chunk and carries both limits itself, so
		// nothing here derives them.
		m_spawnData = std::make_shared<SpawnDataTemplate>(reader);
		reader.enterChunk(cs_spawnerDataTag);
		m_listed = reader.readBool();
		m_firstValue = reader.readFloat();
		m_secondValue = reader.readFloat();
		m_thirdValue = reader.readFloat();
		m_killObjective = reader.readBool();
		reader.readString(m_questTag);
		m_questTagCount = reader.readInt32();
		reader.exitChunk();
	}
	else
	{
		reader.enterChunk(cs_spawnerDataTag);
		// Each field is read only from the version that added it, in stored order: listed from
		// "0008", the limits only in "0009", the third value from "0006", the quest tag from
		// "0004", the count from "0007", and a one-at-a-time byte per entry from "0005".
		if (number >= 8)
			m_listed = reader.readBool();
		int32 concurrentSpawnLimit = 1;
		int32 lifetimeSpawnLimit = 1;
		if (number == 9)
		{
			concurrentSpawnLimit = reader.readInt32();
			lifetimeSpawnLimit = reader.readInt32();
		}
		m_firstValue = reader.readFloat();
		m_secondValue = reader.readFloat();
		if (number >= 6)
			m_thirdValue = reader.readFloat();
		m_killObjective = reader.readBool();
		if (number >= 4)
			reader.readString(m_questTag);
		if (number >= 7)
			m_questTagCount = reader.readInt32();
		SpawnDataTemplate::SpawnList const spawnList = readOldEntries(reader, number >= 5);
		reader.exitChunk();
		// Versions before "0009" store no limits, so the lifetime limit comes from the second
		// value as in "0002", and the concurrent limit stays 1.
		if (number < 9)
			lifetimeSpawnLimit = m_secondValue > 0.0f ? 0 : 1;
		m_spawnData = std::make_shared<SpawnDataTemplate>(spawnList, concurrentSpawnLimit, lifetimeSpawnLimit);
	}
	readOptionalQuestTagsAndPrerequisites(reader, number >= 6);
	reader.exitForm();
}

SpawnDataTemplate::SpawnList SpawnerPropertyTemplate::readOldEntries(DataFileReadInterface & reader, bool const oneAtATime)
{
	SpawnDataTemplate::SpawnList spawnList;
	while (!reader.isAtEndOfChunk())
	{
		CrcString name;
		reader.readString(name);
		float const weight = reader.readFloat();
		// The && keeps the byte from being read at all when the version has none; reading it
		// anyway would shift every later entry.
		bool const restricted = oneAtATime && reader.readBool();
		spawnList.push_back(makeEntry(name, weight, restricted ? SpawnDataTemplate::DR_oneAtATime : SpawnDataTemplate::DR_noRestriction));
	}
	return spawnList;
}

void SpawnerPropertyTemplate::readOptionalQuestTagsAndPrerequisites(DataFileReadInterface & reader, bool const questTags)
{
	// Extra quest tags are tried only from "0006" on, and the result of enterChunk decides whether
	// there is a chunk to read and exit.
	if (questTags && reader.enterChunk(cs_extraQuestTagsTag, true))
	{
		NameTableReading::readNamesToEndOfChunk(reader, m_extraQuestTags);
		reader.exitChunk();
	}
	// Prerequisites are read for every form version, after the optional chunk.
	ObjectPrerequisiteFactory::readObjectPrerequisites(m_prerequisites, reader);
}
