/*
 * Builds the base that pixel shader kinds share; sampler constants start empty.
 */
#include "shared/graphics/PixelShader.h"

#include "shared/graphics/TextureSamplerConstants.h"

PixelShader::PixelShader(CrcString const & fileName) :
	FileResource(fileName),
	m_textureSamplerConstants()
{
}

PixelShader::~PixelShader() = default;
