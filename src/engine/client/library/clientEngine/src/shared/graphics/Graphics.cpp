/*
 * A static facade over one renderer implementation, which may be null. Each state call is first
 * kept in namespace state (stacks, camera, buffer counts) and then forwarded only when a renderer
 * is installed, so bookkeeping stays the same with or without one. A frame runs beginFrame,
 * beginScene, the draws, endScene and present. beginScene updates the frame clock, resets the
 * metrics and alters pending generated textures. endScene reports metrics, alters or ages
 * generated textures and checks that the render target and viewport stacks are balanced.
 * applyShaderEffectData resolves each sampler's texture through the global, shader and default
 * maps; binding a generated texture queues it for the next altering.
 */
#include "shared/graphics/Graphics.h"

#include "shared/graphics/ClientDebugRenderer.h"
#include "shared/graphics/GeneratedTexture.h"
#include "shared/graphics/DiscardableIndexBuffer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/GraphicsImplementation.h"
#include "shared/graphics/GraphicsResourceInterface.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/PixelShader.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/StaticIndexBuffer.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/graphics/TextureSamplerConstants.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/time/Clock.h"
#include "shared/time/DebugOutput.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace GraphicsNamespace
{
	// Textures by sampler tag; the shared pointer keeps a texture alive while it is set.
	typedef std::map<Tag, std::shared_ptr<Texture>> TextureMap;

	// Section read by install for brightness, contrast and gamma, and the section of most debug
	// flags.
	char const * const cms_graphicsSection = "ClientEngine/Graphics";

	// 98298 indices of the quad index buffer: 16383 quads of six, not 16384.
	int const cms_maximumQuadCount = 16383;
	// Two triangles per quad, sharing the quad's first and third corners.
	int const cms_indicesPerQuad = 6;

	// A scene ends by releasing the shader with an opaque white.
	FloatArgb const cms_white(1.0f, 1.0f, 1.0f, 1.0f);

	// Null before install, after remove, or when installed with none; every call that forwards to
	// it checks it first.
	Graphics::Implementation * ms_renderer = nullptr;

	// Every quad draw's indices: q×4 + 0, 1, 2, 0, 2, 3 for each quad q. Made with a renderer.
	StaticIndexBuffer * ms_quadIndexBuffer = nullptr;

	// Fallbacks per tag, searched when a sampler's tag is missing from its shader's or the global
	// map; a tag in neither is fatal in applyShaderEffectData.
	TextureMap ms_defaultTextures;
	// Textures for sampler tags whose low byte is '_', shared by every shader.
	TextureMap ms_globalTextures;

	// Generated textures bound since they were last altered, with the time they have waited;
	// ordered by the texture, so each is pending once.
	typedef std::map<std::shared_ptr<GeneratedTexture>, float> PendingGeneratedTextures;
	PendingGeneratedTextures ms_pendingGeneratedTextures;

	// Kept for projectToScreen, which combines camera with offset; the renderer receives the same
	// values.
	Transform ms_cameraTransform;
	Transform ms_offsetTransform;
	float ms_nearPlane = 0.0f;
	float ms_farPlane = 0.0f;
	float ms_horizontalFieldOfView = 0.0f;
	float ms_verticalFieldOfView = 0.0f;

	// The target in use and those pushed before it; endScene is fatal unless both are empty, so
	// every push in a scene needs its pop.
	std::shared_ptr<RenderTarget> ms_renderTarget;
	std::vector<std::shared_ptr<RenderTarget>> ms_renderTargetStack;
	// Install sizes the first viewport to the whole render target.
	Viewport ms_viewport;
	std::vector<Viewport> ms_viewportStack;
	// Only the pushed rectangles; the scissor in force is the top one, or the whole viewport when
	// none is pushed.
	std::vector<IntRectangle> ms_scissorRectStack;

	// Of the vertex and index buffers last set; the draw metrics count them.
	int ms_vertexCount = 0;
	int ms_indexCount = 0;

	// Set from the configuration at each install, defaulting to 1, and changed by the setters
	// until the next install.
	float ms_brightness = 1.0f;
	float ms_contrast = 1.0f;
	float ms_gamma = 1.0f;

	bool ms_debugRenderGeometryInfo = false;
	bool ms_displayMetrics = false;
	bool ms_renderMetrics = false;
	// printMetrics starts on, so turning on displayMetrics prints to debug output unless it is
	// cleared; reportMetrics turns displayMetrics off once both outputs are off.
	bool ms_printMetrics = true;
	// The report's font, taken from the font list the first time the report is drawn, and the
	// y of its last line.
	std::shared_ptr<Font> ms_metricsFont;
	int ms_metricsY = 0;
	// When off, applyShaderEffectData binds the default texture in place of every texture that is
	// not a render target.
	bool ms_texturesEnabled = true;
	// Configuration switches that nothing reads on these renderers.
	bool ms_albedoTextureEnabled = true;
	bool ms_ambientLightingEnabled = true;
	bool ms_diffuseLightingEnabled = true;
	bool ms_precomputedLightingEnabled = true;
	bool ms_emissiveLightingEnabled = true;
	bool ms_environmentLightingEnabled = true;
	bool ms_specularLightingEnabled = true;

	// One debug flag: the bool it drives, where it is registered, and the value install resets it
	// to before registering.
	struct DebugFlagEntry
	{
		bool * flag;
		char const * section;
		char const * key;
		bool initialValue;
	};

	// In the order of registration.
	DebugFlagEntry const cms_debugFlags[] =
	{
		{&ms_debugRenderGeometryInfo, "ClientProject/Graphics", "debugRenderGeometryInfo", false},
		{&ms_displayMetrics, cms_graphicsSection, "displayMetrics", false},
		{&ms_printMetrics, cms_graphicsSection, "printMetrics", true},
		{&ms_renderMetrics, cms_graphicsSection, "renderMetrics", false},
		{&ms_texturesEnabled, cms_graphicsSection, "texturesEnabled", true},
		{&ms_albedoTextureEnabled, cms_graphicsSection, "albedoTextureEnabled", true},
		{&ms_ambientLightingEnabled, cms_graphicsSection, "ambientLightingEnabled", true},
		{&ms_diffuseLightingEnabled, cms_graphicsSection, "diffuseLightingEnabled", true},
		{&ms_precomputedLightingEnabled, cms_graphicsSection, "precomputedLightingEnabled", true},
		{&ms_emissiveLightingEnabled, cms_graphicsSection, "emissiveLightingEnabled", true},
		{&ms_environmentLightingEnabled, cms_graphicsSection, "environmentLightingEnabled", true},
		{&ms_specularLightingEnabled, cms_graphicsSection, "specularLightingEnabled", true}
	};

	Graphics::DrawInterface ms_drawInterface;
	Graphics::ResourceInterface ms_resourceInterface;
	RenderInterface ms_renderInterface;

	// A function-local static, built on first use by getClock or beginScene, whichever comes
	// first.
	Clock & getFrameClock()
	{
		static Clock clock;
		return clock;
	}

	// Handed to the operating-system layer, which calls it to switch rendering on and off.
	void toggleRender()
	{
		// Does nothing before install or after remove.
		if (ms_renderer)
			ms_renderer->setRenderToggle(!ms_renderer->getRenderToggle());
	}

	// Textures bound while they are altered wait for the next pass.
	void regenerateGeneratedTextures(float const addedTime)
	{
		// With nothing pending, the shader is not reset either.
		if (ms_pendingGeneratedTextures.empty())
			return;
		// Moving out leaves the source valid but unspecified; clear makes it surely empty before
		// alter can register textures again.
		PendingGeneratedTextures const taken(std::move(ms_pendingGeneratedTextures));
		ms_pendingGeneratedTextures.clear();
		// Each texture gets the time it waited plus addedTime: a wait of 0.02 with 0.016 added
		// gives alter(0.036).
		for (auto const & entry : taken)
			entry.first->alter(entry.second + addedTime);
		// Once any texture was altered, the renderer is set back to no shader with opaque white.
		if (ms_renderer)
			ms_renderer->setShader(std::shared_ptr<Shader>(), 0, cms_white);
	}

	// Counts only while displayMetrics is on; the vertices counted are the whole vertex buffer
	// last set, whatever part the draw used.
	void countDraw(Graphics::DrawInterface::Metrics::PrimitiveType const type, int const primitives)
	{
		if (ms_displayMetrics)
			ms_drawInterface.getMetrics().countDraw(type, ms_vertexCount, primitives);
	}

	void writeMetricsLine(char const * text);
	void writeMetricsLineFormatted(char const * format, ...) __attribute__((format(printf, 1, 2)));
	template <typename Data>
	int writeInstanceCollectorLine(char const * name);
	// Runs at endScene while displayMetrics is on; each line goes to the screen, the debug output,
	// or both.
	void reportMetrics();

	// A pixel coordinate of a projection; false for a point with no place on the screen.
	bool toPixel(int32 origin, double offset, int & pixel);
}

