#ifndef INCLUDED_AiBehaviorPropertyTemplate_H
#define INCLUDED_AiBehaviorPropertyTemplate_H

#include "shared/ai/AiBehaviorGraphQueries.h"
#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>
#include <string>
#include <vector>

class AbilityEffectTemplate;
class AbilityTemplate;
class AiBehaviorGraphTemplate;
class AttributeTable;
class DataFileReadInterface;

namespace AiBehaviorPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The data of a graph-driven non-player character (tag "AIBP"): its behaviour graph, numbers
// only stored, an attribute table, a death ability, two ability effects, the name and height
// of its overhead display and whether the baselines carry its engaged state. From the graph
// it derives the abilities it hands over and its primary ability range.
//
//   FORM "AIBP" > CHUNK "0000" to "0004" (the chunk's tag is the version):
//     graph, 3 floats, ("0003": float, bool), ("0004": bool), attribute table, death ability,
//     ("0002": ability effect), leash ability effect, display name, ("0001": height)
//
// The shared library binds no tag and creates no property: the client's subclass does both.
class AiBehaviorPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("AIBP"), &AiBehaviorPropertyTemplateNamespace::ms_className, makeTag("0004")>
{
public:
	// Without a file: the leash effect is the shared configuration's.
	explicit AiBehaviorPropertyTemplate(CrcString const & fileName);
	AiBehaviorPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~AiBehaviorPropertyTemplate() override;

	// Reads the file again by name; a missing file is fatal.
	void reload() override;
	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override = 0;
	// Warns about an AI property template beside it, the death ability and a missing graph.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	std::shared_ptr<AiBehaviorGraphTemplate const> const & getBehaviorGraph() const;
	// 1 to 4.
	float getDataValue(int index) const;
	bool getDataFlag() const;
	bool getSendEngagedState() const;
	std::shared_ptr<AttributeTable const> const & getAttributeTable() const;
	std::shared_ptr<AbilityTemplate const> const & getDeathAbility() const;
	std::shared_ptr<AbilityEffectTemplate const> const & getAbilityEffect() const;
	std::shared_ptr<AbilityEffectTemplate const> const & getLeashAbilityEffect() const;
	std::string const & getDisplayName() const;
	float getOverheadUiHeight() const;
	// The largest range among the graph's abilities (0 for none); 1 without a graph.
	float getPrimaryAbilityRange() const;
	// The graph's allowed ability names; empty without a graph.
	AiBehaviorGraphQueries::Names const & getGraphAllowedAbilities() const;
	// The templates fetched for them, in the same order.
	std::vector<std::shared_ptr<AbilityTemplate const>> const & getGraphAbilities() const;

private:
	AiBehaviorPropertyTemplate(CrcString const & fileName, std::shared_ptr<AbilityEffectTemplate const> const & leashAbilityEffect);
	void load(DataFileReadInterface & reader);

	std::shared_ptr<AiBehaviorGraphTemplate const> m_behaviorGraph;
	float m_dataValues[4];
	bool m_dataFlag;
	bool m_sendEngagedState;
	std::shared_ptr<AttributeTable const> m_attributeTable;
	std::shared_ptr<AbilityTemplate const> m_deathAbility;
	std::shared_ptr<AbilityEffectTemplate const> m_abilityEffect;
	std::shared_ptr<AbilityEffectTemplate const> m_leashAbilityEffect;
	std::string m_displayName;
	float m_overheadUiHeight;
	float m_primaryAbilityRange;
	std::vector<std::shared_ptr<AbilityTemplate const>> m_graphAbilities;
};

#endif
