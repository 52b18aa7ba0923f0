#ifndef INCLUDED_OpenGl_FF_Config_H
#define INCLUDED_OpenGl_FF_Config_H

// What the OpenGL ES back end takes for granted of the context, filled when the renderer is
// made. The four switches are fixed: no texture of other than power-of-two sides, buffer
// objects for static data, written through glMapBufferOES, and the texture combiner.
class OpenGl_FF_Config
{
public:
	// Queries the context's limits; fewer than 2 texture units is fatal.
	static void install();

	static bool supportsNonPowerOfTwoTextures() { return false; }
	static bool useBufferObjects() { return true; }
	static bool useMapBuffer() { return true; }
	static bool supportsTextureCombine() { return true; }
	static int getNumberOfTextureUnits();
	// Queried for completeness; nothing limits textures by it.
	static int getMaximumTextureSize();
};

#endif
