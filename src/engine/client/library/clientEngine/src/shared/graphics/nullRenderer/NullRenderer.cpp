/*
 * Stands in for a graphics device. Queries answer from the window size and mode given at
 * construction or set later, state and draw calls return without effect, and the create calls hand
 * out the null data objects. The reported render-target size follows the window until
 * setRenderTarget supplies a target, and follows it again once the target is reset to empty. The
 * render toggle and the target are kept only so that their getters answer what was last set.
 */
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/graphics/RenderTarget.h"
#include "shared/graphics/nullRenderer/NullRendererData.h"

// Starts with no render target, so the target size equals the window size, and with the toggle on.
// The fixed-function mode stays as given for the renderer's whole life.
NullRenderer::NullRenderer(int const width, int const height, bool const fixedFunction) :
	Graphics::Implementation(),
	m_width(width),
	m_height(height),
	m_fixedFunction(fixedFunction),
	m_renderTarget(),
	m_renderToggle(true)
{
}

NullRenderer::~NullRenderer() = default;

// ======================================================================
// Queries

bool NullRenderer::isFixedFunction() const
{
	return m_fixedFunction;
}

ShaderCapability NullRenderer::getShaderCapability() const
{
	// The pair depends only on the mode given at construction: (0, 2) in fixed-function mode, (3,
	// 0) otherwise.
	return m_fixedFunction ? ShaderCapability(0, 2) : ShaderCapability(3, 0);
}

int NullRenderer::getRenderTargetWidth() const
{
	// A set target wins over the window. With a 1024 by 768 window and a 256 by 256 target this
	// answers 256, and it answers 1024 again once the target is reset to empty.
	return m_renderTarget ? m_renderTarget->getWidth() : m_width;
}

int NullRenderer::getRenderTargetHeight() const
{
	return m_renderTarget ? m_renderTarget->getHeight() : m_height;
}

// Always the window size, whatever target is set.
int NullRenderer::getWindowWidth() const
{
	return m_width;
}

int NullRenderer::getWindowHeight() const
{
	return m_height;
}

char const * NullRenderer::getRendererName() const
{
	return "Null Renderer";
}

char const * NullRenderer::getDriverVersion() const
{
	return "Null Driver";
}

int NullRenderer::getTotalVideoMemory() const
{
	return 0;
}

int NullRenderer::getAvailableVideoMemory() const
{
	return 0;
}

// Changes what the window getters report, and what the target getters report while no target is
// set; a set target keeps reporting its own size.
void NullRenderer::setWindowDimensions(int const width, int const height)
{
	m_width = width;
	m_height = height;
}

// Shares ownership, so the target lives at least until the next call replaces it; an empty pointer
// sends the size queries back to the window.
void NullRenderer::setRenderTarget(std::shared_ptr<RenderTarget> const & renderTarget)
{
	m_renderTarget = renderTarget;
}

// ======================================================================
// Nothing to draw into

void NullRenderer::setViewport(Viewport const &)
{
}

void NullRenderer::enableInsetViewport(int, int, float, float)
{
}

void NullRenderer::disableInsetViewport()
{
}

void NullRenderer::clearViewport(bool, PackedArgb const &, bool, float, bool, uint8)
{
}

void NullRenderer::setScissorRect(IntRectangle const &)
{
}

// Frame and scene calls keep no state, so any order of begin, end and present is accepted here.
void NullRenderer::beginFrame()
{
}

void NullRenderer::beginScene(void *)
{
}

void NullRenderer::endScene()
{
}

void NullRenderer::present(void *)
{
}

void NullRenderer::setCullMode(int)
{
}

void NullRenderer::setFillMode(int)
{
}

void NullRenderer::setCameraData(Transform const &, Transform const &, float, float, float, float)
{
}

void NullRenderer::setGlobalColor(PackedArgb const &)
{
}

void NullRenderer::setObjectTransform(Transform const &, Vector const &, Vector const &, AxisAlignedBox const &)
{
}

void NullRenderer::setVertexBuffer(HardwareVertexBuffer const &)
{
}

void NullRenderer::setIndexBuffer(HardwareIndexBuffer const &)
{
}

// Nothing is bound, so the shader handle is not kept past the call.
void NullRenderer::setShader(std::shared_ptr<Shader> const &, int, FloatArgb const &)
{
}

