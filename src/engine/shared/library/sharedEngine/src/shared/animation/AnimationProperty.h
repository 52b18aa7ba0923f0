#ifndef INCLUDED_AnimationProperty_H
#define INCLUDED_AnimationProperty_H

#include "shared/event/Event.h"
#include "shared/property/Property.h"

#include <map>
#include <memory>
#include <string>

// Where an object keeps its active animation-state modifiers. Several sources (effects,
// equipment, abilities, the server) may hold one modifier at once, so each id is counted: it
// stays active until as many removes as adds have come. Changes arrive as
// "AddAnimationStateModifierEvent" and "RemoveAnimationStateModifierEvent" on the owner, the
// whole set in the owner's baselines:
//
//   count (16 bits), then per modifier in ascending id order: id (32 bits), count (32 bits)
//
// Readers ask "HasAnimationStateModifierQuery"; "GetAnimationStateModifierDebugStringQuery"
// answers "name-count|name-count" with the names from the modifier table.
class AnimationProperty : public Property
{
public:
	typedef std::map<uint32, int32> Modifiers;

	// The baselines hold at most this many modifiers.
	static constexpr size_t cms_maximumBaselineModifiers = 65535;

	static uint32 getClassPropertyId();
	// "GetAnimationStateModifierDebugStringQuery", asked on an object.
	static QueryType<std::string> const & getDebugStringQuery();

	AnimationProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~AnimationProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void packBaselines(MessageWriter & writer) override;
	void unpackBaselines(MessageReader & reader) override;

	Modifiers const & getModifiers() const;

private:
	void onAddModifier(uint32 modifierId);
	void onRemoveModifier(uint32 modifierId);
	bool onHasModifier(uint32 modifierId);
	std::string onGetDebugString();

	Modifiers m_modifiers;
};

#endif
