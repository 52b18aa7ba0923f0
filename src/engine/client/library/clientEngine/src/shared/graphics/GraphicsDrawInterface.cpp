/*
 * Forwards each draw operation to the Graphics facade's static functions, so draw commands reach
 * the installed renderer through one object. Also keeps the frame's draw metrics: per primitive
 * type, the calls, vertices and primitives, with a running total; the set of distinct textures and
 * their bytes; and a count of shader primitives. The name table is indexed by PrimitiveType, so
 * its order must match the enum.
 */
#include "shared/graphics/GraphicsDrawInterface.h"

namespace GraphicsDrawInterfaceNamespace
{
	// Entry i names the metric of enum value i, so the entries must keep the enum's order, with
	// "Total" at PT_total.
	char const * const cms_primitiveMetricNames[] =
	{
		"PT_pointList",
		"PT_lineList",
		"PT_lineStrip",
		"PT_triangleList",
		"PT_triangleStrip",
		"PT_triangleFan",
		"PT_quadList",
		"PT_indexedPointList",
		"PT_indexedLineList",
		"PT_indexedLineStrip",
		"PT_indexedTriangleList",
		"PT_indexedTriangleStrip",
		"PT_indexedTriangleFan",
		"Total"
	};

	// Fails the build when an enum value is added or removed without its name, which would
	// otherwise shift every later name or read past the table.
	static_assert(sizeof(cms_primitiveMetricNames) / sizeof(cms_primitiveMetricNames[0]) == Graphics::DrawInterface::Metrics::PT_count, "size/count mismatch");
}

using namespace GraphicsDrawInterfaceNamespace;

// ======================================================================
// The facade's operations, for draw commands and drawables

void Graphics::DrawInterface::beginFrame()
{
	// Each member below forwards to the facade function of the same name and adds no state of its
	// own; pushViewport alone goes to a different function.
	Graphics::beginFrame();
}

void Graphics::DrawInterface::beginScene(void * const window)
{
	Graphics::beginScene(window);
}

void Graphics::DrawInterface::endScene()
{
	Graphics::endScene();
}

void Graphics::DrawInterface::present(void * const window)
{
	Graphics::present(window);
}

void Graphics::DrawInterface::pushViewport(Viewport const & viewport)
{
	// Draw commands hold their viewport from when they were made.
	Graphics::pushStoredViewport(viewport);
}

void Graphics::DrawInterface::popViewport()
{
	Graphics::popViewport();
}

Viewport const & Graphics::DrawInterface::getViewport() const
{
	return Graphics::getViewport();
}

void Graphics::DrawInterface::pushRenderTarget(std::shared_ptr<RenderTarget> const & renderTarget)
{
	Graphics::pushRenderTarget(renderTarget);
}

void Graphics::DrawInterface::popRenderTarget()
{
	Graphics::popRenderTarget();
}

void Graphics::DrawInterface::pushScissorRect(IntRectangle const & rectangle)
{
	Graphics::pushScissorRect(rectangle);
}

void Graphics::DrawInterface::popScissorRect()
{
	Graphics::popScissorRect();
}

void Graphics::DrawInterface::clearViewport(bool const clearColor, PackedArgb const & color, bool const clearDepth, float const depth, bool const clearStencil, uint8 const stencil)
{
	Graphics::clearViewport(clearColor, color, clearDepth, depth, clearStencil, stencil);
}

void Graphics::DrawInterface::setCameraData(Transform const & camera, Transform const & offset, float const nearPlane, float const farPlane, float const horizontalFieldOfView, float const verticalFieldOfView)
{
	Graphics::setCameraData(camera, offset, nearPlane, farPlane, horizontalFieldOfView, verticalFieldOfView);
}

void Graphics::DrawInterface::setGlobalColor(PackedArgb const & color)
{
	Graphics::setGlobalColor(color);
}

void Graphics::DrawInterface::setObjectTransform(Transform const & objectToWorld, Vector const & scale, Vector const & point, AxisAlignedBox const & box)
{
	Graphics::setObjectTransform(objectToWorld, scale, point, box);
}

void Graphics::DrawInterface::setFillMode(int const mode)
{
	Graphics::setFillMode(mode);
}

void Graphics::DrawInterface::enableFog(Fog const & fog)
{
	Graphics::enableFog(fog);
}

void Graphics::DrawInterface::disableFog()
{
	Graphics::disableFog();
}

void Graphics::DrawInterface::setShader(std::shared_ptr<Shader> const & shader, int const pass, FloatArgb const & color)
{
	Graphics::setShader(shader, pass, color);
}

