/*
 * A fixed-function graphics backend over GL entry points that are loaded through a procedure
 * loader and called with OPENGL_FF_CALL. The constructor sets up GL state, the state and sampler
 * caches, and the texture loaders in a set order, then publishes itself as the single instance.
 * Most setters only record camera, object, shader, vertex-source and viewport data. Dirty flags
 * push the GL work to setTransforms and to the draws, which apply the shader pass, then the vertex
 * pointers, then issue the GL draw. Screen rotation and render targets both change the viewport,
 * the projection and the culled face, because targets are drawn upside down.
 */
#include "opengl_ff/OpenGl_FF.h"

#include "opengl_ff/OpenGl_FF_Config.h"
#include "opengl_ff/OpenGl_FF_Data.h"
#include "opengl_ff/OpenGl_FF_Gl.h"
#include "opengl_ff/OpenGl_FF_RenderTargetData.h"
#include "opengl_ff/OpenGl_FF_StateCaches.h"

#include "linux/OpenGl_FF_TextureLoader_PVR.h"
#include "shared/graphics/HardwareIndexBuffer.h"
#include "shared/graphics/HardwareVertexBuffer.h"
#include "shared/graphics/PixelShader.h"
#include "shared/graphics/RenderTarget.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderEffect.h"
#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader.h"
#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader_DDS.h"

#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/graphics/Fog.h"
#include "shared/graphics/RenderStateConstants.h"
#include "shared/graphics/ShaderMaterial.h"
#include "shared/graphics/TextureSamplerConstants.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/PackedArgb.h"

#include <cmath>
#include <cstring>
#include <set>

namespace OpenGl_FFNamespace
{
	float const cms_pi = 3.14159265358979323846f;
	// Depth approaches it as distance grows: the far plane is at infinity.
	float const cms_farDepth = 0.999f;

	// Clamp addressing on all three axes, point filtering and no mipmapping; the constructor
	// stores the result, and getDefaultSamplerConstant hands it out.
	TextureSamplerConstant makeDefaultSamplerConstant()
	{
		TextureSamplerConstant sampler;
		sampler.tag = 0;
		sampler.stage = 0;
		sampler.uAddress = TextureSamplerConstant::TA_clamp;
		sampler.vAddress = TextureSamplerConstant::TA_clamp;
		sampler.wAddress = TextureSamplerConstant::TA_clamp;
		sampler.magnificationFilter = TextureSamplerConstant::TF_point;
		sampler.minificationFilter = TextureSamplerConstant::TF_point;
		sampler.mipmapFilter = TextureSamplerConstant::TF_none;
		return sampler;
	}

	TextureSamplerConstant ms_defaultSamplerConstant;

	// The texts warnOnce has already reported; the set holds each distinct text for the life of
	// the process.
	std::set<std::string> ms_warnings;

	// The diagonal of a 4 x 4 array sits at indices 0, 5, 10 and 15, the only ones where i % 5 ==
	// 0.
	void setIdentity(float (&matrix)[16])
	{
		for (int i = 0; i < 16; ++i)
			matrix[i] = (i % 5 == 0) ? 1.0f : 0.0f;
	}

	// Column-major result = a × b.
	void multiply(float const (&a)[16], float const (&b)[16], float (&result)[16])
	{
		// Element (row, column) sits at column * 4 + row. Each element is the dot product of a's
		// row with b's column.
		for (int column = 0; column < 4; ++column)
			for (int row = 0; row < 4; ++row)
			{
				float sum = 0.0f;
				for (int k = 0; k < 4; ++k)
					sum += a[k * 4 + row] * b[column * 4 + k];
				result[column * 4 + row] = sum;
			}
	}
}

using namespace OpenGl_FFNamespace;

// The window and screen sizes are static so the queries work on them without an instance;
// ms_instance is null outside the constructor-to-destructor span.
OpenGl_FF * OpenGl_FF::ms_instance = nullptr;
int OpenGl_FF::ms_windowWidth = 0;
int OpenGl_FF::ms_windowHeight = 0;
int OpenGl_FF::ms_screenWidth = 0;
int OpenGl_FF::ms_screenHeight = 0;
bool OpenGl_FF::ms_debugLogNextFrame = false;

// ======================================================================
// Construction, in the order the context needs it

