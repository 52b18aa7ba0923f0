/*
 * Stores the template a shader was made from; subclasses supply everything else.
 */
#include "shared/graphics/Shader.h"

#include "shared/graphics/ShaderTemplate.h"

Shader::Shader(std::shared_ptr<ShaderTemplate const> const & shaderTemplate) :
	m_template(shaderTemplate)
{
}

Shader::~Shader() = default;
