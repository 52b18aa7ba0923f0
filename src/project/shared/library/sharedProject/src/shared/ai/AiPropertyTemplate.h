#ifndef INCLUDED_AiPropertyTemplate_H
#define INCLUDED_AiPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>
#include <string>
#include <vector>

class AbilityTemplate;
class AttributeTable;
class DataFileReadInterface;
class ObjectAction;
class ObjectPrerequisite;

namespace AiPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The data of a non-player character without a behaviour graph (tag "AI_P"): numbers only
// stored, an attribute table, its attack and death abilities, the name and height of its
// overhead display and conditional actions.
//
//   FORM "AI_P" > FORM "0009" or "0008"
//     CHUNK "DATA": 8 floats, attribute table, 2 floats, primary ability, 2 floats, secondary
//       ability, death ability, ("0008": a behaviour graph's name, dropped), display name,
//       ("0009": overhead height)
//     FORM "CAV ": FORM "COND" > FORM "0000" > CHUNK "DATA" (condition name, value),
//       FORM "OBPR" (prerequisite forms), FORM "OBAC" (action forms); any number of them
//
// The shared template creates no property: the client's subclass takes the binding over.
class AiPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("AI_P"), &AiPropertyTemplateNamespace::ms_className, makeTag("0009")>
{
public:
	// The base tag shared with the behaviour-graph template: an object template holds one.
	static Tag const cms_baseTag = makeTag("AIPT");

	class ConditionalAction
	{
	public:
		CrcString conditionName;
		float conditionValue = 1.0f;
		std::vector<std::shared_ptr<ObjectPrerequisite const>> prerequisites;
		std::vector<std::shared_ptr<ObjectAction const>> actions;
	};

	typedef std::vector<std::shared_ptr<ConditionalAction const>> ConditionalActions;

	// Binds "AI_P" with its default file, which must exist; the exit chain unbinds it.
	static void install();
	static void remove();
	static char const * getDefaultFileName();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit AiPropertyTemplate(CrcString const & fileName);
	AiPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~AiPropertyTemplate() override;

	// Reads the file again by name into an emptied template; a missing file is fatal.
	void reload() override;
	Tag getBasePropertyTag() const override;
	// None.
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Warns about abilities with an automove range or auto attack.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	float getDataValue(int index) const;
	std::shared_ptr<AttributeTable const> const & getAttributeTable() const;
	std::shared_ptr<AbilityTemplate const> const & getPrimaryAttackAbility() const;
	std::shared_ptr<AbilityTemplate const> const & getSecondaryAttackAbility() const;
	std::shared_ptr<AbilityTemplate const> const & getDeathAbility() const;
	std::string const & getDisplayName() const;
	float getOverheadUiHeight() const;
	ConditionalActions const & getConditionalActions() const;

	// The two warnings about an ability of the role ("death" gives "%s has death ability %s
	// which has an automove range"); nothing without an ability.
	static void warnAboutAbility(char const * templateName, char const * role, AbilityTemplate const * ability);

private:
	void clear();
	void load(DataFileReadInterface & reader);
	void readData(DataFileReadInterface & reader, bool oldVersion);
	std::shared_ptr<ConditionalAction const> readConditionalAction(DataFileReadInterface & reader) const;

	static int const cms_dataValueCount = 12;

	float m_dataValues[cms_dataValueCount];
	std::shared_ptr<AttributeTable const> m_attributeTable;
	std::shared_ptr<AbilityTemplate const> m_primaryAttackAbility;
	std::shared_ptr<AbilityTemplate const> m_secondaryAttackAbility;
	std::shared_ptr<AbilityTemplate const> m_deathAbility;
	std::string m_displayName;
	float m_overheadUiHeight;
	ConditionalActions m_conditionalActions;
};

#endif
