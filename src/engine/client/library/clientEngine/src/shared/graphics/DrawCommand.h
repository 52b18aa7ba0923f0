#ifndef INCLUDED_DrawCommand_H
#define INCLUDED_DrawCommand_H

#include "shared/graphics/Graphics.h"

// One drawing step built at render level and executed against the draw interface, which
// calls the renderer at once. Owned through shared pointers; pooled kinds go back to their
// class's pool when released.
class DrawCommand
{
public:
	DrawCommand() = default;
	virtual ~DrawCommand() = default;
	DrawCommand(DrawCommand const &) = delete;
	DrawCommand & operator=(DrawCommand const &) = delete;

	// The class's own name, such as "BeginSceneDrawCommand".
	virtual char const * getName() const = 0;
	virtual void execute(Graphics::DrawInterface & drawInterface) = 0;
};

#endif
