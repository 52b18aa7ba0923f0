#ifndef INCLUDED_Graphics_H
#define INCLUDED_Graphics_H

#include "shared/core/Types.h"
#include "shared/data/Tag.h"
#include "shared/graphics/ShaderCapability.h"
#include "shared/graphics/Viewport.h"

#include <memory>

class AxisAlignedBox;
class Clock;
class FloatArgb;
class Fog;
class GeneratedTexture;
class HardwareIndexBuffer;
class HardwareVertexBuffer;
class IntRectangle;
class PackedArgb;
class RenderInterface;
class RenderTarget;
class Shader;
class Texture;
class Transform;
class Vector;

// Everything in the client draws through this static facade over one installed renderer
// (Graphics::Implementation: the OpenGL ES back end or the null renderer). Drawing runs in
// two layers: render-level code builds draw commands through the one RenderInterface, and
// each command executes at once against the DrawInterface, which calls the renderer here.
// The facade owns what every renderer shares: the current viewport and render target with
// their stacks, the scissor stack, copies of the camera data, the texture maps, the frame
// clock, the frame metrics and the quad indices that every quad draw shares. Every stack
// must be back where it started when a scene ends; what is left over is fatal, so a frame
// never starts on another frame's state. Without a renderer every renderer call is skipped
// and queries answer zero, {-1, -1} or "No driver".
class Graphics
{
public:
	class DrawInterface;
	class Implementation;
	class ResourceInterface;

	// The renderer's data objects and their mixins (GraphicsData.h).
	class DirtyData;
	template <typename T> class InstanceCollector;
	class DiscardableIndexBufferData;
	class DiscardableVertexBufferData;
	class DynamicIndexBufferData;
	class DynamicTextureData;
	class DynamicVertexBufferData;
	class OcclusionQueryData;
	class PixelFragmentProgramData;
	class RenderTargetData;
	class ShaderEffectData;
	class StaticIndexBufferData;
	class StaticTextureData;
	class StaticVertexBufferData;
	class VertexFragmentProgramData;

	// The renderer is not owned: the client engine's set-up keeps it.
	static void install(Implementation * renderer);
	static void remove();
	static void clearTextures();

	static DrawInterface & getDrawInterface();
	static RenderInterface & getRenderInterface();
	static ResourceInterface & getResourceInterface();
	static Clock const & getClock();

	static ShaderCapability getShaderCapability();
	static int getWindowWidth();
	static int getWindowHeight();
	static int getRenderTargetWidth();
	// How many quads one drawQuadList may draw.
	static int getMaximumQuadCount();
	static bool isRenderMetrics();
	static bool isPrintMetrics();
	static bool isDebugRenderGeometryInfo();

	// One frame: beginFrame, beginScene, drawing, endScene, present.
	static void beginFrame();
	static void beginScene(void * window);
	static void endScene();
	static void present(void * window);

	static void pushViewport(Viewport const & viewport);
	static void popViewport();
	static Viewport const & getViewport();
	// Pushes a viewport of the new target's full size too; an empty target is the window.
	static void pushRenderTarget(std::shared_ptr<RenderTarget> const & renderTarget);
	static void popRenderTarget();
	static void pushScissorRect(IntRectangle const & rectangle);
	// The last pop restores the whole current viewport.
	static void popScissorRect();

	static void clearViewport(bool clearColor, PackedArgb const & color, bool clearDepth, float depth, bool clearStencil, uint8 stencil);
	static void setCameraData(Transform const & camera, Transform const & offset, float nearPlane, float farPlane, float horizontalFieldOfView, float verticalFieldOfView);
	static void setGlobalColor(PackedArgb const & color);
	static void setObjectTransform(Transform const & objectToWorld, Vector const & scale, Vector const & point, AxisAlignedBox const & box);
	static void setFillMode(int mode);
	static void enableFog(Fog const & fog);
	static void disableFog();
	// An empty shader releases the previous one.
	static void setShader(std::shared_ptr<Shader> const & shader, int pass, FloatArgb const & color);
	static void setBrightness(float brightness);
	static void setContrast(float contrast);
	static void setGamma(float gamma);
	static float getBrightness();
	static float getContrast();
	static float getGamma();

	// Textures for sampler tags that begin with "_", set anew every frame.
	static void setGlobalTexture(Tag tag, std::shared_ptr<Texture> const & texture);
	// Fallbacks by sampler tag for shaders that supply none.
	static void setDefaultTexture(Tag tag, std::shared_ptr<Texture> const & texture);
	// Binds the texture of each sampler of the pass's pixel shader by its tag (the global
	// textures for tags that begin with "_", else the shader's, then the default textures;
	// fatal when none has it), then lets the renderer's data apply the pass.
	static void applyShaderEffectData(ShaderEffectData & data, Shader const & shader, int pass);
	// The fallback of the tag, or empty.
	static std::shared_ptr<Texture> getDefaultTexture(Tag tag);
	// A generated texture bound in this frame: it is altered once, with the time that passed,
	// however often it was bound. A renderer with programmable shaders alters it as the scene
	// ends; the fixed-function one as the next scene begins.
	static void registerGeneratedTexture(std::shared_ptr<GeneratedTexture> const & texture);

	// The buffers of the following draws; their counts are kept for the metrics, with a
	// renderer or without.
	static void setVertexBuffer(HardwareVertexBuffer const & vertexBuffer);
	static void setIndexBuffer(HardwareIndexBuffer const & indexBuffer);

	// Each draws the selected buffers and, while displayMetrics is on, counts the call.
	static void drawIndexedLineList();
	static void drawIndexedTriangleList(int baseVertex);
	static void drawLineList();
	static void drawLineStrip();
	static void drawTriangleList();
	// Quads of four vertices, through the facade's quad indices (at most
	// getMaximumQuadCount quads a draw).
	static void drawQuadList();

private:
	// For the draw and resource interfaces.
	static Implementation * getRenderer();
	// pushViewport for a viewport written whole a while before, such as a draw command's.
	static void pushStoredViewport(Viewport const & viewport);
};

#endif
