#ifndef INCLUDED_LootCategoryPropertyTemplate_H
#define INCLUDED_LootCategoryPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace LootCategoryPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Gives an object template's objects their loot category:
//
//   FORM "LCAT" > CHUNK "0000": string category
class LootCategoryPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("LCAT"), &LootCategoryPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "LCAT" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit LootCategoryPropertyTemplate(CrcString const & fileName);
	LootCategoryPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	// A LootCategoryProperty; none, with a warning, for an object that already has one (a
	// second answerer of "GetLootCategoryQuery" would be fatal).
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;
	// Checks the category against the loot category table.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	// What the object answers to "GetLootCategoryQuery".
	CrcString const & getLootCategory() const;

private:
	void load(DataFileReadInterface & reader);

	CrcString m_lootCategory;
};

#endif
