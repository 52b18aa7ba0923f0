#ifndef INCLUDED_Light_H
#define INCLUDED_Light_H

#include "shared/core/CrcString.h"
#include "shared/math/PackedArgb.h"
#include "shared/object/Object.h"

#include <memory>

class LightData;
class Texture;

// A world object that describes a light: its shape (1 a direction along its k axis, 2 a
// sphere of the range's radius, 3 a cone of the outer angle with the range as its length),
// two colours with their intensities, a cone and a texture. The renderer does not light
// with it; the graphics world lists it in its light layer and the light effects animate it.
class Light : public Object
{
public:
	explicit Light(LightData const & data);
	~Light() override;

	// An empty name, or a point light on a renderer without shaders, has no texture.
	void setTexture(CrcString const & textureName);
	void setColor(PackedArgb const & color);
	void setIntensity(float intensity);

	int getType() const;
	PackedArgb const & getColor() const;
	float getIntensity() const;
	float getRange() const;
	float getOuterConeAngle() const;
	CrcString const & getTextureName() const;
	std::shared_ptr<Texture> const & getTexture() const;
	CrcString const & getName() const;

private:
	int32 m_type;
	PackedArgb m_color;
	float m_intensity;
	PackedArgb m_secondColor;
	float m_secondIntensity;
	float m_range;
	float m_innerConeAngle;
	float m_outerConeAngle;
	bool m_flags[3];
	CrcString m_textureName;
	std::shared_ptr<Texture> m_texture;
	CrcString m_name;
};

#endif
