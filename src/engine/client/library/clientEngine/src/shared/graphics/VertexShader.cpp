/*
 * Builds a vertex shader resource as a file resource named by the given file.
 */
#include "shared/graphics/VertexShader.h"

VertexShader::VertexShader(CrcString const & fileName) :
	FileResource(fileName)
{
}

VertexShader::~VertexShader() = default;
