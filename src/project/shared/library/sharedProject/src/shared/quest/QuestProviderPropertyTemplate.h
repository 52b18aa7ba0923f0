#ifndef INCLUDED_QuestProviderPropertyTemplate_H
#define INCLUDED_QuestProviderPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/property/PropertyTemplate.h"

#include <utility>
#include <vector>

class DataFileReadInterface;
class Object;

namespace QuestProviderPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// What a quest giver offers and completes: quests offered singly, quests offered in ordered
// groups (which are to share one repeatability) and quests it completes, each with an optional
// character flag. The game library makes no property; the client binds its own subclass.
//
//   FORM "QPRP" > FORM "0000" to "0002" > optional CHUNK "OFFR" of quest names,
//     ("0002") any number of CHUNK "ORQG", one group each, then optional CHUNK "CMPL":
//     "0000" quest names, "0001" on pairs of quest and character flag names
class QuestProviderPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("QPRP"), &QuestProviderPropertyTemplateNamespace::ms_className, makeTag("0002")>
{
public:
	struct QuestTemplates
	{
		std::vector<CrcString> offeredQuests;
		std::vector<std::vector<CrcString>> offeredQuestGroups;
		// {quest, character flag}; the flag may be empty.
		std::vector<std::pair<CrcString, CrcString>> completedQuests;
	};

	// Binds "QPRP"; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	// Whether the object's template has a quest giver that completes the quest of that name
	// CRC; the first such entry's flag CRC (0 for none) goes to characterFlagCrc.
	static bool completesQuest(Object const & object, uint32 questCrc);
	static bool completesQuest(Object const & object, uint32 questCrc, uint32 & characterFlagCrc);

	QuestProviderPropertyTemplate();
	// Reads the form "QPRP" at the reader's position.
	QuestProviderPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~QuestProviderPropertyTemplate() override;

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;
	// Warns about missing offered and completed quests, unknown completion flags, quests offered
	// twice and groups whose quests differ in repeatability.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	QuestTemplates const & getQuestTemplates() const;

private:
	void load(DataFileReadInterface & reader);

	QuestTemplates m_questTemplates;
};

#endif
