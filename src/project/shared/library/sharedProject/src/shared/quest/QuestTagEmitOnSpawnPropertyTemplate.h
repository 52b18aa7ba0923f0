#ifndef INCLUDED_QuestTagEmitOnSpawnPropertyTemplate_H
#define INCLUDED_QuestTagEmitOnSpawnPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

#include <vector>

class DataFileReadInterface;

namespace QuestTagEmitOnSpawnPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The quest tags an object emits when it spawns, with three switches for the zone server; the
// client reads and validates them and makes no property.
//
//   FORM "QTSP" > CHUNK "0000": int8 first, second, third switch, then quest tag names
class QuestTagEmitOnSpawnPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("QTSP"), &QuestTagEmitOnSpawnPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "QTSP"; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit QuestTagEmitOnSpawnPropertyTemplate(CrcString const & fileName);
	QuestTagEmitOnSpawnPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;
	// Checks each tag against the quest tag table.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	// By default true, false and true; nothing in the client reads them.
	bool getFirstSwitch() const;
	bool getSecondSwitch() const;
	bool getThirdSwitch() const;
	std::vector<CrcString> const & getQuestTags() const;

private:
	struct Fields
	{
		bool firstSwitch = true;
		bool secondSwitch = false;
		bool thirdSwitch = true;
		std::vector<CrcString> questTags;
	};

	void load(DataFileReadInterface & reader);

	Fields m_fields;
};

#endif