void Graphics::DrawInterface::setBrightness(float const brightness)
{
	Graphics::setBrightness(brightness);
}

void Graphics::DrawInterface::setContrast(float const contrast)
{
	Graphics::setContrast(contrast);
}

void Graphics::DrawInterface::setGamma(float const gamma)
{
	Graphics::setGamma(gamma);
}

void Graphics::DrawInterface::setGlobalTexture(Tag const tag, std::shared_ptr<Texture> const & texture)
{
	Graphics::setGlobalTexture(tag, texture);
}

void Graphics::DrawInterface::setVertexBuffer(HardwareVertexBuffer const & vertexBuffer)
{
	Graphics::setVertexBuffer(vertexBuffer);
}

void Graphics::DrawInterface::setIndexBuffer(HardwareIndexBuffer const & indexBuffer)
{
	Graphics::setIndexBuffer(indexBuffer);
}

void Graphics::DrawInterface::drawIndexedLineList()
{
	Graphics::drawIndexedLineList();
}

void Graphics::DrawInterface::drawIndexedTriangleList(int const baseVertex)
{
	Graphics::drawIndexedTriangleList(baseVertex);
}

void Graphics::DrawInterface::drawLineList()
{
	Graphics::drawLineList();
}

void Graphics::DrawInterface::drawLineStrip()
{
	Graphics::drawLineStrip();
}

void Graphics::DrawInterface::drawTriangleList()
{
	Graphics::drawTriangleList();
}

void Graphics::DrawInterface::drawQuadList()
{
	Graphics::drawQuadList();
}

Graphics::DrawInterface::Metrics & Graphics::DrawInterface::getMetrics()
{
	// The same Metrics object serves every frame; callers read it and add to it through this
	// reference.
	return m_metrics;
}

// ======================================================================
// The frame's draw metrics

Graphics::DrawInterface::Metrics::Metrics() :
	m_primitiveMetrics(),
	m_textures(),
	m_textureBytes(0),
	m_shaderPrimitives(0)
{
	// Names are set only here; reset zeroes just the counts, so each entry keeps its name for the
	// object's life.
	for (int i = 0; i < PT_count; ++i)
		m_primitiveMetrics[static_cast<size_t>(i)] = PrimitiveMetric{cms_primitiveMetricNames[i], 0, 0, 0};
}

void Graphics::DrawInterface::Metrics::reset()
{
	for (PrimitiveMetric & metric : m_primitiveMetrics)
	{
		metric.calls = 0;
		metric.verts = 0;
		metric.primitives = 0;
	}
	// Emptying the set lets a texture bound again next frame add its bytes again.
	m_textures.clear();
	m_textureBytes = 0;
	m_shaderPrimitives = 0;
}

void Graphics::DrawInterface::Metrics::countDraw(PrimitiveType const type, int const verts, int const primitives)
{
	// Adds to the type's entry and then to PT_total: countDraw(PT_triangleList, 30, 10) adds one
	// call, 30 vertices and 10 primitives to both entries, so the total sums every type.
	for (PrimitiveType const counted : {type, PT_total})
	{
		PrimitiveMetric & metric = m_primitiveMetrics[static_cast<size_t>(counted)];
		++metric.calls;
		metric.verts += verts;
		metric.primitives += primitives;
	}
}

void Graphics::DrawInterface::Metrics::countTexture(Texture const * const texture, int const memorySize)
{
	// The set is keyed by address: insert's second is true only the first time a pointer is seen
	// since the last reset, so binding one texture three times adds its memorySize once.
	if (m_textures.insert(texture).second)
		m_textureBytes += memorySize;
}

void Graphics::DrawInterface::Metrics::incrementShaderPrimitiveCount()
{
	// Only reset brings this count back to zero.
	++m_shaderPrimitives;
}

Graphics::DrawInterface::Metrics::PrimitiveMetric const & Graphics::DrawInterface::Metrics::getPrimitiveMetric(PrimitiveType const type) const
{
	// type must be below PT_count, since it indexes the array directly.
	return m_primitiveMetrics[static_cast<size_t>(type)];
}

int Graphics::DrawInterface::Metrics::getNumberOfTextures() const
{
	// Distinct texture addresses counted since the last reset.
	return static_cast<int>(m_textures.size());
}

int Graphics::DrawInterface::Metrics::getTextureBytes() const
{
	return m_textureBytes;
}

int Graphics::DrawInterface::Metrics::getShaderPrimitives() const
{
	return m_shaderPrimitives;
}
