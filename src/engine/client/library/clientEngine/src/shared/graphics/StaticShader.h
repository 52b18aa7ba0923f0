#ifndef INCLUDED_StaticShader_H
#define INCLUDED_StaticShader_H

#include "shared/graphics/Shader.h"

#include <memory>
#include <vector>

class StaticShaderTemplate;

// The shader of a StaticShaderTemplate. It shares the template's effect and material and has
// textures of its own: one Texture per texture file, made again whenever the template is
// reloaded (which drops textures set with setTexture). A modifiable shader may take its own
// copy of the material and replace textures; fonts, the game camera's scene texture and
// world-projected primitives do. Once modifiable, a shader stays so.
class StaticShader : public Shader
{
public:
	StaticShader(std::shared_ptr<StaticShaderTemplate const> const & shaderTemplate, bool modifiable);
	~StaticShader() override;

	StaticShader const * asStaticShader() const override;
	StaticShader * asStaticShader() override;
	void applyPass(int pass) const override;
	ShaderMaterial const & getMaterial() const override;
	TextureMap const & getTextures() const override;
	ShaderEffect const & getEffect() const override;
	RenderStateConstants const & getRenderStateConstants(int pass) const override;

	StaticShaderTemplate const & getStaticShaderTemplate() const { return *m_staticTemplate; }
	bool isModifiable() const { return m_modifiable; }
	void setModifiable();
	// The shader's own material, a copy of the template's made on first use; fatal unless
	// modifiable.
	ShaderMaterial & getModifiableMaterial();
	// Replaces the texture of a tag the shader has; other tags change nothing. Fatal unless
	// modifiable.
	void setTexture(Tag tag, std::shared_ptr<Texture> const & texture);

	// A shader of the same template with a copy of this one's current material, sharing this
	// one's textures: a texture set on either shows in both.
	std::shared_ptr<StaticShader> clone() const;
	// The two draw identically, so their primitives may be batched.
	bool isEquivalent(StaticShader const & other) const;

	// Makes the textures of the template's texture files anew; tags that name one file share
	// one texture.
	void rebuildTextures();

private:
	std::shared_ptr<StaticShaderTemplate const> const m_staticTemplate;
	bool m_modifiable;
	std::shared_ptr<ShaderMaterial> m_ownMaterial;
	std::shared_ptr<TextureMap> m_textures;
};

#endif