using namespace GraphicsNamespace;

// ======================================================================
// Install and remove

void Graphics::install(Implementation * const renderer)
{
	// A null renderer is allowed: no quad index buffer is made and the viewport is empty, yet
	// configuration and flags are still read.
	ms_renderer = renderer;
	ms_defaultTextures.clear();
	ms_globalTextures.clear();

	// The first viewport covers the whole current render target.
	ms_viewport = renderer ? Viewport(0, 0, renderer->getRenderTargetWidth(), renderer->getRenderTargetHeight()) : Viewport();

	if (renderer)
	{
		// Sized and filled for the maximum quad count once, so drawQuadList only has to bind it.
		ms_quadIndexBuffer = new StaticIndexBuffer(cms_maximumQuadCount * cms_indicesPerQuad);
		{
			// Scoped so the write stream is gone before the buffer is unlocked.
			IndexBufferWriteStream stream = ms_quadIndexBuffer->lock(0, cms_maximumQuadCount * cms_indicesPerQuad);
			stream.writeQuads(cms_maximumQuadCount, 0);
		}
		ms_quadIndexBuffer->unlock();
	}

	// Read again at every install, replacing any value the setters gave.
	ms_brightness = ConfigFile::getKeyFloat(cms_graphicsSection, "brightness", 1.0f);
	ms_contrast = ConfigFile::getKeyFloat(cms_graphicsSection, "contrast", 1.0f);
	ms_gamma = ConfigFile::getKeyFloat(cms_graphicsSection, "gamma", 1.0f);

	// The configuration's value, or the initial one: never what an earlier install left.
	for (DebugFlagEntry const & entry : cms_debugFlags)
	{
		*entry.flag = entry.initialValue;
		DebugFlags::registerFlag(*entry.flag, entry.section, entry.key);
	}

	// The operating-system toggle flips the renderer's render toggle through toggleRender.
	Os::setToggleCallback(toggleRender);
	// The exit chain calls remove to undo this install.
	ExitChain::add(Graphics::remove, "Graphics");
}

