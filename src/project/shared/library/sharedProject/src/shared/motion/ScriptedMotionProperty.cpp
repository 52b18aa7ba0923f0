/*
 * Moves an object along the six curves of a shared template. Each alter advances the property's
 * own clock and samples the offset and angle curves at that time. It then rebuilds the owner's
 * transform from the stored base transform, not from wherever the owner already is. Time, scale
 * and base change only through the protected setters. The namespace helpers keep a missing curve
 * at zero and reject transforms that fail isValid.
 */
#include "shared/motion/ScriptedMotionProperty.h"

#include "shared/motion/ScriptedMotionPropertyTemplate.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"

#include <cmath>

namespace ScriptedMotionPropertyNamespace
{
	char const * const cs_scriptedMotionPropertyName = "ScriptedMotionProperty";
	// One value serves getClassPropertyId, getPropertyId and isPropertyId, so a lookup by the
	// class id finds this property.
	uint32 const cs_scriptedMotionPropertyId = Crc::calculate(cs_scriptedMotionPropertyName);

	// Smaller angles are not applied.
	float const cs_smallestAngle = 0.001f;

	float evaluateChannel(ScriptedMotionPropertyTemplate const & scriptedTemplate, ScriptedMotionPropertyTemplate::Channel const channel, float const time)
	{
		Curve<float> const * const curve = scriptedTemplate.getCurve(channel);
		// A null curve gives 0, which leaves that offset or angle at the base transform's value.
		return curve ? curve->getValue(time) : 0.0f;
	}

	bool isFinite(Transform const & transform)
	{
		// Every one of the position and the three axes must pass isValid; any single failure
		// rejects the whole transform.
		return transform.getPosition().isValid() && transform.getAxisI().isValid() && transform.getAxisJ().isValid() && transform.getAxisK().isValid();
	}
}

using namespace ScriptedMotionPropertyNamespace;

uint32 ScriptedMotionProperty::getClassPropertyId()
{
	return cs_scriptedMotionPropertyId;
}

ScriptedMotionProperty::ScriptedMotionProperty(Object & owner, std::shared_ptr<ScriptedMotionPropertyTemplate const> const & scriptedTemplate) :
	Property(owner, scriptedTemplate),
	m_template(*scriptedTemplate),
	m_time(0.0f),
	m_scale(1.0f),
	m_baseTransform(),
	m_reportedNotFinite(false)
{
}

ScriptedMotionProperty::~ScriptedMotionProperty() = default;

uint32 ScriptedMotionProperty::getPropertyId() const
{
	return cs_scriptedMotionPropertyId;
}

char const * ScriptedMotionProperty::getPropertyName() const
{
	return cs_scriptedMotionPropertyName;
}

bool ScriptedMotionProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_scriptedMotionPropertyId;
}

bool ScriptedMotionProperty::needsAlter() const
{
	return true;
}

float ScriptedMotionProperty::alter(float const elapsedSeconds)
{
	// The clock advances before the curve check, so time keeps counting even without curves. A
	// reload that adds curves starts them at the accumulated time.
	m_time += elapsedSeconds;
	if (!m_template.hasCurves())
		return 0.0f;

	typedef ScriptedMotionPropertyTemplate Template;
	// Only the offsets are scaled: with scale 2 and an x curve value of 1.5 the x offset is 3,
	// while the angles ignore the scale.
	Vector const offset(evaluateChannel(m_template, Template::C_xOffset, m_time) * m_scale, evaluateChannel(m_template, Template::C_yOffset, m_time) * m_scale,
		evaluateChannel(m_template, Template::C_zOffset, m_time) * m_scale);
	float const yaw = Math::degreesToRadians(evaluateChannel(m_template, Template::C_yaw, m_time));
	float const pitch = Math::degreesToRadians(evaluateChannel(m_template, Template::C_pitch, m_time));
	float const roll = Math::degreesToRadians(evaluateChannel(m_template, Template::C_roll, m_time));

	// Starting each frame from the base transform makes the result absolute, so no error builds up
	// from frame to frame.
	Transform transform = m_baseTransform;
	// The offset is applied before any turn, so it runs along the base transform's axes, not the
	// rotated ones.
	transform.move_l(offset);
	if (std::abs(yaw) > cs_smallestAngle)
		transform.yaw_l(yaw);
	if (std::abs(pitch) > cs_smallestAngle)
		transform.pitch_l(pitch);
	if (std::abs(roll) > cs_smallestAngle)
		transform.roll_l(roll);
	// Finite but huge values (a scale, an elapsed time, a start far out) can overflow here.
	if (!isFinite(transform))
	{
		// The condition is true only until the flag below is set, so the warning appears at most
		// once per property.
		WARNING(!m_reportedNotFinite, ("ScriptedMotionProperty: the motion of %s at %g seconds with scale %g gives a transform that is not finite; the object stays where it was",
			getOwner().getObjectTemplateName().getString(), m_time, m_scale));
		m_reportedNotFinite = true;
		return 0.0f;
	}
	getOwner().setTransform_o2p(transform);
	return 0.0f;
}

float ScriptedMotionProperty::getTime() const
{
	return m_time;
}

void ScriptedMotionProperty::setTime(float const time)
{
	m_time = time;
}

void ScriptedMotionProperty::setScale(float const scale)
{
	m_scale = scale;
}

void ScriptedMotionProperty::setBaseTransform(Transform const & baseTransform)
{
	m_baseTransform = baseTransform;
}