OpenGl_FF::OpenGl_FF(ProcAddressLoader const loader) :
	Graphics::Implementation(),
	m_numberOfVertices(0),
	m_numberOfIndices(0),
	m_viewport(0, 0, Os::getScreenWidth(), Os::getScreenHeight()),
	m_insetViewportEnabled(false),
	m_insetX(0.0f),
	m_insetY(0.0f),
	m_insetWidth(0),
	m_insetHeight(0),
	m_renderStateCache(std::make_shared<RenderStateCache>()),
	m_samplerCache(),
	m_renderTarget(),
	m_shader(),
	m_pass(0),
	m_appliedBaseVertex(0),
	m_vertexFormat(),
	m_vertexFormatDirty(true),
	m_requestedCullMode(0),
	m_appliedCullMode(0),
	m_cameraTransform(),
	m_cameraOffsetTransform(),
	m_nearPlane(1.0f),
	m_farPlane(1000.0f),
	m_horizontalFieldOfView(cms_pi / 4.0f),
	m_verticalFieldOfView(cms_pi / 4.0f),
	m_projectionDirty(false),
	m_objectTransform(),
	m_objectScale(1.0f, 1.0f, 1.0f),
	m_objectTransformSet(false),
	m_objectMatrix(),
	m_viewMatrix(),
	m_modelViewMatrix(),
	m_projectionMatrix(),
	m_shaderConstants(),
	m_vertexData(nullptr),
	m_indexData(nullptr),
	m_renderToggle(false),
	m_fogEnabled(false),
	m_fogColorBlack(true),
	m_fogColor()
{
	// The entry points must be loaded before any OPENGL_FF_CALL below.
	OpenGl_FF_Oes::load(loader);
	setIdentity(m_objectMatrix);
	setIdentity(m_viewMatrix);
	setIdentity(m_modelViewMatrix);
	setIdentity(m_projectionMatrix);

	// The flag lasts until the next report; nothing else reads it.
	DebugFlags::registerFlag(ms_debugLogNextFrame, "ClientEngine/OpenGl_FF", "debugLogNextFrame", [] { ms_debugLogNextFrame = false; });

	// Screen and window sizes start equal. setWindowDimensions later changes only the window pair,
	// while getWindowWidth and getWindowHeight report the screen pair.
	ms_windowWidth = ms_screenWidth = Os::getScreenWidth();
	ms_windowHeight = ms_screenHeight = Os::getScreenHeight();

	// The configuration must be installed before getNumberOfTextureUnits is read for the sampler
	// cache further down.
	OpenGl_FF_Config::install();

	OPENGL_FF_CALL(glMatrixMode, GL_PROJECTION);
	OPENGL_FF_CALL(glLoadIdentity);
	// Bottom and top are passed swapped, so y grows downward from the viewport's top edge, as in
	// screen pixels.
	OPENGL_FF_CALL(glOrthof, static_cast<float>(m_viewport.getX()), static_cast<float>(m_viewport.getRight()), static_cast<float>(m_viewport.getBottom()), static_cast<float>(m_viewport.getY()), -1.0f, 1.0f);
	OPENGL_FF_CALL(glMatrixMode, GL_MODELVIEW);
	OPENGL_FF_CALL(glLoadIdentity);

	// The scissor test is enabled just below, so the full-window scissor set here keeps the first
	// draws from being clipped.
	setWindowDimensions(m_viewport.getWidth(), m_viewport.getHeight());

	OPENGL_FF_CALL(glShadeModel, GL_SMOOTH);
	OPENGL_FF_CALL(glDisable, GL_LIGHTING);
	OPENGL_FF_CALL(glEnable, GL_SCISSOR_TEST);
	// An alignment of 1 lets rows of any byte width upload with no padding.
	OPENGL_FF_CALL(glPixelStorei, GL_UNPACK_ALIGNMENT, 1);
	OPENGL_FF_CALL(glHint, GL_FOG_HINT, GL_DONT_CARE);
	GLfloat const black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
	OPENGL_FF_CALL(glFogfv, GL_FOG_COLOR, black);

	m_renderStateCache->apply(RenderStateConstants(), ShaderMaterial(), true);

	// m_appliedCullMode starts at 0, so this call really issues back-face culling.
	setCullMode(1);

	// From here on, getInstance and getRequiredInstance return this renderer.
	ms_instance = this;
	ms_defaultSamplerConstant = makeDefaultSamplerConstant();

	// The index scratch limit is a quarter of the vertex one.
	DiscardableIndexBufferData::setScratchLimit(0x100000);
	DiscardableVertexBufferData::setScratchLimit(0x400000);

	// The window's framebuffer: a view of its own may have bound one that is not 0.
	RenderTargetData::recordDefaultFramebuffer();

	// The default texture is created before the loaders and the sampler cache that follow.
	SamplerCache::createDefaultTexture();

	OpenGl_FF_TextureLoader_DDS::install();
	m_samplerCache = std::make_shared<SamplerCache>(OpenGl_FF_Config::getNumberOfTextureUnits());

	OpenGl_FF_TextureLoader_PVR::install();
}

OpenGl_FF::~OpenGl_FF()
{
	// Teardown releases the scratch memory, the default texture and the registered loaders before
	// the instance pointer is cleared.
	DiscardableIndexBufferData::releaseScratch();
	DiscardableVertexBufferData::releaseScratch();
	SamplerCache::deleteDefaultTexture();
	OpenGl_FF_TextureLoader::clear();
	ms_instance = nullptr;
	if (DebugFlags::isRegistered(ms_debugLogNextFrame))
		DebugFlags::unregisterFlag(ms_debugLogNextFrame);
}

OpenGl_FF * OpenGl_FF::getInstance()
{
	return ms_instance;
}

OpenGl_FF & OpenGl_FF::getRequiredInstance()
{
	// Data objects that need the renderer must never outlive it or come before it.
	FATAL(!ms_instance, ("OpenGl_FF: its data is used without the renderer"));
	return *ms_instance;
}

TextureSamplerConstant const & OpenGl_FF::getDefaultSamplerConstant()
{
	return ms_defaultSamplerConstant;
}

// ======================================================================
// Queries

bool OpenGl_FF::isFixedFunction() const
{
	return true;
}

ShaderCapability OpenGl_FF::getShaderCapability() const
{
	return ShaderCapability(0, OpenGl_FF_Config::getNumberOfTextureUnits());
}

