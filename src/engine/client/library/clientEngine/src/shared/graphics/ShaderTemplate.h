#ifndef INCLUDED_ShaderTemplate_H
#define INCLUDED_ShaderTemplate_H

#include "shared/data/Tag.h"
#include "shared/resource/FileResource.h"

#include <memory>

class Shader;
class TextureTemplate;

// The file resource that makes shaders (".sht"), fetched through ShaderTemplateList, which
// picks the kind by the tag of the file's first form ("STAT").
class ShaderTemplate : public FileResource
{
public:
	explicit ShaderTemplate(CrcString const & fileName);
	~ShaderTemplate() override;

	// A shader that may not be changed.
	virtual std::shared_ptr<Shader> createShader() const = 0;
	// A shader that may change its material and textures.
	virtual std::shared_ptr<Shader> createModifiableShader() const = 0;
	// The effect's flags.
	virtual bool getEffectFlag0() const = 0;
	virtual bool isIntersectable() const = 0;
	virtual bool isDrawFirst() const = 0;
	virtual bool isWorldProjection() const = 0;
	// The layer under which the primitive sorter groups this shader's primitives.
	virtual int getSortLayer() const = 0;
	// The texture the template lists under the tag; empty for a tag it does not list and for
	// a placeholder.
	virtual std::shared_ptr<TextureTemplate const> findTextureTemplate(Tag tag) const;
};

#endif