void Graphics::remove()
{
	// Flags are unregistered only while DebugFlags is still installed.
	if (DebugFlags::isInstalled())
		for (DebugFlagEntry const & entry : cms_debugFlags)
			DebugFlags::unregisterFlag(*entry.flag);
	ms_globalTextures.clear();
	ms_defaultTextures.clear();
	ms_pendingGeneratedTextures.clear();
	// Deleted and nulled, so drawQuadList after remove binds no index buffer.
	delete ms_quadIndexBuffer;
	ms_quadIndexBuffer = nullptr;
	// A frame cut short leaves its stacks behind: no target may outlive its renderer, and the
	// next install starts on empty stacks.
	ms_renderTarget.reset();
	ms_renderTargetStack.clear();
	ms_viewportStack.clear();
	ms_scissorRectStack.clear();
	ms_renderInterface.clear();
	// The next report fetches the font again from the font list.
	ms_metricsFont.reset();
	// The renderer is deleted by the set-up that made it.
	ms_renderer = nullptr;
}

// Afterwards a sampler whose tag its shader does not hold is fatal in applyShaderEffectData until
// textures are set again.
void Graphics::clearTextures()
{
	ms_defaultTextures.clear();
	ms_globalTextures.clear();
	ms_pendingGeneratedTextures.clear();
}

// ======================================================================
// Access

Graphics::DrawInterface & Graphics::getDrawInterface()
{
	return ms_drawInterface;
}

RenderInterface & Graphics::getRenderInterface()
{
	return ms_renderInterface;
}

Graphics::ResourceInterface & Graphics::getResourceInterface()
{
	return ms_resourceInterface;
}

Clock const & Graphics::getClock()
{
	return getFrameClock();
}

Graphics::Implementation * Graphics::getRenderer()
{
	return ms_renderer;
}

// endScene checks this to choose between altering generated textures and only ageing them.
ShaderCapability Graphics::getShaderCapability()
{
	return ms_renderer ? ms_renderer->getShaderCapability() : ShaderCapability(-1, -1);
}

