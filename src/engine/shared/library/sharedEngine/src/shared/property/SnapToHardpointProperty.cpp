#include "shared/property/SnapToHardpointProperty.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/event/Event.h"
#include "shared/object/AlterTime.h"
#include "shared/object/Object.h"

#include <cfloat>

namespace SnapToHardpointPropertyNamespace
{
	char const * const cms_snapToHardpointPropertyName = "SnapToHardpointProperty";
	// Placements closer than this to the last one applied move nothing and fire nothing.
	float const cms_snapEpsilon = 0.001f;

	QueryType<CrcString> const ms_getAttachedToHardpointNameQuery("GetAttachedToHardpointNameQuery");
	uint32 const ms_snapToHardpointPropertyId = Crc::calculate(cms_snapToHardpointPropertyName);
}

using namespace SnapToHardpointPropertyNamespace;

uint32 SnapToHardpointProperty::getClassPropertyId()
{
	return ms_snapToHardpointPropertyId;
}

SnapToHardpointProperty::SnapToHardpointProperty(Object & owner, CrcString const & hardpointName) :
	Property(owner),
	m_hardpointName(hardpointName),
	m_lastTransform(),
	m_warned(false),
	m_placed(false)
{
	ms_getAttachedToHardpointNameQuery.subscribe(owner, this, &SnapToHardpointProperty::onGetAttachedToHardpointName);
}

SnapToHardpointProperty::~SnapToHardpointProperty()
{
	ms_getAttachedToHardpointNameQuery.unsubscribe(getOwner(), this, &SnapToHardpointProperty::onGetAttachedToHardpointName);
}

uint32 SnapToHardpointProperty::getPropertyId() const
{
	return ms_snapToHardpointPropertyId;
}

char const * SnapToHardpointProperty::getPropertyName() const
{
	return cms_snapToHardpointPropertyName;
}

bool SnapToHardpointProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == ms_snapToHardpointPropertyId;
}

bool SnapToHardpointProperty::needsAlter() const
{
	return true;
}

void SnapToHardpointProperty::addedToWorld()
{
	snap();
	Property::addedToWorld();
}

float SnapToHardpointProperty::alter(float const elapsedSeconds)
{
	snap();
	return AlterTime::minimum(Property::alter(elapsedSeconds), 0.0f);
}

CrcString const & SnapToHardpointProperty::getHardpointName() const
{
	return m_hardpointName;
}

void SnapToHardpointProperty::snap()
{
	Object & owner = getOwner();
	std::shared_ptr<Object> const parent = owner.getParent();
	// A child already in the world receives the property before its parent link is set.
	if (!parent)
		return;

	std::shared_ptr<Object> const root = owner.getRootParent();
	std::shared_ptr<Object> hardpointOwner;
	Transform hardpointTransform;
	bool dynamic = false;
	bool found = parent->findHardpoint(m_hardpointName, hardpointOwner, hardpointTransform, dynamic);
	if (!found && root)
		found = root->findHardpoint(m_hardpointName, hardpointOwner, hardpointTransform, dynamic);

	if (!found || !hardpointOwner)
	{
		WARNING(!m_warned, ("SnapToHardpointProperty::snap: Object %s is unable to snap to hardpoint '%s' on object %s", owner.getDebugInformation().c_str(), m_hardpointName.getString(), root ? root->getDebugInformation().c_str() : ""));
		m_warned = true;
		return;
	}

	Transform const world = hardpointOwner->getTransform_o2w().multiply(hardpointTransform);
	Transform const wanted = parent->getTransform_o2w().multiplyInverse(world);
	// Before the first placement the last transform is only the identity it started as: the
	// child may hang at an offset of its own, so it is compared with where the child is.
	bool const moved = !wanted.isApproximately(m_lastTransform, cms_snapEpsilon)
		|| (!m_placed && !wanted.isApproximately(owner.getTransform_o2p(), cms_snapEpsilon));
	m_placed = true;
	if (moved)
	{
		owner.setTransform_o2p(wanted);
		m_lastTransform = wanted;
	}

	// A frame of the parent's own that cannot move needs no further snapping. Last: this
	// may release the property.
	if (!dynamic && hardpointOwner == parent && !Os::isServer())
	{
		std::shared_ptr<Property> const self = owner.getProperty(ms_snapToHardpointPropertyId);
		if (self)
			owner.removeProperty(self);
	}
}

CrcString SnapToHardpointProperty::onGetAttachedToHardpointName()
{
	return m_hardpointName;
}