int OpenGl_FF::getRenderTargetWidth() const
{
	// A set target reports its own size; otherwise the window's last set size is used.
	return m_renderTarget ? m_renderTarget->getWidth() : ms_windowWidth;
}

int OpenGl_FF::getRenderTargetHeight() const
{
	return m_renderTarget ? m_renderTarget->getHeight() : ms_windowHeight;
}

int OpenGl_FF::getWindowWidth() const
{
	// This returns the screen size taken at construction, not the window size that
	// setWindowDimensions stores.
	return ms_screenWidth;
}

int OpenGl_FF::getWindowHeight() const
{
	return ms_screenHeight;
}

char const * OpenGl_FF::getRendererName() const
{
	return reinterpret_cast<char const *>(OPENGL_FF_CALL(glGetString, GL_RENDERER));
}

char const * OpenGl_FF::getDriverVersion() const
{
	return reinterpret_cast<char const *>(OPENGL_FF_CALL(glGetString, GL_VERSION));
}

int OpenGl_FF::getTotalVideoMemory() const
{
	// Video memory is not reported; both queries give 0.
	return 0;
}

int OpenGl_FF::getAvailableVideoMemory() const
{
	return 0;
}

std::shared_ptr<RenderTarget> OpenGl_FF::getRenderTarget() const
{
	return m_renderTarget;
}

// ======================================================================
// Window, viewport, render target

void OpenGl_FF::setWindowDimensions(int const width, int const height)
{
	// A zero side ends the program, since the viewport and the scissor would be empty.
	FATAL(width == 0, ("window width cannot be 0"));
	FATAL(height == 0, ("window height cannot be 0"));
	ms_windowWidth = width;
	ms_windowHeight = height;
	int const rotation = Os::getScreenRotation();
	// Rotations 1 and 2 turn the screen on its side, so GL gets the sides swapped. For example, a
	// 1136 x 640 window at rotation 1 gives a 640 x 1136 viewport and scissor.
	bool const sideways = rotation == 1 || rotation == 2;
	int const viewportWidth = sideways ? height : width;
	int const viewportHeight = sideways ? width : height;
	OPENGL_FF_CALL(glViewport, 0, 0, viewportWidth, viewportHeight);
	OPENGL_FF_CALL(glScissor, 0, 0, viewportWidth, viewportHeight);
}

void OpenGl_FF::setRenderTarget(std::shared_ptr<RenderTarget> const & renderTarget)
{
	// Leaving the window: what is bound now is the window's framebuffer (the view binds its
	// own each frame), to be bound again when the target is cleared.
	if (renderTarget && !m_renderTarget)
		RenderTargetData::recordDefaultFramebuffer();
	if (renderTarget)
		renderTarget->makeCurrent();
	else
		RenderTargetData::bindDefaultFramebuffer();
	// The target must be stored before setCullMode, which reads it to decide whether the culled
	// face swaps.
	m_renderTarget = renderTarget;
	// The winding follows the target.
	setCullMode(m_requestedCullMode);
}

void OpenGl_FF::setViewport(Viewport const & viewport)
{
	m_viewport = viewport;
	// The inset projection is scaled by the viewport's size, so a new viewport makes it stale.
	if (m_insetViewportEnabled)
		m_projectionDirty = true;
	// With a target, the viewport's position is dropped and only its size is used from the origin.
	// Without one, the whole rotated window stays the viewport.
	if (m_renderTarget)
	{
		OPENGL_FF_CALL(glViewport, 0, 0, viewport.getWidth(), viewport.getHeight());
		OPENGL_FF_CALL(glScissor, 0, 0, viewport.getWidth(), viewport.getHeight());
	}
	else
		setWindowDimensions(ms_windowWidth, ms_windowHeight);
}

void OpenGl_FF::enableInsetViewport(int const width, int const height, float const x, float const y)
{
	m_insetX = x;
	m_insetY = y;
	m_insetWidth = width;
	m_insetHeight = height;
	m_insetViewportEnabled = true;
	m_projectionDirty = true;
}

void OpenGl_FF::disableInsetViewport()
{
	m_insetViewportEnabled = false;
	m_projectionDirty = true;
}

// The two trailing stencil arguments are ignored.
void OpenGl_FF::clearViewport(bool const clearColor, PackedArgb const & color, bool const clearDepth, float const depth, bool, uint8)
{
	GLbitfield mask = 0;
	if (clearColor)
	{
		OPENGL_FF_CALL(glClearColor, color.getR() / 255.0f, color.getG() / 255.0f, color.getB() / 255.0f, color.getA() / 255.0f);
		// glClear honours the colour write mask, so all four channels are turned on through the
		// cache, which keeps its record in step with GL.
		m_renderStateCache->setColorWriteMask(15, false);
		mask |= GL_COLOR_BUFFER_BIT;
	}
	if (clearDepth)
	{
		OPENGL_FF_CALL(glClearDepthf, depth);
		mask |= GL_DEPTH_BUFFER_BIT;
		// Depth writes are likewise forced on through the cache so the depth clear takes effect.
		m_renderStateCache->setDepthWriteEnable(true, false);
	}
	if (mask != 0)
		OPENGL_FF_CALL(glClear, mask);
}

void OpenGl_FF::setScissorRect(IntRectangle const & rectangle)
{
	// GL measures the scissor from the bottom. A rectangle whose bottom edge Y1 is 100, in a
	// 640-high viewport, starts at y 540.
	OPENGL_FF_CALL(glScissor, rectangle.getX0(), m_viewport.getHeight() - rectangle.getY1(), rectangle.getWidth(), rectangle.getHeight());
}

