#include "shared/graphics/ShaderTemplate.h"

ShaderTemplate::ShaderTemplate(CrcString const & fileName) :
	FileResource(fileName)
{
}

ShaderTemplate::~ShaderTemplate() = default;
