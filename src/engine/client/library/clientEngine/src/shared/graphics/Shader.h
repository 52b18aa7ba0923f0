#ifndef INCLUDED_Shader_H
#define INCLUDED_Shader_H

#include "shared/data/Tag.h"

#include <map>
#include <memory>

class RenderStateConstants;
class ShaderEffect;
class ShaderMaterial;
class ShaderTemplate;
class StaticShader;
class Texture;

// What a drawable is drawn with: an effect's passes, a material and one texture per texture
// tag that the effect's samplers name. Made by a ShaderTemplate (fetched through
// ShaderTemplateList) and owned through shared pointers.
class Shader
{
public:
	typedef std::map<Tag, std::shared_ptr<Texture>> TextureMap;

	explicit Shader(std::shared_ptr<ShaderTemplate const> const & shaderTemplate);
	virtual ~Shader();
	Shader(Shader const &) = delete;
	Shader & operator=(Shader const &) = delete;

	virtual StaticShader const * asStaticShader() const = 0;
	virtual StaticShader * asStaticShader() = 0;
	// Applies one pass before a draw; fatal outside the effect's passes.
	virtual void applyPass(int pass) const = 0;
	virtual ShaderMaterial const & getMaterial() const = 0;
	virtual TextureMap const & getTextures() const = 0;
	virtual ShaderEffect const & getEffect() const = 0;
	virtual RenderStateConstants const & getRenderStateConstants(int pass) const = 0;

	std::shared_ptr<ShaderTemplate const> const & getTemplate() const { return m_template; }

private:
	std::shared_ptr<ShaderTemplate const> const m_template;
};

#endif
