#ifndef INCLUDED_LightData_H
#define INCLUDED_LightData_H

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Transform.h"

#include <algorithm>

// The description a Light is built from. The type gives the light's shape: 1 a direction
// along its k axis, 2 a sphere of the range's radius, 3 a cone of the outer angle with the
// range as its length. The three flags are kept for the lights' users; only the third is set
// by anyone.
class LightData
{
public:
	static int const cms_numberOfFlags = 3;

	LightData() :
		m_name(),
		m_type(0),
		m_color(255, 255, 255, 255),
		m_intensity(1.0f),
		m_secondColor(255, 255, 255, 255),
		m_secondIntensity(1.0f),
		m_range(100.0f),
		m_innerConeAngle(1.0471976f),
		m_outerConeAngle(1.5707964f),
		m_flags{false, false, true},
		m_textureName(),
		m_transform()
	{
	}

	void setType(int8 const type) { m_type = type; }
	void setColor(PackedArgb const & color) { m_color = color; }
	// Never below 0.01, so a light always reaches somewhere.
	void setRange(float const range) { m_range = std::max(range, 0.01f); }
	// An index outside 0 to 2 is fatal.
	void setFlag(int const index, bool const value) { m_flags[checkFlagIndex(index)] = value; }

	CrcString const & getName() const { return m_name; }
	int8 getType() const { return m_type; }
	PackedArgb const & getColor() const { return m_color; }
	float getIntensity() const { return m_intensity; }
	PackedArgb const & getSecondColor() const { return m_secondColor; }
	float getSecondIntensity() const { return m_secondIntensity; }
	float getRange() const { return m_range; }
	float getInnerConeAngle() const { return m_innerConeAngle; }
	float getOuterConeAngle() const { return m_outerConeAngle; }
	bool getFlag(int const index) const { return m_flags[checkFlagIndex(index)]; }
	CrcString const & getTextureName() const { return m_textureName; }
	Transform const & getTransform() const { return m_transform; }

private:
	static int checkFlagIndex(int const index)
	{
		FATAL(index < 0 || index >= cms_numberOfFlags, ("LightData: flag %d out of range", index));
		return index;
	}

	CrcString m_name;
	int8 m_type;
	PackedArgb m_color;
	float m_intensity;
	PackedArgb m_secondColor;
	float m_secondIntensity;
	float m_range;
	float m_innerConeAngle;
	float m_outerConeAngle;
	bool m_flags[cms_numberOfFlags];
	CrcString m_textureName;
	Transform m_transform;
};

#endif