void NullRenderer::reservedOperation()
{
}

void NullRenderer::setShaderConstant(int, Vector4 const &)
{
}

void NullRenderer::drawIndexedPointList()
{
}

void NullRenderer::drawIndexedLineList()
{
}

void NullRenderer::drawIndexedLineStrip()
{
}

void NullRenderer::drawIndexedTriangleList(int)
{
}

void NullRenderer::drawIndexedTriangleStrip()
{
}

void NullRenderer::drawIndexedTriangleFan()
{
}

void NullRenderer::drawPointList()
{
}

void NullRenderer::drawLineList()
{
}

void NullRenderer::drawLineStrip()
{
}

void NullRenderer::drawTriangleList()
{
}

void NullRenderer::drawTriangleStrip()
{
}

void NullRenderer::drawTriangleFan()
{
}

void NullRenderer::drawQuadList()
{
}

// Stored and reported only; no draw call here consults it.
bool NullRenderer::getRenderToggle() const
{
	return m_renderToggle;
}

void NullRenderer::setRenderToggle(bool const renderToggle)
{
	m_renderToggle = renderToggle;
}

void NullRenderer::disableFog()
{
}

void NullRenderer::enableFog(Fog const &)
{
}

// ======================================================================
// Data objects

std::shared_ptr<Graphics::DiscardableIndexBufferData> NullRenderer::createDiscardableIndexBufferData(DiscardableIndexBuffer & owner)
{
	// This kind gets an object that holds its indices in memory between lock and unlock.
	return std::make_shared<DiscardableIndexBufferData>(owner);
}

std::shared_ptr<Graphics::DiscardableVertexBufferData> NullRenderer::createDiscardableVertexBufferData(DiscardableVertexBuffer &)
{
	// This create call hands back an empty pointer rather than an object, as do the other calls
	// that return nullptr below.
	return nullptr;
}

std::shared_ptr<Graphics::DynamicIndexBufferData> NullRenderer::createDynamicIndexBufferData(DynamicIndexBuffer &)
{
	return nullptr;
}

std::shared_ptr<Graphics::DynamicTextureData> NullRenderer::createDynamicTextureData(DynamicTexture &)
{
	return nullptr;
}

std::shared_ptr<Graphics::DynamicVertexBufferData> NullRenderer::createDynamicVertexBufferData(DynamicVertexBuffer &)
{
	return nullptr;
}

std::shared_ptr<Graphics::OcclusionQueryData> NullRenderer::createOcclusionQueryData()
{
	return std::make_shared<OcclusionQueryData>();
}

std::shared_ptr<Graphics::PixelFragmentProgramData> NullRenderer::createPixelFragmentProgramData(int const size)
{
	// The size goes to the base data class unchanged.
	return std::make_shared<PixelFragmentProgramData>(size);
}

std::shared_ptr<Graphics::RenderTargetData> NullRenderer::createRenderTargetData(RenderTarget & owner)
{
	return std::make_shared<RenderTargetData>(owner);
}

std::shared_ptr<Graphics::ShaderEffectData> NullRenderer::createShaderEffectData(std::shared_ptr<VertexShader const> const & vertexShader, std::shared_ptr<PixelShader const> const & pixelShader)
{
	// Both shader handles are passed on to the base data class.
	return std::make_shared<ShaderEffectData>(vertexShader, pixelShader);
}

std::shared_ptr<Graphics::StaticIndexBufferData> NullRenderer::createStaticIndexBufferData(StaticIndexBuffer &)
{
	return nullptr;
}

std::shared_ptr<Graphics::StaticTextureData> NullRenderer::createStaticTextureData(StaticTextureTemplate const &, void const * const fileData, int const fileSize)
{
	// The template is not used; only the file bytes and their length reach the data object, which
	// reads the texture size from them.
	return std::make_shared<StaticTextureData>(fileData, fileSize);
}

std::shared_ptr<Graphics::StaticVertexBufferData> NullRenderer::createStaticVertexBufferData(StaticVertexBuffer &)
{
	return nullptr;
}

std::shared_ptr<Graphics::VertexFragmentProgramData> NullRenderer::createVertexFragmentProgramData(int const size)
{
	return std::make_shared<VertexFragmentProgramData>(size);
}