// ======================================================================
// Frames and scenes

void OpenGl_FF::beginFrame()
{
}

void OpenGl_FF::beginScene(void *)
{
}

void OpenGl_FF::endScene()
{
	// Every scene must end back on the window, with the target cleared.
	FATAL(m_renderTarget, ("RenderTarget still set (was Graphics::setRenderTarget(0) ever called?)"));
}

// The view shows the frame itself.
void OpenGl_FF::present(void *)
{
	Os::present();
}

// ======================================================================
// Render state

void OpenGl_FF::setCullMode(int const mode)
{
	// Mode 0 means no culling, 1 back faces and 2 front faces. GL is touched only when the
	// resulting face differs from the applied one. The caller's mode is kept in
	// m_requestedCullMode so a later setRenderTarget can work it out again.
	int effective = mode;
	// Render targets are drawn upside down, so the culled face swaps.
	if (m_renderTarget && mode != 0)
		effective = mode == 1 ? 2 : 1;

	if (effective != m_appliedCullMode)
	{
		switch (effective)
		{
		case 0:
			OPENGL_FF_CALL(glDisable, GL_CULL_FACE);
			break;
		case 1:
			OPENGL_FF_CALL(glCullFace, GL_BACK);
			OPENGL_FF_CALL(glEnable, GL_CULL_FACE);
			break;
		case 2:
			OPENGL_FF_CALL(glCullFace, GL_FRONT);
			OPENGL_FF_CALL(glEnable, GL_CULL_FACE);
			break;
		default:
			FATAL(true, ("unsupported cull mode %d", mode));
		}
		m_appliedCullMode = effective;
	}
	m_requestedCullMode = mode;
}

// Fill mode, global colour and the render toggle are accepted and ignored.
void OpenGl_FF::setFillMode(int)
{
}

void OpenGl_FF::setCameraData(Transform const & camera, Transform const & offset, float const nearPlane, float const farPlane, float const horizontalFieldOfView, float const verticalFieldOfView)
{
	m_cameraTransform = camera;
	m_cameraOffsetTransform = offset;
	m_nearPlane = nearPlane;
	m_farPlane = farPlane;
	m_horizontalFieldOfView = horizontalFieldOfView;
	m_verticalFieldOfView = verticalFieldOfView;
	// The projection and view are rebuilt lazily, on the next 3-D setTransforms.
	m_projectionDirty = true;
}

void OpenGl_FF::setGlobalColor(PackedArgb const &)
{
}

void OpenGl_FF::setObjectTransform(Transform const & objectToWorld, Vector const & scale, Vector const &, AxisAlignedBox const &)
{
	m_objectTransform = objectToWorld;
	m_objectScale = scale;
	// Only the transform and the scale are kept; the other two arguments are ignored.
	m_objectTransformSet = true;
}

void OpenGl_FF::setVertexBuffer(HardwareVertexBuffer const & vertexBuffer)
{
	// The vertex and index counts are kept for the non-indexed draws and the indexed ones.
	m_numberOfVertices = vertexBuffer.getNumberOfVertices();
	vertexBuffer.select();
}

void OpenGl_FF::setIndexBuffer(HardwareIndexBuffer const & indexBuffer)
{
	m_numberOfIndices = indexBuffer.getNumberOfIndices();
	indexBuffer.select();
}

void OpenGl_FF::setShader(std::shared_ptr<Shader> const & shader, int const pass, FloatArgb const & color)
{
	m_shader = shader;
	m_pass = pass;
	// The shader colour goes into constant 4, the last slot setShaderConstant allows; the texture
	// stages read all five slots.
	m_shaderConstants[4] = Vector4(color.getR(), color.getG(), color.getB(), color.getA());
}

void OpenGl_FF::reservedOperation()
{
}

void OpenGl_FF::setShaderConstant(int const index, Vector4 const & value)
{
	FATAL(index < 0 || index > 4, ("OpenGl_FF::setShaderConstant: index %d out of range (>= 0, < 5)", index));
	m_shaderConstants[index] = value;
}

bool OpenGl_FF::getRenderToggle() const
{
	return m_renderToggle;
}

void OpenGl_FF::setRenderToggle(bool)
{
}

// ======================================================================
// Fog

void OpenGl_FF::disableFog()
{
	// The GL fog colour is reset to black with m_fogColorBlack set, so setFogColorBlack starts
	// from a known state.
	m_fogEnabled = false;
	OPENGL_FF_CALL(glDisable, GL_FOG);
	m_fogColorBlack = true;
	GLfloat const black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
	OPENGL_FF_CALL(glFogfv, GL_FOG_COLOR, black);
}

