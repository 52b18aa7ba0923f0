/*
 * Builds a light by copying every field of its LightData, then placing it with the data's
 * transform and fetching the texture the data names. The other methods set or return single
 * fields; only setTexture does more, replacing the stored name and the texture together.
 */
#include "shared/graphics/Light.h"

#include "shared/graphics/Graphics.h"
#include "shared/graphics/LightData.h"
#include "shared/graphics/TextureTemplateList.h"

// The three flags are copied by index 0, 1 and 2, each of which getFlag checks against its range.
Light::Light(LightData const & data) :
	Object(),
	m_type(data.getType()),
	m_color(data.getColor()),
	m_intensity(data.getIntensity()),
	m_secondColor(data.getSecondColor()),
	m_secondIntensity(data.getSecondIntensity()),
	m_range(data.getRange()),
	m_innerConeAngle(data.getInnerConeAngle()),
	m_outerConeAngle(data.getOuterConeAngle()),
	m_flags{data.getFlag(0), data.getFlag(1), data.getFlag(2)},
	m_textureName(),
	m_texture(),
	m_name(data.getName())
{
	setTransform_o2p(data.getTransform());
	// Runs after the member list has set m_type, which setTexture reads.
	setTexture(data.getTextureName());
}

Light::~Light() = default;

// No texture for an empty name, nor for a light of type 2 where the renderer has no
// programmable shaders (the fixed-function one never has).
void Light::setTexture(CrcString const & textureName)
{
	m_textureName = textureName;
	// Dropped before the checks, so a name that yields no texture still clears the old one.
	m_texture.reset();
	if (textureName.isEmpty() || (m_type == 2 && !Graphics::getShaderCapability().meets(ShaderCapability(1, 0))))
		return;
	m_texture = TextureTemplateList::fetchTexture(textureName);
}

void Light::setColor(PackedArgb const & color)
{
	m_color = color;
}

void Light::setIntensity(float const intensity)
{
	m_intensity = intensity;
}

int Light::getType() const
{
	return m_type;
}

PackedArgb const & Light::getColor() const
{
	return m_color;
}

float Light::getIntensity() const
{
	return m_intensity;
}

float Light::getRange() const
{
	return m_range;
}

float Light::getOuterConeAngle() const
{
	return m_outerConeAngle;
}

CrcString const & Light::getTextureName() const
{
	return m_textureName;
}

std::shared_ptr<Texture> const & Light::getTexture() const
{
	return m_texture;
}

CrcString const & Light::getName() const
{
	return m_name;
}
