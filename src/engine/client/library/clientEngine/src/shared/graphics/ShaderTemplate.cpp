/*
 * Passes the file name to FileResource; by default a texture lookup finds nothing and returns an
 * empty pointer.
 */
#include "shared/graphics/ShaderTemplate.h"

#include "shared/graphics/TextureTemplate.h"

ShaderTemplate::ShaderTemplate(CrcString const & fileName) :
	FileResource(fileName)
{
}

ShaderTemplate::~ShaderTemplate() = default;

std::shared_ptr<TextureTemplate const> ShaderTemplate::findTextureTemplate(Tag) const
{
	return std::shared_ptr<TextureTemplate const>();
}
