#ifndef INCLUDED_RenderInterface_H
#define INCLUDED_RenderInterface_H

#include "shared/graphics/Graphics.h"
#include "shared/math/Transform.h"

#include <memory>
#include <vector>

class DrawCommand;
class Frustum;

// The one way in for everything that draws: the game's render step, the windows, the
// graphics world, the game camera, the debug renderer and the user-interface renderer. Each
// request becomes a small draw command taken from its class's pool and executed at once
// against the draw interface; nothing is queued, so one frame allocates nothing on the heap
// for its own commands. The render interface keeps its own viewport stack and camera data so
// that callers can ask for them while they build their commands.
class RenderInterface
{
public:
	// Writes one line of the metrics report; an empty text is an empty line.
	typedef void (*MetricsLineWriter)(char const * text);

	// Makes the command pools; each is removed by its own exit-chain entry.
	static void install();

	RenderInterface();
	~RenderInterface();
	RenderInterface(RenderInterface const &) = delete;
	RenderInterface & operator=(RenderInterface const &) = delete;

	void beginScene(void * window);
	void endScene();
	void present(void * window);

	void pushViewport(Viewport const & viewport);
	void popViewport();
	// The top of this interface's viewport stack; fatal outside a frame.
	Viewport const & getViewport() const;
	void pushRenderTarget(std::shared_ptr<RenderTarget> const & renderTarget);
	void popRenderTarget();

	// Copies the frustum's transform, planes and fields of view with the offset, and hands them
	// to the renderer.
	void setCameraData(Frustum const & frustum, Transform const & offset);
	Transform const & getCameraTransform() const;
	// Always empty: nothing sets it, so the world draws with its camera's own frustum.
	std::shared_ptr<Frustum> const & getCameraObject() const;

	void clearViewport(bool clearColor, PackedArgb const & color, bool clearDepth, float depth, bool clearStencil, uint8 stencil);
	// Colour, depth 1.0 and stencil 0.
	void clearViewport(PackedArgb const & color);
	void setFillMode(int mode);
	void enableFog(Fog const & fog);
	void disableFog();
	void setBrightnessContrastGamma(float brightness, float contrast, float gamma);
	void setGlobalTexture(Tag tag, std::shared_ptr<Texture> const & texture);

	// Executes a command made elsewhere at once; the caller keeps it.
	void executeDrawCommand(std::shared_ptr<DrawCommand> const & drawCommand);
	// The end of every frame: no command may be left queued.
	void checkDrawCommands(Graphics::DrawInterface & drawInterface) const;

	void resetMetrics();
	void reportMetrics(MetricsLineWriter writeLine) const;

	// Forgets the frame: its queue, viewports and camera (the facade's removal).
	void clear();

private:
	// Tests reach the queue that nothing else fills.
	friend class RenderInterfaceTestAccess;

	std::vector<std::shared_ptr<DrawCommand>> m_drawCommandVector;
	Transform m_cameraTransform;
	Transform m_offsetTransform;
	float m_nearPlane;
	float m_farPlane;
	float m_horizontalFieldOfView;
	float m_verticalFieldOfView;
	std::vector<Viewport> m_viewportStack;
	std::shared_ptr<Frustum> m_cameraObject;
};

#endif