void OpenGl_FF::enableFog(Fog const & fog)
{
	FixedFunctionFog const & fixedFunction = fog.getFixedFunctionFog();
	m_fogEnabled = true;
	OPENGL_FF_CALL(glEnable, GL_FOG);
	PackedArgb const & color = fixedFunction.getColor();
	// The fog colour is kept in floats so setFogColorBlack can put it back after a black phase.
	m_fogColor[0] = color.getR() / 255.0f;
	m_fogColor[1] = color.getG() / 255.0f;
	m_fogColor[2] = color.getB() / 255.0f;
	m_fogColor[3] = color.getA() / 255.0f;
	switch (fixedFunction.getEquation())
	{
	case FE_linear:
		OPENGL_FF_CALL(glFogf, GL_FOG_MODE, static_cast<float>(GL_LINEAR));
		OPENGL_FF_CALL(glFogf, GL_FOG_START, fixedFunction.getStart());
		OPENGL_FF_CALL(glFogf, GL_FOG_END, fixedFunction.getEnd());
		break;
	case FE_exponential:
		OPENGL_FF_CALL(glFogf, GL_FOG_MODE, static_cast<float>(GL_EXP));
		OPENGL_FF_CALL(glFogf, GL_FOG_DENSITY, fixedFunction.getDensity());
		break;
	case FE_exponentialSquared:
		OPENGL_FF_CALL(glFogf, GL_FOG_MODE, static_cast<float>(GL_EXP2));
		OPENGL_FF_CALL(glFogf, GL_FOG_DENSITY, fixedFunction.getDensity());
		break;
	}
}

void OpenGl_FF::setFogColorBlack(bool const black)
{
	// The call does nothing while fog is off or when the request matches the current colour, so
	// repeated calls cost no GL work.
	if (!m_fogEnabled || black == m_fogColorBlack)
		return;
	m_fogColorBlack = black;
	GLfloat const blackColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
	OPENGL_FF_CALL(glFogfv, GL_FOG_COLOR, black ? blackColor : m_fogColor);
}

// ======================================================================
// Sources, transforms and passes

void OpenGl_FF::setVertexSource(VertexBufferFormat const & format, void * const data)
{
	m_vertexFormat = format;
	m_vertexFormatDirty = true;
	// A null pointer means the offsets are read against the bound buffer object (see
	// applyVertexSource). Any new format forces the pointers to be set again.
	m_vertexData = static_cast<uint8 *>(data);
}

void OpenGl_FF::setIndexSource(void * const data)
{
	m_indexData = data;
}

