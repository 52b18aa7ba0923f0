#ifndef INCLUDED_QuestTagEmitOnDeathPropertyTemplate_H
#define INCLUDED_QuestTagEmitOnDeathPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

#include <vector>

class DataFileReadInterface;

namespace QuestTagEmitOnDeathPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The quest tags an object emits when it dies, for the zone server; the client reads and
// validates them and makes no property.
//
//   FORM "QTDP" > CHUNK "0000": quest tag names
class QuestTagEmitOnDeathPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("QTDP"), &QuestTagEmitOnDeathPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	static char const * const cms_defaultFileName;

	// Binds "QTDP" with its default file, which must exist; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit QuestTagEmitOnDeathPropertyTemplate(CrcString const & fileName);
	QuestTagEmitOnDeathPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;
	// Checks each tag against the quest tag table.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	std::vector<CrcString> const & getQuestTags() const;

private:
	void load(DataFileReadInterface & reader);

	std::vector<CrcString> m_questTags;
};

#endif
