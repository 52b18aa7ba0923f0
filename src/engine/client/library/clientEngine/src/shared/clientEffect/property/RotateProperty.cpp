/*
 * Turns its owner about the template's axis on every alter by writing the owner's object-to-parent
 * transform. The first alter only picks a random starting angle, when the speed is positive. Later
 * alters turn by speed times elapsed seconds. When the template's file changes, the property
 * resets the owner's rotation and goes back to the first-alter step.
 */
#include "shared/clientEffect/property/RotateProperty.h"

#include "shared/clientEffect/property/RotatePropertyTemplate.h"

#include "shared/core/Crc.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"
#include "shared/random/Random.h"

namespace RotatePropertyNamespace
{
	char const * const cms_rotatePropertyName = "RotateProperty";
	uint32 const cms_rotatePropertyId = Crc::calculate(cms_rotatePropertyName);
}

using namespace RotatePropertyNamespace;

uint32 RotateProperty::getClassPropertyId()
{
	return cms_rotatePropertyId;
}

RotateProperty::RotateProperty(Object & owner, std::shared_ptr<RotatePropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate),
	m_firstAlter(true)
{
	// The subscription is tied to the template's event context, and the destructor removes the
	// same one, so the callback never outlives the property.
	FileResource::getChangedEvent().subscribe(m_template->getEventContextOwner(), this, &RotateProperty::onTemplateChanged);
}

RotateProperty::~RotateProperty()
{
	FileResource::getChangedEvent().unsubscribe(m_template->getEventContextOwner(), this, &RotateProperty::onTemplateChanged);
}

uint32 RotateProperty::getPropertyId() const
{
	return cms_rotatePropertyId;
}

char const * RotateProperty::getPropertyName() const
{
	return cms_rotatePropertyName;
}

bool RotateProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cms_rotatePropertyId;
}

bool RotateProperty::needsAlter() const
{
	return true;
}

float RotateProperty::alter(float const elapsedSeconds)
{
	// A template whose axis could not be normalised leaves the transform untouched.
	if (!m_template->hasAxis())
		return 0.0f;
	Vector const & axis = m_template->getAxis();
	float const speed = m_template->getSpeed();
	Object & owner = getOwner();
	// Changed on a copy and written back once, so the owner sees a single transform change per
	// frame.
	Transform transform = owner.getTransform_o2p();
	if (m_firstAlter)
	{
		m_firstAlter = false;
		// The first frame sets only the random start angle, with no time-based turn. Example:
		// speed 1 rad/s and an angle of 2.5 give 2.5, not 2.5 plus the frame's turn.
		if (speed > 0.0f)
			transform.rotate_l(axis, Random::random(0.0f, Math::cms_twoPi));
	}
	else
		transform.rotate_l(axis, speed * elapsedSeconds);
	owner.setTransform_o2p(transform);
	return 0.0f;
}

void RotateProperty::onTemplateChanged()
{
	// The rotation is reset before the flag is raised, so the next alter starts again from the
	// bare orientation with a fresh random angle.
	getOwner().resetRotation_o2p();
	m_firstAlter = true;
}