void OpenGl_FF::setTransforms(bool const screenSpace)
{
	// Screen space draws in viewport pixels with an identity model-view.
	if (screenSpace)
	{
		OPENGL_FF_CALL(glMatrixMode, GL_PROJECTION);
		OPENGL_FF_CALL(glLoadIdentity);
		float const x = static_cast<float>(m_viewport.getX());
		float const y = static_cast<float>(m_viewport.getY());
		float const width = static_cast<float>(m_viewport.getWidth());
		float const height = static_cast<float>(m_viewport.getHeight());
		// On a target, y runs upward from the viewport's y, matching the flipped target.
		if (m_renderTarget)
			OPENGL_FF_CALL(glOrthof, x, x + width, y, y + height, -1.0f, 1.0f);
		else
		{
			// Column-major rotations for screen rotations 0 to 3: none, -90 degrees, +90 degrees
			// and 180 degrees of clip space. The & 3 keeps the index inside the table.
			static float const cms_rotations[4][2] = {{1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
			int const rotation = Os::getScreenRotation() & 3;
			float const c = cms_rotations[rotation][0];
			float const s = cms_rotations[rotation][1];
			GLfloat const matrix[16] =
			{
				c, s, 0.0f, 0.0f,
				-s, c, 0.0f, 0.0f,
				0.0f, 0.0f, 1.0f, 0.0f,
				0.0f, 0.0f, 0.0f, 1.0f
			};
			OPENGL_FF_CALL(glLoadMatrixf, matrix);
			OPENGL_FF_CALL(glOrthof, 0.0f, width, height, 0.0f, -1.0f, 1.0f);
		}
		OPENGL_FF_CALL(glMatrixMode, GL_MODELVIEW);
		OPENGL_FF_CALL(glLoadIdentity);
		return;
	}

	if (m_projectionDirty)
		computeProjection();

	// Never cleared once set, so the model-view is rebuilt for every 3-D pass from then on.
	if (m_objectTransformSet)
	{
		Vector const & p = m_objectTransform.getPosition();
		Vector const & i = m_objectTransform.getAxisI();
		Vector const & j = m_objectTransform.getAxisJ();
		Vector const & k = m_objectTransform.getAxisK();
		Vector const & s = m_objectScale;
		// Columns 0 to 2 hold axes I, J and K with their x, y and z components multiplied by
		// scale.x, .y and .z; column 3 holds the position.
		float const object[16] =
		{
			s.x * i.x, s.y * i.y, s.z * i.z, 0.0f,
			s.x * j.x, s.y * j.y, s.z * j.z, 0.0f,
			s.x * k.x, s.y * k.y, s.z * k.z, 0.0f,
			p.x, p.y, p.z, 1.0f
		};
		memcpy(m_objectMatrix, object, sizeof(object));
		// model-view = view × object, with the view matrix taken from the last computeProjection.
		multiply(m_viewMatrix, m_objectMatrix, m_modelViewMatrix);
	}

	OPENGL_FF_CALL(glMatrixMode, GL_PROJECTION);
	OPENGL_FF_CALL(glLoadMatrixf, static_cast<GLfloat const *>(m_projectionMatrix));
	OPENGL_FF_CALL(glMatrixMode, GL_MODELVIEW);
	OPENGL_FF_CALL(glLoadMatrixf, static_cast<GLfloat const *>(m_modelViewMatrix));
}

void OpenGl_FF::computeProjection()
{
	// The camera offset is composed onto the camera before the rotation roll.
	Transform camera = m_cameraTransform.multiply(m_cameraOffsetTransform);
	float fieldOfViewH = m_horizontalFieldOfView;
	float fieldOfViewV = m_verticalFieldOfView;

	// Only the window is rotated. Rotations 1 and 2 roll the camera a quarter turn and swap the
	// fields of view, because the screen's sides swap; rotation 3 rolls it half a turn.
	if (!m_renderTarget)
	{
		switch (Os::getScreenRotation())
		{
		case 3:
			camera.roll_l(cms_pi);
			break;
		case 2:
			camera.roll_l(-cms_pi / 2.0f);
			std::swap(fieldOfViewH, fieldOfViewV);
			break;
		case 1:
			camera.roll_l(cms_pi / 2.0f);
			std::swap(fieldOfViewH, fieldOfViewV);
			break;
		default:
			break;
		}
	}

	Vector const & p = camera.getPosition();
	Vector const & i = camera.getAxisI();
	Vector const & j = camera.getAxisJ();
	Vector const & k = camera.getAxisK();
	// The inverse of a rigid transform: the axes become rows, and the translation is minus the
	// position's dot product with each axis.
	float const view[16] =
	{
		i.x, j.x, k.x, 0.0f,
		i.y, j.y, k.y, 0.0f,
		i.z, j.z, k.z, 0.0f,
		-p.dot(i), -p.dot(j), -p.dot(k), 1.0f
	};
	memcpy(m_viewMatrix, view, sizeof(view));

	float scaleX = 1.0f;
	float scaleY = 1.0f;
	float offsetX = 0.0f;
	float offsetY = 0.0f;
	// Example: a viewport 1136 wide with an inset 284 wide at x 0 gives scaleX 4 and offsetX 1 -
	// 0.25 - 0 = 0.75.
	if (m_insetViewportEnabled)
	{
		float const width = static_cast<float>(m_viewport.getWidth());
		float const height = static_cast<float>(m_viewport.getHeight());
		scaleX = width / static_cast<float>(m_insetWidth);
		scaleY = height / static_cast<float>(m_insetHeight);
		offsetX = 1.0f - 1.0f / scaleX - 2.0f * m_insetX / width;
		offsetY = 1.0f - 1.0f / scaleY - 2.0f * (height - static_cast<float>(m_insetHeight) - m_insetY) / height;
	}

	// In column-major order, element 11 copies view z into w. Elements 10 and 14 make z / w =
	// 0.999 × (1 - near / z), which is 0 at the near plane and approaches cms_farDepth with
	// distance.
	for (float & element : m_projectionMatrix)
		element = 0.0f;
	m_projectionMatrix[0] = scaleX / tanf(fieldOfViewH / 2.0f);
	m_projectionMatrix[5] = scaleY / tanf(fieldOfViewV / 2.0f);
	// The sign of the y scale is flipped for targets, which are drawn upside down.
	if (m_renderTarget)
		m_projectionMatrix[5] = -m_projectionMatrix[5];
	// Elements 8 and 9 multiply view z, so the inset shift is applied in clip x and y after the
	// divide by w.
	m_projectionMatrix[8] = scaleX * offsetX;
	m_projectionMatrix[9] = scaleY * offsetY;
	m_projectionMatrix[10] = cms_farDepth;
	m_projectionMatrix[11] = 1.0f;
	m_projectionMatrix[14] = -cms_farDepth * m_nearPlane;

	// Without an object transform the model is the world.
	if (!m_objectTransformSet)
		memcpy(m_modelViewMatrix, m_viewMatrix, sizeof(m_viewMatrix));

	m_projectionDirty = false;
}

void OpenGl_FF::applyVertexSource(int const baseVertex)
{
	// A bound buffer object keeps its pointers; system memory is pointed at anew every time.
	if (!m_vertexFormatDirty && baseVertex == m_appliedBaseVertex && !m_vertexData)
		return;

	m_vertexFormatDirty = false;
	m_appliedBaseVertex = baseVertex;
	VertexBufferFormat const & format = m_vertexFormat;
	GLsizei const stride = format.getVertexSize();
	// The base vertex moves the start by whole vertices. With a stride of 24 bytes and baseVertex
	// 10, the pointers start 240 bytes on.
	uint8 * const base = m_vertexData + static_cast<ptrdiff_t>(stride) * baseVertex;

	if (format.hasFlags(VertexBufferFormat::VBF_position))
	{
		// A position W flag selects four components instead of three.
		OPENGL_FF_CALL(glVertexPointer, format.hasFlags(VertexBufferFormat::VBF_positionW) ? 4 : 3, GL_FLOAT, stride, static_cast<void const *>(base));
		OPENGL_FF_CALL(glEnableClientState, GL_VERTEX_ARRAY);
	}
	else
		OPENGL_FF_CALL(glDisableClientState, GL_VERTEX_ARRAY);

	if (format.hasFlags(VertexBufferFormat::VBF_normal))
	{
		OPENGL_FF_CALL(glNormalPointer, GL_FLOAT, stride, static_cast<void const *>(base + format.getNormalOffset()));
		OPENGL_FF_CALL(glEnableClientState, GL_NORMAL_ARRAY);
	}
	else
		OPENGL_FF_CALL(glDisableClientState, GL_NORMAL_ARRAY);

	if (format.hasFlags(VertexBufferFormat::VBF_color0))
	{
		OPENGL_FF_CALL(glColorPointer, 4, GL_UNSIGNED_BYTE, stride, static_cast<void const *>(base + format.getColor0Offset()));
		OPENGL_FF_CALL(glEnableClientState, GL_COLOR_ARRAY);
	}
	else
	{
		OPENGL_FF_CALL(glDisableClientState, GL_COLOR_ARRAY);
		// Without vertex colours, a constant white keeps the last colour from tinting the draw.
		OPENGL_FF_CALL(glColor4f, 1.0f, 1.0f, 1.0f, 1.0f);
	}

	int const numberOfSets = format.getNumberOfTextureCoordinateSets();
	// Only the first two units get coordinates, read as 16-bit shorts. Both are switched off when
	// the format has no sets.
	for (int unit = 0; unit < 2; ++unit)
	{
		OPENGL_FF_CALL(glClientActiveTexture, static_cast<GLenum>(GL_TEXTURE0 + unit));
		if (numberOfSets == 0)
		{
			OPENGL_FF_CALL(glDisableClientState, GL_TEXTURE_COORD_ARRAY);
			continue;
		}
		// A unit without a set of its own reads set 0.
		int const set = unit < numberOfSets && format.getTextureCoordinateSetDimension(unit) >= 1 ? unit : 0;
		OPENGL_FF_CALL(glTexCoordPointer, format.getTextureCoordinateSetDimension(set), GL_SHORT, stride, static_cast<void const *>(base + format.getTextureCoordinateSetOffset(set)));
		OPENGL_FF_CALL(glEnableClientState, GL_TEXTURE_COORD_ARRAY);
	}
}

void OpenGl_FF::applyRenderState(RenderStateConstants const & constants, ShaderMaterial const & material)
{
	m_renderStateCache->apply(constants, material, false);
}

void OpenGl_FF::applyTextureStages(std::vector<TextureEnvironmentStage> const & stages, char const * const shaderName)
{
	m_samplerCache->applyStages(stages, m_shaderConstants, shaderName);
}

bool OpenGl_FF::isTextureUnit(int const stage, char const * const operation) const
{
	// A stage outside the cache's units is warned about once and skipped, and the texture setters
	// then return false.
	int const units = m_samplerCache ? m_samplerCache->getNumberOfUnits() : 0;
	if (stage >= 0 && stage < units)
		return true;
	// The text names the shader, the stage and the operation, so each distinct combination is
	// warned about once.
	warnOnce("OpenGl_FF: pixel shader " + getCurrentPixelShaderName() + ": sampler stage " + std::to_string(stage) + " is not one of the " + std::to_string(units) + " texture units; its " + operation + " is left out");
	return false;
}

bool OpenGl_FF::setTextureTransform(int const stage, float const scaleU, float const scaleV, float const offsetU, float const offsetV)
{
	if (!isTextureUnit(stage, "texture transform"))
		return false;
	m_samplerCache->setTextureTransform(stage, scaleU, scaleV, offsetU, offsetV);
	return true;
}

bool OpenGl_FF::setTextureRotation(int const stage, float const angle, float const scale, float const x, float const y)
{
	if (!isTextureUnit(stage, "texture rotation"))
		return false;
	m_samplerCache->setTextureRotation(stage, angle, scale, x, y);
	return true;
}

bool OpenGl_FF::bindTexture(int const stage, uint32 const texture, float const scaleU, float const scaleV)
{
	if (!isTextureUnit(stage, "texture"))
		return false;
	m_samplerCache->bind(stage, texture, scaleU, scaleV);
	return true;
}

void OpenGl_FF::texImage2D(uint32 const target, int const level, int const internalFormat, int const width, int const height, int const border, uint32 const format, uint32 const type, void const * const pixels)
{
	OPENGL_FF_CALL(glTexImage2D, target, level, internalFormat, width, height, border, format, type, pixels);
}

void OpenGl_FF::textureDeleted(uint32 const texture)
{
	// The texture is dropped from the cache's bindings so a deleted name is not taken as still
	// bound.
	if (m_samplerCache)
		m_samplerCache->unbind(texture);
}

std::string OpenGl_FF::getCurrentPixelShaderName() const
{
	if (!m_shader)
		return "(none)";
	ShaderEffect const & effect = m_shader->getEffect();
	// A pass out of range, or one with no pixel shader, reads as "(none)" rather than failing.
	if (m_pass < 0 || m_pass >= effect.getNumberOfPasses() || !effect.getPass(m_pass).pixelShader)
		return "(none)";
	return effect.getPass(m_pass).pixelShader->getName().getString();
}

void OpenGl_FF::warnOnce(std::string const & text)
{
	// insert's second member is true only for a text not seen before.
	if (ms_warnings.insert(text).second)
		WARNING(true, ("%s", text.c_str()));
}

// ======================================================================
// Draws

void OpenGl_FF::draw(uint32 const mode, bool const indexed, int const baseVertex)
{
	// The pass is applied before the vertex pointers, and indices are always 16-bit.
	FATAL(!m_shader, ("OpenGl_FF: a draw without a shader"));
	m_shader->applyPass(m_pass);
	applyVertexSource(baseVertex);
	if (indexed)
		OPENGL_FF_CALL(glDrawElements, mode, m_numberOfIndices, GL_UNSIGNED_SHORT, static_cast<void const *>(m_indexData));
	else
		OPENGL_FF_CALL(glDrawArrays, mode, 0, m_numberOfVertices);
}

void OpenGl_FF::drawIndexedPointList()
{
	draw(GL_POINTS, true, 0);
}

void OpenGl_FF::drawIndexedLineList()
{
	draw(GL_LINES, true, 0);
}

void OpenGl_FF::drawIndexedLineStrip()
{
	draw(GL_LINE_STRIP, true, 0);
}

void OpenGl_FF::drawIndexedTriangleList(int const baseVertex)
{
	draw(GL_TRIANGLES, true, baseVertex);
}

void OpenGl_FF::drawIndexedTriangleStrip()
{
	draw(GL_TRIANGLE_STRIP, true, 0);
}

void OpenGl_FF::drawIndexedTriangleFan()
{
	draw(GL_TRIANGLE_FAN, true, 0);
}

void OpenGl_FF::drawPointList()
{
	draw(GL_POINTS, false, 0);
}

void OpenGl_FF::drawLineList()
{
	draw(GL_LINES, false, 0);
}

void OpenGl_FF::drawLineStrip()
{
	draw(GL_LINE_STRIP, false, 0);
}

void OpenGl_FF::drawTriangleList()
{
	draw(GL_TRIANGLES, false, 0);
}

void OpenGl_FF::drawTriangleStrip()
{
	draw(GL_TRIANGLE_STRIP, false, 0);
}

void OpenGl_FF::drawTriangleFan()
{
	draw(GL_TRIANGLE_FAN, false, 0);
}

void OpenGl_FF::drawQuadList()
{
	FATAL(!m_shader, ("OpenGl_FF: a draw without a shader"));
	m_shader->applyPass(m_pass);
	applyVertexSource(0);
	// Each quad takes four vertices and six indices from the index source: 8 vertices give 12
	// indices. m_numberOfIndices is overwritten with that count.
	FATAL(m_numberOfVertices % 4 != 0, ("drawQuadList: number of vertices in vertex buffer (%d) must be divisible by 4", m_numberOfVertices));
	int const quads = m_numberOfVertices / 4;
	FATAL(quads > Graphics::getMaximumQuadCount(), ("drawQuadList: attempting to render too many quads (%d > %d)", quads, Graphics::getMaximumQuadCount()));
	m_numberOfIndices = m_numberOfVertices * 6 / 4;
	OPENGL_FF_CALL(glDrawElements, GL_TRIANGLES, m_numberOfIndices, GL_UNSIGNED_SHORT, static_cast<void const *>(m_indexData));
}

// ======================================================================
// Data objects

std::shared_ptr<Graphics::DiscardableIndexBufferData> OpenGl_FF::createDiscardableIndexBufferData(DiscardableIndexBuffer & owner)
{
	return std::make_shared<DiscardableIndexBufferData>(owner);
}

std::shared_ptr<Graphics::DiscardableVertexBufferData> OpenGl_FF::createDiscardableVertexBufferData(DiscardableVertexBuffer & owner)
{
	return std::make_shared<DiscardableVertexBufferData>(owner);
}

std::shared_ptr<Graphics::DynamicIndexBufferData> OpenGl_FF::createDynamicIndexBufferData(DynamicIndexBuffer &)
{
	// This renderer creates no dynamic, occlusion, fragment-program or static-vertex data; those
	// factories return null.
	return nullptr;
}

std::shared_ptr<Graphics::DynamicTextureData> OpenGl_FF::createDynamicTextureData(DynamicTexture &)
{
	return nullptr;
}

std::shared_ptr<Graphics::DynamicVertexBufferData> OpenGl_FF::createDynamicVertexBufferData(DynamicVertexBuffer &)
{
	return nullptr;
}

std::shared_ptr<Graphics::OcclusionQueryData> OpenGl_FF::createOcclusionQueryData()
{
	return nullptr;
}

std::shared_ptr<Graphics::PixelFragmentProgramData> OpenGl_FF::createPixelFragmentProgramData(int)
{
	return nullptr;
}

std::shared_ptr<Graphics::RenderTargetData> OpenGl_FF::createRenderTargetData(RenderTarget & owner)
{
	return std::make_shared<RenderTargetData>(owner);
}

std::shared_ptr<Graphics::ShaderEffectData> OpenGl_FF::createShaderEffectData(std::shared_ptr<VertexShader const> const & vertexShader, std::shared_ptr<PixelShader const> const & pixelShader)
{
	return std::make_shared<ShaderEffectData>(vertexShader, pixelShader);
}

std::shared_ptr<Graphics::StaticIndexBufferData> OpenGl_FF::createStaticIndexBufferData(StaticIndexBuffer & owner)
{
	return std::make_shared<StaticIndexBufferData>(owner);
}

std::shared_ptr<Graphics::StaticTextureData> OpenGl_FF::createStaticTextureData(StaticTextureTemplate const & owner, void const * const fileData, int const fileSize)
{
	return std::make_shared<StaticTextureData>(owner, fileData, fileSize);
}

std::shared_ptr<Graphics::StaticVertexBufferData> OpenGl_FF::createStaticVertexBufferData(StaticVertexBuffer &)
{
	return nullptr;
}

std::shared_ptr<Graphics::VertexFragmentProgramData> OpenGl_FF::createVertexFragmentProgramData(int)
{
	return nullptr;
}