int Graphics::getWindowWidth()
{
	return ms_renderer ? ms_renderer->getWindowWidth() : 0;
}

int Graphics::getWindowHeight()
{
	return ms_renderer ? ms_renderer->getWindowHeight() : 0;
}

int Graphics::getRenderTargetWidth()
{
	return ms_renderer ? ms_renderer->getRenderTargetWidth() : 0;
}

// The most quads one drawQuadList can index, as the quad index buffer holds no more.
int Graphics::getMaximumQuadCount()
{
	return cms_maximumQuadCount;
}

bool Graphics::isRenderMetrics()
{
	return ms_renderMetrics;
}

bool Graphics::isPrintMetrics()
{
	return ms_printMetrics;
}

bool Graphics::isDebugRenderGeometryInfo()
{
	return ms_debugRenderGeometryInfo;
}

// ======================================================================
// The frame

void Graphics::beginFrame()
{
	if (ms_renderer)
		ms_renderer->beginFrame();
}

void Graphics::beginScene(void * const window)
{
	// Updated at the start of each scene; endScene and the metrics report read its elapsed time.
	getFrameClock().update();

	// Counters are zeroed only while metrics are shown, so they cover this scene alone.
	if (ms_displayMetrics)
	{
		ms_renderInterface.resetMetrics();
		ms_drawInterface.getMetrics().reset();
	}

	if (ms_renderer)
		ms_renderer->beginScene(window);

	// Alters whatever is still pending with the time it has waited and nothing added; below shader
	// capability 1.0 this is where the waits endScene builds up are spent.
	regenerateGeneratedTextures(0.0f);
}

void Graphics::endScene()
{
	// Reported before the debug renderer is cleared and the scene ends, so the report is drawn
	// within this scene.
	if (ms_displayMetrics)
		reportMetrics();
	// What was queued for debug drawing lives until the scene ends.
	ClientDebugRenderer::clear();

	// At capability 1.0 or above, textures drawn this scene are altered now with the frame's
	// elapsed time; otherwise each only adds that time to its wait, to be altered at the next
	// beginScene.
	float const elapsedTime = getFrameClock().getElapsedTime();
	if (getShaderCapability().meets(ShaderCapability(1, 0)))
		regenerateGeneratedTextures(elapsedTime);
	else
		for (auto & entry : ms_pendingGeneratedTextures)
			entry.second += elapsedTime;

	// A render target still set or still pushed at scene end is fatal.
	FATAL(ms_renderTarget, ("ms_renderTarget != 0"));
	FATAL(!ms_renderTargetStack.empty(), ("!ms_renderTargetStack.empty()"));

	// The screen viewport of the frame may still be pushed; anything more was left behind.
	if (ms_viewportStack.size() == 1)
		popViewport();
	FATAL(!ms_viewportStack.empty(), ("!ms_viewportStack.empty()"));

	if (ms_renderer)
	{
		// Every scene ends on no shader with opaque white, after the generated textures.
		ms_renderer->setShader(std::shared_ptr<Shader>(), 0, cms_white);
		ms_renderer->endScene();
	}
}

void Graphics::present(void * const window)
{
	if (ms_renderer)
		ms_renderer->present(window);
}

// ======================================================================
// Viewports, render targets and scissoring

void Graphics::pushViewport(Viewport const & viewport)
{
	// pushViewport stores Viewport::copyFresh of its argument, pushStoredViewport the argument
	// itself.
	pushStoredViewport(Viewport::copyFresh(viewport));
}

void Graphics::pushStoredViewport(Viewport const & viewport)
{
	// Saved even without a renderer, so pushes and pops balance the same either way.
	ms_viewportStack.push_back(ms_viewport);
	ms_viewport = viewport;
	if (ms_renderer)
		ms_renderer->setViewport(ms_viewport);
}

void Graphics::popViewport()
{
	// A pop with nothing pushed is fatal.
	FATAL(ms_viewportStack.empty(), ("ms_viewportStack is empty"));
	ms_viewport = ms_viewportStack.back();
	ms_viewportStack.pop_back();
	if (ms_renderer)
		ms_renderer->setViewport(ms_viewport);
}

Viewport const & Graphics::getViewport()
{
	return ms_viewport;
}

