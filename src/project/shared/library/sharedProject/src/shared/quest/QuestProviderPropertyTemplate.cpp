/*
 * Lists the quests a quest giver offers, singly or in groups, and the quests it completes, read
 * from a "QPRP" form in versions "0000" to "0002". load parses into a temporary QuestTemplates and
 * only then swaps it in. completesQuest finds an object's provider through its object template and
 * scans the completed list. validateForObjectTemplate checks that the files exist, checks the
 * completion flags, and looks for duplicate offers and for groups whose repeatability differs.
 */
#include "shared/quest/QuestProviderPropertyTemplate.h"

#include "shared/core/NameTableReading.h"
#include "shared/core/PropertyTemplateKind.h"
#include "shared/player/CharacterFlagTable.h"
#include "shared/quest/QuestTemplate.h"
#include "shared/quest/QuestTemplateList.h"

#include "shared/core/ErrorReporter.h"
#include "shared/file/FileSystem.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

#include <algorithm>

namespace QuestProviderPropertyTemplateNamespace
{
	char const * const ms_className = "QuestProviderPropertyTemplate";
	Tag const cms_questProviderVersion0000 = makeTag("0000");
	Tag const cms_questProviderVersion0001 = makeTag("0001");
	Tag const cms_questProviderVersion0002 = makeTag("0002");
	Tag const cms_offeredTag = makeTag("OFFR");
	Tag const cms_groupTag = makeTag("ORQG");
	Tag const cms_completedTag = makeTag("CMPL");

	// How often the quest occurs among the offered quests and all groups.
	size_t countOffers(QuestProviderPropertyTemplate::QuestTemplates const & quests, CrcString const & quest)
	{
		size_t count = static_cast<size_t>(std::count(quests.offeredQuests.begin(), quests.offeredQuests.end(), quest));
		for (std::vector<CrcString> const & group : quests.offeredQuestGroups)
			count += static_cast<size_t>(std::count(group.begin(), group.end(), quest));
		return count;
	}
}

using namespace QuestProviderPropertyTemplateNamespace;

void QuestProviderPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<QuestProviderPropertyTemplate>(QuestProviderPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> QuestProviderPropertyTemplate::create()
{
	return std::make_shared<QuestProviderPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> QuestProviderPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<QuestProviderPropertyTemplate>(fileName, reader);
}

bool QuestProviderPropertyTemplate::completesQuest(Object const & object, uint32 const questCrc)
{
	// For callers that don't need the flag CRC; the value written to it is thrown away.
	uint32 characterFlagCrc = 0;
	return completesQuest(object, questCrc, characterFlagCrc);
}

bool QuestProviderPropertyTemplate::completesQuest(Object const & object, uint32 const questCrc, uint32 & characterFlagCrc)
{
	// An object without a template, or whose template has no "QPRP" property, completes nothing.
	std::shared_ptr<ObjectTemplate const> const & objectTemplate = object.getObjectTemplate();
	if (!objectTemplate)
		return false;
	// The cast yields null if the property under this tag is of another type, and that is handled
	// like a missing one.
	std::shared_ptr<QuestProviderPropertyTemplate const> const provider = std::dynamic_pointer_cast<QuestProviderPropertyTemplate const>(objectTemplate->getPropertyTemplate(cms_tag));
	if (!provider)
		return false;
	for (std::pair<CrcString, CrcString> const & completed : provider->m_questTemplates.completedQuests)
		if (completed.first.getCrc() == questCrc)
		{
			// The first matching entry wins; an entry without a flag reports 0.
			characterFlagCrc = completed.second.isEmpty() ? 0 : completed.second.getCrc();
			return true;
		}
	return false;
}

QuestProviderPropertyTemplate::QuestProviderPropertyTemplate() :
	PropertyTemplateTemplate(CrcString()),
	m_questTemplates()
{
}

QuestProviderPropertyTemplate::QuestProviderPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_questTemplates()
{
	load(reader);
}

QuestProviderPropertyTemplate::~QuestProviderPropertyTemplate() = default;

Tag QuestProviderPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> QuestProviderPropertyTemplate::createProperty(Object &) const
{
	return nullptr;
}

void QuestProviderPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

void QuestProviderPropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// Any other tag is passed to the unknown-version report.
	if (version != cms_questProviderVersion0000 && version != cms_questProviderVersion0001 && version != cms_questProviderVersion0002)
		DataFileUtilities::reportUnknownVersionTag(reader);

	// Read whole before replacing: a file that fails part-way leaves the lists as they were.
	QuestTemplates quests;
	reader.enterForm(version);
	// Passing true makes the chunk optional, so a file without offers reads as an empty list.
	if (reader.enterChunk(cms_offeredTag, true))
	{
		NameTableReading::readNamesToEndOfChunk(reader, quests.offeredQuests);
		reader.exitChunk();
	}
	// Only "0002" files carry group chunks; each "ORQG" found in a row becomes one group, in file
	// order.
	if (version == cms_questProviderVersion0002)
		while (reader.enterChunk(cms_groupTag, true))
		{
			NameTableReading::readNamesToEndOfChunk(reader, quests.offeredQuestGroups.emplace_back());
			reader.exitChunk();
		}
	if (reader.enterChunk(cms_completedTag, true))
	{
		while (!reader.isAtEndOfChunk())
		{
			std::pair<CrcString, CrcString> & completed = quests.completedQuests.emplace_back();
			reader.readString(completed.first);
			// "0000" entries hold only the quest name, so their flag stays empty.
			if (version != cms_questProviderVersion0000)
				reader.readString(completed.second);
		}
		reader.exitChunk();
	}
	reader.exitForm();
	reader.exitForm();
	// Reached only after both forms are closed, so earlier lists survive until the whole file has
	// been read.
	m_questTemplates = std::move(quests);
}

void QuestProviderPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	CrcString const & name = objectTemplate.getName();
	// A quest file that does not exist raises a warning that names the object template.
	for (CrcString const & quest : m_questTemplates.offeredQuests)
		WARNING(!FileSystem::exists(quest, true), ("%s offers missing quest %s", name.getString(), quest.getString()));
	for (std::pair<CrcString, CrcString> const & completed : m_questTemplates.completedQuests)
	{
		WARNING(!FileSystem::exists(completed.first, true), ("%s completes missing quest %s", name.getString(), completed.first.getString()));
		// A flag is checked only when one is given.
		if (!completed.second.isEmpty())
			CharacterFlagTable::verifyFlag(name, completed.second);
	}

	// A quest found twice warns once for each place it appears: quest A offered singly and in a
	// group warns twice, once from each loop.
	for (CrcString const & quest : m_questTemplates.offeredQuests)
		WARNING(countOffers(m_questTemplates, quest) > 1, ("%s offers duplicate quest %s", name.getString(), quest.getString()));
	for (std::vector<CrcString> const & group : m_questTemplates.offeredQuestGroups)
		for (CrcString const & quest : group)
			WARNING(countOffers(m_questTemplates, quest) > 1, ("%s offers duplicate quest %s", name.getString(), quest.getString()));

	for (std::vector<CrcString> const & group : m_questTemplates.offeredQuestGroups)
	{
		// An empty group is skipped, since front() on an empty vector would be invalid.
		if (group.empty())
			continue;
		// The first quest sets the group's repeatability; for a group [A rep 1, B rep 2], only B
		// warns.
		int32 const repeatability = QuestTemplateList::fetch(group.front())->getData().repeatability;
		for (size_t index = 1; index < group.size(); ++index)
			WARNING(QuestTemplateList::fetch(group[index])->getData().repeatability != repeatability,
				("%s offers quest %s in group with inconsistent repeatability", name.getString(), group[index].getString()));
	}
}

QuestProviderPropertyTemplate::QuestTemplates const & QuestProviderPropertyTemplate::getQuestTemplates() const
{
	return m_questTemplates;
}
