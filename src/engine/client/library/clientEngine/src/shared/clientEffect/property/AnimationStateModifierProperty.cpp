/*
 * Ties one object's animation-state modifiers to its template's list of names. Entering and
 * leaving the world fire the add and remove events once per name, and the template's reapply event
 * removes and re-adds them all. The constructor subscribes to that event and the destructor
 * unsubscribes with the same arguments, so the property is not called once it is gone.
 */
#include "shared/clientEffect/property/AnimationStateModifierProperty.h"

#include "shared/clientEffect/property/AnimationStateModifierPropertyTemplate.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/core/Crc.h"
#include "shared/object/Object.h"

namespace AnimationStateModifierPropertyNamespace
{
	char const * const cms_animationStateModifierPropertyName = "AnimationStateModifierProperty";
	// Computed at static initialization from the name, so id and name always agree.
	uint32 const cms_animationStateModifierPropertyId = Crc::calculate(cms_animationStateModifierPropertyName);
}

using namespace AnimationStateModifierPropertyNamespace;

uint32 AnimationStateModifierProperty::getClassPropertyId()
{
	return cms_animationStateModifierPropertyId;
}

AnimationStateModifierProperty::AnimationStateModifierProperty(Object & owner, std::shared_ptr<AnimationStateModifierPropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate)
{
	AnimationStateModifierPropertyTemplate::getReapplyEvent().subscribe(m_template->getEventContextOwner(), this, &AnimationStateModifierProperty::onReapply);
}

AnimationStateModifierProperty::~AnimationStateModifierProperty()
{
	// Must mirror the subscribe call exactly, or the event would still point at a destroyed
	// property.
	AnimationStateModifierPropertyTemplate::getReapplyEvent().unsubscribe(m_template->getEventContextOwner(), this, &AnimationStateModifierProperty::onReapply);
}

uint32 AnimationStateModifierProperty::getPropertyId() const
{
	return cms_animationStateModifierPropertyId;
}

char const * AnimationStateModifierProperty::getPropertyName() const
{
	return cms_animationStateModifierPropertyName;
}

bool AnimationStateModifierProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cms_animationStateModifierPropertyId;
}

bool AnimationStateModifierProperty::needsAlter() const
{
	return false;
}

void AnimationStateModifierProperty::addedToWorld()
{
	addModifiers();
}

void AnimationStateModifierProperty::removedFromWorld()
{
	removeModifiers();
}

void AnimationStateModifierProperty::addModifiers()
{
	Object & owner = getOwner();
	// Names go in the template's order; a name listed twice fires twice.
	for (CrcString const & name : m_template->getModifierNames())
		AddAnimationStateModifierEvent::fire(owner, name.getCrc());
}

void AnimationStateModifierProperty::removeModifiers()
{
	Object & owner = getOwner();
	for (CrcString const & name : m_template->getModifierNames())
		RemoveAnimationStateModifierEvent::fire(owner, name.getCrc());
}

void AnimationStateModifierProperty::onReapply()
{
	// Removing first means no name is added again on top of what entering the world added.
	removeModifiers();
	addModifiers();
}