void Graphics::pushRenderTarget(std::shared_ptr<RenderTarget> const & renderTarget)
{
	// The previous target, null for none, is saved first.
	ms_renderTargetStack.push_back(ms_renderTarget);
	ms_renderTarget = renderTarget;
	// Without a renderer no viewport is pushed, and popRenderTarget then pops none, keeping both
	// stacks in step.
	if (ms_renderer)
	{
		ms_renderer->setRenderTarget(ms_renderTarget);
		// Read after the switch: the new target's own size.
		pushViewport(Viewport(0, 0, ms_renderer->getRenderTargetWidth(), ms_renderer->getRenderTargetHeight()));
	}
}

void Graphics::popRenderTarget()
{
	FATAL(ms_renderTargetStack.empty(), ("ms_renderTargetStack is empty"));
	ms_renderTarget = ms_renderTargetStack.back();
	ms_renderTargetStack.pop_back();
	if (ms_renderer)
	{
		ms_renderer->setRenderTarget(ms_renderTarget);
		// Pops the viewport pushRenderTarget pushed, restoring the previous target's one.
		popViewport();
	}
}

void Graphics::pushScissorRect(IntRectangle const & rectangle)
{
	// The newest rectangle takes effect at once; the one below returns when it is popped.
	ms_scissorRectStack.push_back(rectangle);
	if (ms_renderer)
		ms_renderer->setScissorRect(rectangle);
}

void Graphics::popScissorRect()
{
	// A pop without a push is a broken promise of the caller, as with the other stacks.
	FATAL(ms_scissorRectStack.empty(), ("ms_scissorRectStack is empty"));
	ms_scissorRectStack.pop_back();
	if (!ms_renderer)
		return;
	// With nothing left pushed, the scissor opens to the viewport's width and height from (0, 0).
	if (ms_scissorRectStack.empty())
		ms_renderer->setScissorRect(IntRectangle(0, 0, ms_viewport.getWidth(), ms_viewport.getHeight()));
	else
		ms_renderer->setScissorRect(ms_scissorRectStack.back());
}

// ======================================================================
// State of the following draws

void Graphics::clearViewport(bool const clearColor, PackedArgb const & color, bool const clearDepth, float const depth, bool const clearStencil, uint8 const stencil)
{
	if (ms_renderer)
		ms_renderer->clearViewport(clearColor, color, clearDepth, depth, clearStencil, stencil);
}

void Graphics::setCameraData(Transform const & camera, Transform const & offset, float const nearPlane, float const farPlane, float const horizontalFieldOfView, float const verticalFieldOfView)
{
	// Kept here as well because projectToScreen works from these values.
	ms_cameraTransform = camera;
	ms_offsetTransform = offset;
	ms_nearPlane = nearPlane;
	ms_farPlane = farPlane;
	ms_horizontalFieldOfView = horizontalFieldOfView;
	ms_verticalFieldOfView = verticalFieldOfView;
	if (ms_renderer)
		ms_renderer->setCameraData(camera, offset, nearPlane, farPlane, horizontalFieldOfView, verticalFieldOfView);
}

void Graphics::setGlobalColor(PackedArgb const & color)
{
	if (ms_renderer)
		ms_renderer->setGlobalColor(color);
}

void Graphics::setObjectTransform(Transform const & objectToWorld, Vector const & scale, Vector const & point, AxisAlignedBox const & box)
{
	if (ms_renderer)
		ms_renderer->setObjectTransform(objectToWorld, scale, point, box);
}

void Graphics::setFillMode(int const mode)
{
	if (ms_renderer)
		ms_renderer->setFillMode(mode);
}

void Graphics::enableFog(Fog const & fog)
{
	if (ms_renderer)
		ms_renderer->enableFog(fog);
}

void Graphics::disableFog()
{
	if (ms_renderer)
		ms_renderer->disableFog();
}

void Graphics::setShader(std::shared_ptr<Shader> const & shader, int const pass, FloatArgb const & color)
{
	if (ms_renderer)
		ms_renderer->setShader(shader, pass, color);
}

void Graphics::setBrightness(float const brightness)
{
	ms_brightness = brightness;
}

void Graphics::setContrast(float const contrast)
{
	ms_contrast = contrast;
}

void Graphics::setGamma(float const gamma)
{
	ms_gamma = gamma;
}

float Graphics::getBrightness()
{
	return ms_brightness;
}

float Graphics::getContrast()
{
	return ms_contrast;
}

float Graphics::getGamma()
{
	return ms_gamma;
}

