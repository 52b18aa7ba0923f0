#ifndef INCLUDED_StaticShaderTemplate_H
#define INCLUDED_StaticShaderTemplate_H

#include "shared/graphics/ShaderTemplate.h"

#include "shared/data/Tag.h"

#include <map>
#include <memory>

class DataFileReadInterface;
class RenderStateConstants;
class ShaderEffect;
class ShaderMaterialTemplate;
class TextureTemplate;

// The one kind of shader template (form "STAT"): an effect, a material and one texture file
// per texture tag. Its shaders (StaticShader) share all of it unless made modifiable.
//
//   FORM "STAT" > FORM "0001": an optional CHUNK "SRC " (not read); CHUNK "DATA" (the
//   effect's file name, int32 sort layer); the material as an embedded FORM "MATL" or a
//   reference FORM "NAME"; CHUNK "TXMS" (int32 count, then per entry: the tag as a text of
//   four characters, int8 placeholder flag, the texture's file name)
//
// A placeholder is a tag whose texture the shader's user supplies. An entry whose tag no
// pass of the effect samples is dropped. A tag text of other than four characters, a
// repeated tag or another version is fatal, kept on purpose: shader files ship with the
// program and one that cannot be read cannot be drawn.
class StaticShaderTemplate : public ShaderTemplate
{
public:
	typedef std::map<Tag, std::shared_ptr<TextureTemplate const>> TextureTemplateMap;

	// Binds "STAT" in ShaderTemplateList and registers the debug flag "logSourceFileName";
	// the exit chain undoes both.
	static void install();
	static std::shared_ptr<ShaderTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	StaticShaderTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~StaticShaderTemplate() override;

	std::shared_ptr<Shader> createShader() const override;
	std::shared_ptr<Shader> createModifiableShader() const override;
	bool getEffectFlag0() const override;
	bool isIntersectable() const override;
	bool isDrawFirst() const override;
	bool isWorldProjection() const override;
	int getSortLayer() const override;
	std::shared_ptr<TextureTemplate const> findTextureTemplate(Tag tag) const override;

	// Warns of sampled tags the template does not list and of texture files that do not exist.
	void validate() const override;
	// Reads the file again: effect, material, textures and sort layer; the shaders rebuild
	// their textures on the changed event.
	void reload() override;

	std::shared_ptr<ShaderMaterialTemplate const> const & getMaterialTemplate() const { return m_materialTemplate; }
	// An empty pointer marks a placeholder.
	TextureTemplateMap const & getTextureTemplates() const { return m_textureTemplates; }
	ShaderEffect const & getEffect() const { return *m_effect; }
	int getNumberOfPasses() const;
	// The effect's; not range-tested.
	RenderStateConstants const & getRenderStateConstants(int pass) const;

private:
	static void remove();

	void load(DataFileReadInterface & reader);
	void load0001(DataFileReadInterface & reader);
	void loadTextures(DataFileReadInterface & reader);

	std::shared_ptr<ShaderMaterialTemplate const> m_materialTemplate;
	TextureTemplateMap m_textureTemplates;
	std::shared_ptr<ShaderEffect const> m_effect;
	int32 m_sortLayer;
};

#endif
