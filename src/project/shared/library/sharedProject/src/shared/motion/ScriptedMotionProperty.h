#ifndef INCLUDED_ScriptedMotionProperty_H
#define INCLUDED_ScriptedMotionProperty_H

#include "shared/core/Types.h"
#include "shared/math/Transform.h"
#include "shared/property/Property.h"

#include <memory>

class ScriptedMotionPropertyTemplate;

// Moves its owner by its template's curves: every alter the time grows by the frame's, and
// the owner is placed at the base transform moved by the scaled offsets (in the base's own
// axes) and turned by yaw, pitch and roll in that order, each only when above a thousandth of
// a radian. A template without any curve moves nothing; a missing curve gives 0. A transform
// that comes out not finite is not applied: the owner stays where it was, with one warning per
// property. Here the time, scale and base transform keep their first values (0, 1, the
// identity); the client's subclass sets them from its baselines.
class ScriptedMotionProperty : public Property
{
public:
	// The CRC-32C of "ScriptedMotionProperty".
	static uint32 getClassPropertyId();

	ScriptedMotionProperty(Object & owner, std::shared_ptr<ScriptedMotionPropertyTemplate const> const & scriptedTemplate);
	~ScriptedMotionProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	// Always 0: altered again next frame.
	float alter(float elapsedSeconds) override;

	float getTime() const;

protected:
	void setTime(float time);
	void setScale(float scale);
	void setBaseTransform(Transform const & baseTransform);

private:
	ScriptedMotionPropertyTemplate const & m_template;
	float m_time;
	float m_scale;
	Transform m_baseTransform;
	bool m_reportedNotFinite;
};

#endif