void Graphics::setGlobalTexture(Tag const tag, std::shared_ptr<Texture> const & texture)
{
	// Replaces any texture under the tag; a null one may be stored, and applyShaderEffectData
	// binds the template list's default texture for it.
	ms_globalTextures[tag] = texture;
}

void Graphics::setDefaultTexture(Tag const tag, std::shared_ptr<Texture> const & texture)
{
	ms_defaultTextures[tag] = texture;
}

std::shared_ptr<Texture> Graphics::getDefaultTexture(Tag const tag)
{
	auto const found = ms_defaultTextures.find(tag);
	return found == ms_defaultTextures.end() ? std::shared_ptr<Texture>() : found->second;
}

void Graphics::registerGeneratedTexture(std::shared_ptr<GeneratedTexture> const & texture)
{
	// emplace leaves an already pending texture and its waited time as they are, so binding it
	// many times in a frame alters it once.
	ms_pendingGeneratedTextures.emplace(texture, 0.0f);
}

void Graphics::setVertexBuffer(HardwareVertexBuffer const & vertexBuffer)
{
	if (ms_renderer)
		ms_renderer->setVertexBuffer(vertexBuffer);
	// Kept whether or not a renderer is installed, for the draw metrics.
	ms_vertexCount = vertexBuffer.getNumberOfVertices();
}

void Graphics::setIndexBuffer(HardwareIndexBuffer const & indexBuffer)
{
	if (ms_renderer)
		ms_renderer->setIndexBuffer(indexBuffer);
	ms_indexCount = indexBuffer.getNumberOfIndices();
}

// ======================================================================
// Draws

void Graphics::drawIndexedLineList()
{
	if (ms_renderer)
		ms_renderer->drawIndexedLineList();
	// Primitive counts come from the index or vertex count last set: 12 indices give 6 lines or 4
	// triangles, and a strip of 5 vertices gives 4 lines.
	countDraw(DrawInterface::Metrics::PT_indexedLineList, ms_indexCount / 2);
}

void Graphics::drawIndexedTriangleList(int const baseVertex)
{
	if (ms_renderer)
		ms_renderer->drawIndexedTriangleList(baseVertex);
	countDraw(DrawInterface::Metrics::PT_indexedTriangleList, ms_indexCount / 3);
}

void Graphics::drawLineList()
{
	if (ms_renderer)
		ms_renderer->drawLineList();
	countDraw(DrawInterface::Metrics::PT_lineList, ms_vertexCount / 2);
}

void Graphics::drawLineStrip()
{
	if (ms_renderer)
		ms_renderer->drawLineStrip();
	countDraw(DrawInterface::Metrics::PT_lineStrip, ms_vertexCount - 1);
}

void Graphics::drawTriangleList()
{
	if (ms_renderer)
		ms_renderer->drawTriangleList();
	countDraw(DrawInterface::Metrics::PT_triangleList, ms_vertexCount / 3);
}

void Graphics::drawQuadList()
{
	// Binding the quad index buffer also sets ms_indexCount to its full size.
	if (ms_quadIndexBuffer)
		setIndexBuffer(*ms_quadIndexBuffer);
	if (ms_renderer)
		ms_renderer->drawQuadList();
	// Four vertices a quad make two triangles, so primitives are half the vertices: 400 vertices,
	// 100 quads, 200 primitives.
	countDraw(DrawInterface::Metrics::PT_quadList, ms_vertexCount / 2);
}

// ======================================================================
// Projection of world points for text placed in the world

bool Graphics::DrawInterface::projectToScreen(Vector const & point, int & x, int & y, int const flags) const
{
	// The point is brought into the space of the camera combined with its offset.
	Transform const camera = ms_cameraTransform.multiply(ms_offsetTransform);
	Vector const local = camera.rotateTranslate_p2l(point);
	// Bit 1 of flags projects points nearer than the near plane too; without it such a point is
	// rejected.
	if ((flags & 1) == 0 && local.z < ms_nearPlane)
		return false;

	double const tangentHorizontal = std::tan(static_cast<double>(ms_horizontalFieldOfView) / 2.0);
	double const tangentVertical = std::tan(static_cast<double>(ms_verticalFieldOfView) / 2.0);
	double const z = local.z;
	// Maps x from -z·tan(h/2)..z·tan(h/2) onto 0..width: with z 10, tan 1 and width 800, x -10
	// gives 0, x 0 gives 400, x 10 gives 800.
	double const offsetX = (local.x + z * tangentHorizontal) / (2.0 * z * tangentHorizontal) * ms_viewport.getWidth();
	// Screen y grows downward: with z 10, tan 1 and height 600, y 10 gives 0 and y -10 gives 600.
	double const offsetY = (local.y - z * tangentVertical) / (-2.0 * z * tangentVertical) * ms_viewport.getHeight();

	int projectedX = 0;
	int projectedY = 0;
	// On failure x and y keep the values they had.
	if (!toPixel(ms_viewport.getX(), offsetX, projectedX) || !toPixel(ms_viewport.getY(), offsetY, projectedY))
		return false;
	x = projectedX;
	y = projectedY;
	return true;
}

