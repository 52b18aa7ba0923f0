#ifndef INCLUDED_AbilityTargetPropertyTemplate_H
#define INCLUDED_AbilityTargetPropertyTemplate_H

#include "shared/core/Types.h"
#include "shared/property/PropertyTemplate.h"

#include <string>
#include <vector>

class DataFileReadInterface;

namespace AbilityTargetPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Who may target an object with abilities, before the run-time counts of its property:
//
//   FORM "ATGP" > CHUNK "0000" (int8 friendlyTargetable, int8 enemyTargetable,
//                               int8 selfTargetable; any value but 0 is true)
//
// Target types are ints: 0 friendly ("friendly"), 1 enemy ("enemy"). The owner itself gets
// selfTargetable whatever the type.
class AbilityTargetPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("ATGP"), &AbilityTargetPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	enum TargetType
	{
		TT_friendly,
		TT_enemy
	};

	// Binds "ATGP" in the property template list (the exit chain unbinds it) and names the
	// target types.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	// "friendly" and "enemy" once installed: the editor's choices.
	static std::vector<std::string> const & getTargetTypeNames();
	// Empty for a type without a name.
	static std::string const & getTargetTypeName(int32 targetType);
	// 0 for "friendly", 1 for any other text.
	static int32 getTargetTypeByName(std::string const & name);

	explicit AbilityTargetPropertyTemplate(CrcString const & fileName);
	AbilityTargetPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;

	bool isFriendlyTargetable() const;
	bool isEnemyTargetable() const;
	bool isSelfTargetable() const;

	// The owner asking of itself gets selfTargetable; otherwise the type's flag. Another type
	// warns and answers true.
	bool isTargetingAllowedByObject(Object const * asker, Object const & owner, int32 targetType) const;

private:
	void load(DataFileReadInterface & reader);

	bool m_friendlyTargetable;
	bool m_enemyTargetable;
	bool m_selfTargetable;
};

#endif
