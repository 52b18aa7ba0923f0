#ifndef INCLUDED_GraphicsInstalls_H
#define INCLUDED_GraphicsInstalls_H

#include "shared/graphics/Graphics.h"

// The client engine's graphics parts in its set-up's order, for tests, fuzz targets and
// benchmarks that want them over an installed shared engine without the rest of the client
// engine. The renderer may be null; it is not owned.
namespace GraphicsInstalls
{
	// The facade, the render interface, the texture list and the three kinds of texture, and
	// the "Graphics::clearTextures" exit entry.
	void installTextures(Graphics::Implementation * renderer);

	// The textures, then the pixel and vertex shader lists (with their fixed-function kinds
	// when asked), the effects, the materials, the shader templates and the geometry list.
	void installShaders(Graphics::Implementation * renderer, bool fixedFunctionKinds = true);

	// What drawing a graphics world needs over the shaders: the discardable vertex and index
	// buffers, the cameras' default field of view and the primitive batcher.
	void installWorldDrawing();
}

#endif