bool GraphicsNamespace::toPixel(int32 const origin, double const offset, int & pixel)
{
	// A pinned point in the camera's plane divides by zero; one barely off it lands far outside
	// any integer. Neither has a place on the screen, and converting it would be undefined.
	double const value = origin + std::trunc(offset);
	// Truncation is toward zero before the origin is added: origin 100 with offset -0.5 gives 100.
	if (!std::isfinite(value) || value < INT_MIN || value > INT_MAX)
		return false;
	pixel = static_cast<int>(value);
	return true;
}

// ======================================================================
// The metrics report, at scene end while displayMetrics is on

// Each line, empty ones too, moves the drawn report one line down.
void GraphicsNamespace::writeMetricsLine(char const * const text)
{
	if (ms_renderMetrics)
	{
		// Looked up again on every line until the font list has one.
		if (!ms_metricsFont)
			ms_metricsFont = FontList::getDefaultFont();
		if (ms_metricsFont)
		{
			// y advances before drawing, so the first line is drawn one line height down.
			ms_metricsY += ms_metricsFont->getLineHeight();
			if (*text)
				ms_metricsFont->drawText(ms_drawInterface, text, PackedArgb(0xff00ffff), false, PackedArgb::black, 0.0f, static_cast<float>(ms_metricsY));
		}
	}
	// Empty lines are never printed, only spaced on screen.
	if (ms_printMetrics && *text)
		DebugOutput::printf("%s\n", text);
}

void GraphicsNamespace::writeMetricsLineFormatted(char const * const format, ...)
{
	// vsnprintf cuts longer text at 255 characters.
	char text[256];
	va_list arguments;
	va_start(arguments, format);
	vsnprintf(text, sizeof(text), format, arguments);
	va_end(arguments);
	writeMetricsLine(text);
}

template <typename Data>
int GraphicsNamespace::writeInstanceCollectorLine(char const * const name)
{
	// The size is returned so the report can total it.
	int const size = Graphics::InstanceCollector<Data>::getTotalSize();
	writeMetricsLineFormatted("  %s: count=%d, size=%d", name, Graphics::InstanceCollector<Data>::getNumberOfInstances(), size);
	return size;
}

