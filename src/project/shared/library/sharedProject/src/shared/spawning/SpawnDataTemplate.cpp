/*
 * Reads, writes, edits and checks a spawn list together with its two limits. The reader
 * constructor enters the "SPDT" form and hands the version to readVersion, which fills the limits
 * and then appends one entry per record. write always emits version "0001", so a "0000" file that
 * is read and written again comes out as "0001". encodeData and decodeData move the same values to
 * and from an editor form under shared labels, and validate only warns. Entries are read-only
 * through the list, and an entry with no object template stands for an empty name in every
 * direction.
 */
#include "shared/spawning/SpawnDataTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

#include <algorithm>

namespace SpawnDataTemplateNamespace
{
	Tag const cs_spawnDataVersion0000 = makeTag("0000");
	Tag const cs_spawnDataVersion0001 = makeTag("0001");
	Tag const cs_spawnDataDataTag = makeTag("DATA");
	Tag const cs_spawnDataListTag = makeTag("WTSL");
	// The base tag of the quest provider's property template.
	Tag const cs_spawnDataQuestProviderTag = makeTag("QPRP");

	// The labels name both the written fields and the editor form's fields, so write, encodeData
	// and decodeData agree on them.
	char const * const cs_spawnListLabel = "Weighted Spawn List";
	char const * const cs_spawnObjectTemplateLabel = "Object Template";
	char const * const cs_spawnWeightLabel = "Weight";
	char const * const cs_spawnDuplicateRestrictionLabel = "Duplicate Restriction";
	char const * const cs_concurrentSpawnLimitLabel = "Concurrent Spawn Limit";
	char const * const cs_lifetimeSpawnLimitLabel = "Lifetime Spawn Limit";

	// By value: the restriction's name.
	char const * const cs_duplicateRestrictionNames[] = {"DR_invalid", "DR_noRestriction", "DR_oneAtATime", "DR_onlyOne"};

	// Built once, on first use, from all four names including DR_invalid, so the editor can still
	// show an entry whose restriction is invalid.
	std::vector<CrcString> const & getDuplicateRestrictionChoices()
	{
		static std::vector<CrcString> const s_choices(std::begin(cs_duplicateRestrictionNames), std::end(cs_duplicateRestrictionNames));
		return s_choices;
	}

	// An empty name yields no template without asking the list; write then puts back an empty name
	// for that entry.
	std::shared_ptr<ObjectTemplate const> fetchSpawnObjectTemplate(CrcString const & name)
	{
		return name.isEmpty() ? nullptr : ObjectTemplateList::fetch(name);
	}

	// The inverse of fetchSpawnObjectTemplate: an entry with no template gives the empty name.
	CrcString const & getSpawnObjectTemplateName(SpawnDataTemplate::SpawnEntry const & entry)
	{
		return entry.objectTemplate ? entry.objectTemplate->getName() : CrcString::empty;
	}
}

using namespace SpawnDataTemplateNamespace;

Tag const SpawnDataTemplate::cms_tag = makeTag("SPDT");

char const * SpawnDataTemplate::getDuplicateRestrictionName(int32 const duplicateRestriction)
{
	// Checked against the enum's ends before indexing: 0 and 4 both give "DR_invalid", while 2
	// gives "DR_oneAtATime".
	if (duplicateRestriction < DR_noRestriction || duplicateRestriction > DR_onlyOne)
		return cs_duplicateRestrictionNames[DR_invalid];
	return cs_duplicateRestrictionNames[duplicateRestriction];
}

int32 SpawnDataTemplate::findDuplicateRestriction(std::string const & name)
{
	// The loop starts at DR_invalid, so "dr_invalid" also returns 0, the same as an unknown name;
	// "dr_onlyone" returns 3.
	for (int32 value = DR_invalid; value <= DR_onlyOne; ++value)
		if (StringUtilities::compareNoCase(name.c_str(), cs_duplicateRestrictionNames[value]) == 0)
			return value;
	return DR_invalid;
}

SpawnDataTemplate::SpawnDataTemplate() = default;

