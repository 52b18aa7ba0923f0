#ifndef INCLUDED_AnimationStateModifierProperty_H
#define INCLUDED_AnimationStateModifierProperty_H

#include "shared/property/Property.h"

#include <memory>

class AnimationStateModifierPropertyTemplate;

// Holds its template's animation-state modifiers on its object exactly while the object is in
// the world: entering fires "AddAnimationStateModifierEvent" once per name in the template's
// order, leaving "RemoveAnimationStateModifierEvent" likewise.
class AnimationStateModifierProperty : public Property
{
public:
	// The CRC-32C of "AnimationStateModifierProperty".
	static uint32 getClassPropertyId();

	AnimationStateModifierProperty(Object & owner, std::shared_ptr<AnimationStateModifierPropertyTemplate const> const & propertyTemplate);
	~AnimationStateModifierProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void addedToWorld() override;
	void removedFromWorld() override;

private:
	void addModifiers();
	void removeModifiers();
	void onReapply();

	std::shared_ptr<AnimationStateModifierPropertyTemplate const> const m_template;
};

#endif
