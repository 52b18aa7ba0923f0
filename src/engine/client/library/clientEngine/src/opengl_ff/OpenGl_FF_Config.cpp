/*
 * Reads the context's texture-unit count and largest texture side once into file-level values,
 * which the getters then return; before install runs both answer 0.
 */
#include "opengl_ff/OpenGl_FF_Config.h"

#include "opengl_ff/OpenGl_FF_Gl.h"

#include "shared/core/ErrorReporter.h"

namespace OpenGl_FF_ConfigNamespace
{
	int ms_numberOfTextureUnits = 0;
	int ms_maximumTextureSize = 0;
}

using namespace OpenGl_FF_ConfigNamespace;

void OpenGl_FF_Config::install()
{
	GLint maximumTextureSize = 0;
	GLint numberOfTextureUnits = 0;
	OPENGL_FF_CALL(glGetIntegerv, GL_MAX_TEXTURE_SIZE, &maximumTextureSize);
	// In OpenGL ES 1.1 this is the number of fixed-function texture units.
	OPENGL_FF_CALL(glGetIntegerv, GL_MAX_TEXTURE_UNITS, &numberOfTextureUnits);
	ms_maximumTextureSize = maximumTextureSize;
	ms_numberOfTextureUnits = numberOfTextureUnits;
	FATAL(ms_numberOfTextureUnits < 2, ("less than 2 samplers"));
}

int OpenGl_FF_Config::getNumberOfTextureUnits()
{
	return ms_numberOfTextureUnits;
}

int OpenGl_FF_Config::getMaximumTextureSize()
{
	return ms_maximumTextureSize;
}