SpawnDataTemplate::SpawnDataTemplate(SpawnList const & spawnList, int32 const concurrentSpawnLimit, int32 const lifetimeSpawnLimit) :
	m_spawnList(spawnList),
	m_concurrentSpawnLimit(concurrentSpawnLimit),
	m_lifetimeSpawnLimit(lifetimeSpawnLimit)
{
}

SpawnDataTemplate::SpawnDataTemplate(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version != cs_spawnDataVersion0000 && version != cs_spawnDataVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// The version tag names a form nested inside "SPDT", and readVersion enters it.
	readVersion(reader, version);
	reader.exitForm();
}

SpawnDataTemplate::~SpawnDataTemplate() = default;

void SpawnDataTemplate::readVersion(DataFileReadInterface & reader, Tag const version)
{
	reader.enterForm(version);

	reader.enterChunk(cs_spawnDataDataTag);
	// The limits come first, in a chunk of their own ahead of the list chunk, and write keeps the
	// same order.
	m_concurrentSpawnLimit = reader.readInt32();
	m_lifetimeSpawnLimit = reader.readInt32();
	reader.exitChunk();

	reader.enterChunk(cs_spawnDataListTag);
	// Records carry no count, so reading stops when the chunk is used up.
	while (!reader.isAtEndOfChunk())
	{
		std::shared_ptr<SpawnEntry> const entry = std::make_shared<SpawnEntry>();
		CrcString name;
		reader.readString(name);
		entry->weight = reader.readFloat();
		// Version "0000" stores a bool, where true becomes DR_oneAtATime and false
		// DR_noRestriction. "0001" stores the name, and an unknown name becomes DR_invalid, which
		// validate warns about.
		if (version == cs_spawnDataVersion0000)
			entry->duplicateRestriction = reader.readBool() ? DR_oneAtATime : DR_noRestriction;
		else
		{
			std::string restriction;
			reader.readString(restriction);
			entry->duplicateRestriction = findDuplicateRestriction(restriction);
		}
		entry->objectTemplate = fetchSpawnObjectTemplate(name);
		m_spawnList.push_back(entry);
	}
	reader.exitChunk();

	reader.exitForm();
}

void SpawnDataTemplate::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// The version form sits inside "SPDT", and the two exitForm calls at the end close them
	// innermost first.
	writer.insertForm(cs_spawnDataVersion0001);

	writer.insertChunk(cs_spawnDataDataTag);
	writer.writeInt32(m_concurrentSpawnLimit, cs_concurrentSpawnLimitLabel);
	writer.writeInt32(m_lifetimeSpawnLimit, cs_lifetimeSpawnLimitLabel);
	writer.exitChunk();

	writer.insertChunk(cs_spawnDataListTag);
	for (std::shared_ptr<SpawnEntry const> const & entry : m_spawnList)
	{
		writer.writeString(getSpawnObjectTemplateName(*entry), cs_spawnObjectTemplateLabel);
		writer.writeFloat(entry->weight, cs_spawnWeightLabel);
		// The name is written, not the number, so an out-of-range value is saved as "DR_invalid".
		writer.writeString(getDuplicateRestrictionName(entry->duplicateRestriction), cs_spawnDuplicateRestrictionLabel);
	}
	writer.exitChunk();

	writer.exitForm();
	writer.exitForm();
}

void SpawnDataTemplate::encodeData(DataEncoder & encoder) const
{
	DataEncoder pattern;
	// The pattern carries the same file-name field with no file selected, while each element below
	// fills it from its own entry.
	pattern.setFileName(cs_spawnObjectTemplateLabel, "Select ObjectTemplate", "object/spawned", CrcString::empty, false);

	std::vector<DataEncoder> elements;
	elements.reserve(m_spawnList.size());
	for (std::shared_ptr<SpawnEntry const> const & entry : m_spawnList)
	{
		DataEncoder element;
		element.setFileName(cs_spawnObjectTemplateLabel, "Select ObjectTemplate", "object/spawned", getSpawnObjectTemplateName(*entry), false);
		element.setFloat(cs_spawnWeightLabel, entry->weight);
		// The current choice comes from getDuplicateRestrictionName, which always returns one of
		// the four choices.
		element.setStringSelection(cs_spawnDuplicateRestrictionLabel, getDuplicateRestrictionChoices(), CrcString(getDuplicateRestrictionName(entry->duplicateRestriction)));
		elements.push_back(std::move(element));
	}

	encoder.setList(cs_spawnListLabel, pattern, elements);
	encoder.setInteger(cs_concurrentSpawnLimitLabel, m_concurrentSpawnLimit);
	encoder.setInteger(cs_lifetimeSpawnLimitLabel, m_lifetimeSpawnLimit);
}