void GraphicsNamespace::reportMetrics()
{
	// The report stays on while either output is wanted.
	ms_displayMetrics = ms_renderMetrics || ms_printMetrics;
	// Each report starts again from the top.
	ms_metricsY = 0;

	// Elapsed time is clamped to 1 ms, which caps the shown rate at 1000 and avoids dividing by
	// zero.
	writeMetricsLineFormatted("FPS: %.0f", 1.0 / std::max(getFrameClock().getElapsedTime(), 0.001f));
	writeMetricsLineFormatted("Hardware: %s", ms_renderer ? ms_renderer->getRendererName() : "No driver");
	writeMetricsLineFormatted("Version: %s", ms_renderer ? ms_renderer->getDriverVersion() : "No driver");
	writeMetricsLine("-- TOTAL");

	int const discardableVertexBufferCount = DiscardableVertexBuffer::getNumberOfBuffers();
	int const discardableVertexBufferSize = DiscardableVertexBuffer::getTotalSize();
	// Zero while the discardable index buffer is not installed.
	int const discardableIndexBufferSize = DiscardableIndexBuffer::isInstalled() ? DiscardableIndexBuffer::getInstance().getSize() : 0;
	writeMetricsLineFormatted("  DiscardableVertexBuffer: count=%d, size=%d", discardableVertexBufferCount, discardableVertexBufferSize);
	writeMetricsLineFormatted("  DiscardableIndexBuffer: size=%d", discardableIndexBufferSize);
	int totalSize = discardableVertexBufferSize + discardableIndexBufferSize;
	totalSize += writeInstanceCollectorLine<Graphics::DynamicIndexBufferData>("DynamicIndexBuffer");
	totalSize += writeInstanceCollectorLine<Graphics::DynamicVertexBufferData>("DynamicVertexBuffer");
	totalSize += writeInstanceCollectorLine<Graphics::StaticIndexBufferData>("StaticIndexBuffer");
	totalSize += writeInstanceCollectorLine<Graphics::StaticVertexBufferData>("StaticVertexBuffer");
	totalSize += writeInstanceCollectorLine<Graphics::DynamicTextureData>("DynamicTexture");
	totalSize += writeInstanceCollectorLine<Graphics::StaticTextureData>("StaticTexture");
	totalSize += writeInstanceCollectorLine<Graphics::RenderTargetData>("RenderTarget");
	totalSize += writeInstanceCollectorLine<Graphics::PixelFragmentProgramData>("PixelFragmentProgram");
	totalSize += writeInstanceCollectorLine<Graphics::VertexFragmentProgramData>("VertexFragmentProgram");
	writeMetricsLine("");
	writeMetricsLineFormatted("  TOTAL SIZE: %d", totalSize);
	writeMetricsLine("");
	writeMetricsLineFormatted("  Video Memory: available=%d, total=%d", ms_renderer ? ms_renderer->getAvailableVideoMemory() : 0, ms_renderer ? ms_renderer->getTotalVideoMemory() : 0);
	writeMetricsLine("");
	// The render interface writes its own lines through the same writer.
	ms_renderInterface.reportMetrics(writeMetricsLine);
	writeMetricsLine("");

	Graphics::DrawInterface::Metrics const & metrics = ms_drawInterface.getMetrics();
	writeMetricsLine("-- FRAME (Draw)");
	// One line per primitive type, in enum order, with what countDraw gathered since beginScene.
	for (int i = 0; i < Graphics::DrawInterface::Metrics::PT_count; ++i)
	{
		Graphics::DrawInterface::Metrics::PrimitiveMetric const & metric = metrics.getPrimitiveMetric(static_cast<Graphics::DrawInterface::Metrics::PrimitiveType>(i));
		writeMetricsLineFormatted("  %s: calls=%d, verts=%d, primitives=%d", metric.name, metric.calls, metric.verts, metric.primitives);
	}
	writeMetricsLineFormatted("  Textures: count=%d, size=%d", metrics.getNumberOfTextures(), metrics.getTextureBytes());
	writeMetricsLineFormatted("  Shader Primitives: count=%d", metrics.getShaderPrimitives());
}

// ======================================================================
// Shader passes

void Graphics::applyShaderEffectData(ShaderEffectData & data, Shader const & shader, int const pass)
{
	// The samplers come from the data's pixel shader; with none, no texture is bound and
	// data.apply follows at once.
	std::shared_ptr<TextureSamplerConstants const> const & samplers = data.getPixelShader()->getTextureSamplerConstants();
	for (int i = 0; samplers && i < samplers->getNumberOfConstants(); ++i)
	{
		TextureSamplerConstant const & sampler = samplers->getConstant(i);
		// A tag whose low byte is '_' is looked up in the global map, any other in the shader's
		// own textures; either falls back to the defaults.
		bool const global = (sampler.tag & 0xffu) == static_cast<Tag>('_');
		TextureMap const & textures = global ? ms_globalTextures : shader.getTextures();
		auto found = textures.find(sampler.tag);
		if (found == textures.end())
		{
			found = ms_defaultTextures.find(sampler.tag);
			FATAL(found == ms_defaultTextures.end(), ("%stexture tag %s not found", global ? "global " : "", TagString(sampler.tag).c_str()));
		}

		std::shared_ptr<Texture> texture = found->second;
		// A null entry, or any texture but a render target while texturesEnabled is off, is
		// replaced by the template list's default texture.
		if (!texture || (!ms_texturesEnabled && !texture->isRenderTarget()))
			texture = TextureTemplateList::fetchDefaultTexture();
		// For a generated texture this also queues it for altering.
		texture->apply(sampler);
		// Render targets are left out of the texture metrics.
		if (ms_displayMetrics && !texture->isRenderTarget())
			ms_drawInterface.getMetrics().countTexture(texture.get(), texture->getMemorySize());
	}
	// The pass's own state is applied after all its textures are bound.
	data.apply(shader, pass);
}