void SpawnDataTemplate::decodeData(DataEncoder const & encoder)
{
	std::vector<DataEncoder> elements;
	// The new list is built aside and swapped in only when the form holds the list, so a form
	// without it keeps the old entries.
	if (encoder.getList(cs_spawnListLabel, elements))
	{
		SpawnList spawnList;
		spawnList.reserve(elements.size());
		for (DataEncoder const & element : elements)
		{
			std::shared_ptr<SpawnEntry> const entry = std::make_shared<SpawnEntry>();
			CrcString name;
			// The result of getFileName is not checked: a missing file name leaves name empty and
			// the entry without a template.
			element.getFileName(cs_spawnObjectTemplateLabel, name);
			entry->objectTemplate = fetchSpawnObjectTemplate(name);
			element.getFloat(cs_spawnWeightLabel, entry->weight);
			std::string restriction;
			// A restriction name that matches none gives DR_invalid rather than keeping the
			// default.
			if (element.getStringSelection(cs_spawnDuplicateRestrictionLabel, restriction))
				entry->duplicateRestriction = findDuplicateRestriction(restriction);
			spawnList.push_back(entry);
		}
		m_spawnList.swap(spawnList);
	}

	encoder.getInteger(cs_concurrentSpawnLimitLabel, m_concurrentSpawnLimit);
	encoder.getInteger(cs_lifetimeSpawnLimitLabel, m_lifetimeSpawnLimit);
}

void SpawnDataTemplate::validate(CrcString const & ownerName) const
{
	char const * const owner = ownerName.getString();
	for (std::shared_ptr<SpawnEntry const> const & entry : m_spawnList)
	{
		char const * const name = getSpawnObjectTemplateName(*entry).getString();
		// Testing !(weight > 0) catches NaN weights as well as zero and negative ones.
		WARNING(!(entry->weight > 0.0f), ("%s: Spawn entry for Object Template [%s] has non-postive weight [%f]", owner, name, static_cast<double>(entry->weight)));
		// A quest provider is allowed only as the sole entry. With two or more entries, each entry
		// whose template carries the "QPRP" base tag warns once.
		WARNING(entry->objectTemplate && entry->objectTemplate->hasBasePropertyTag(cs_spawnDataQuestProviderTag) && m_spawnList.size() >= 2,
			("%s: Spawner may not spawn quest provider [%s], because the spawn list contains other OBTs", owner, name));
		WARNING(entry->duplicateRestriction == DR_invalid, ("%s: Spawn entry for Object Template [%s] has invalid duplicate restriction", owner, name));
	}

	// Entries restricted to one at a time or to only one never count here, and an empty list also
	// warns.
	bool const anyUnrestricted = std::any_of(m_spawnList.begin(), m_spawnList.end(), [](std::shared_ptr<SpawnEntry const> const & entry) { return entry->duplicateRestriction == DR_noRestriction; });
	WARNING(!anyUnrestricted, ("%s: Spawner does not specify any non-restricted objects to spawn", owner));
	// A lifetime limit below 1 is not compared. With a concurrent limit of 5 and a lifetime limit
	// of 3 this warns; with a lifetime limit of 5 or 0 it does not.
	WARNING(m_lifetimeSpawnLimit >= 1 && m_lifetimeSpawnLimit < m_concurrentSpawnLimit,
		("%s: Spawner will never reach concurrent spawn limit [%d] because lifetime spawn limit is [%d]", owner, m_concurrentSpawnLimit, m_lifetimeSpawnLimit));
}
