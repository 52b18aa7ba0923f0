/*
 * Each overridden slot formats its arguments into one line appended to m_calls. Among the slots
 * shown, only setRenderTarget also forwards to the null renderer. Vertex capture runs through the
 * discardable buffer data this renderer creates. On unlock, each buffer decodes its locked bytes
 * into a shared sink map, keyed by its owner. setVertexBuffer remembers the selected buffer, and
 * drawQuadList looks it up in the sink, together with the last shader and scissor. A draw
 * therefore carries the vertices of that buffer's latest unlock. A buffer never unlocked through
 * this data gives no vertices.
 */
#include "clientTestSupport/RecordingRenderer.h"

#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/HardwareIndexBuffer.h"
#include "shared/graphics/HardwareVertexBuffer.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/VertexBufferFormat.h"

#include "shared/data/Tag.h"

#include "shared/math/FloatArgb.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/math/Vector4.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace RecordingRendererNamespace
{
	std::string format(char const * const format, ...) __attribute__((format(printf, 1, 2)));

	std::string format(char const * const format, ...)
	{
		// Text past 255 characters is cut off by vsnprintf. The result is always terminated, so
		// building the string stays within the buffer.
		char text[256];
		va_list arguments;
		va_start(arguments, format);
		vsnprintf(text, sizeof(text), format, arguments);
		va_end(arguments);
		return text;
	}
}

using namespace RecordingRendererNamespace;

RecordingRenderer::RecordingVertexBufferData::RecordingVertexBufferData(DiscardableVertexBuffer & owner, std::shared_ptr<VertexSink> const & sink) :
	NullRenderer::DiscardableVertexBufferData(owner),
	m_sink(sink),
	m_locked(nullptr),
	m_count(0)
{
}

void * RecordingRenderer::RecordingVertexBufferData::lock(int const first, int const count)
{
	// The pointer and count are kept so that unlock can decode exactly the range that was locked.
	m_locked = static_cast<uint8 const *>(NullRenderer::DiscardableVertexBufferData::lock(first, count));
	m_count = count;
	return const_cast<uint8 *>(m_locked);
}

void RecordingRenderer::RecordingVertexBufferData::unlock()
{
	// Decoding happens only after a lock, and before the base unlock, because the null buffer
	// forgets its bytes there. The key is the owner, the same pointer setVertexBuffer later
	// receives for that buffer.
	if (m_locked)
		(*m_sink)[&getOwner()] = decode();
	m_locked = nullptr;
	NullRenderer::DiscardableVertexBufferData::unlock();
}

std::vector<RecordingRenderer::Vertex> RecordingRenderer::RecordingVertexBufferData::decode() const
{
	VertexBufferFormat const & format = getOwner().getFormat();
	// Default-constructed vertices, so any part the format lacks stays zero, or the default
	// colour.
	std::vector<Vertex> vertices(static_cast<size_t>(m_count));
	for (int index = 0; index < m_count; ++index)
	{
		// Vertices are spaced by the format's vertex size, counted from the first locked vertex.
		uint8 const * const bytes = m_locked + static_cast<ptrdiff_t>(index) * format.getVertexSize();
		Vertex & vertex = vertices[static_cast<size_t>(index)];
		if (format.hasFlags(VertexBufferFormat::VBF_position))
		{
			float position[3];
			memcpy(position, bytes + format.getPositionOffset(), sizeof(position));
			vertex.x = position[0];
			vertex.y = position[1];
			vertex.z = position[2];
		}
		if (format.hasFlags(VertexBufferFormat::VBF_color0))
		{
			uint8 const * const rgba = bytes + format.getColor0Offset();
			// Bytes are read in memory order: the fourth goes as PackedArgb's first argument, and
			// the first three follow it in order.
			vertex.color = PackedArgb(rgba[3], rgba[0], rgba[1], rgba[2]);
		}
		// Only the first coordinate set is read, and only when it has at least two components.
		// Coordinates are fixed point with 4096 per unit, so 2048 gives 0.5 and -4096 gives -1.
		if (format.getNumberOfTextureCoordinateSets() > 0 && format.getTextureCoordinateSetDimension(0) >= 2)
		{
			int16 coordinates[2];
			memcpy(coordinates, bytes + format.getTextureCoordinateSetOffset(0), sizeof(coordinates));
			vertex.u = static_cast<float>(coordinates[0]) / 4096.0f;
			vertex.v = static_cast<float>(coordinates[1]) / 4096.0f;
		}
	}
	return vertices;
}

RecordingRenderer::RecordingRenderer(int const width, int const height, bool const fixedFunction) :
	NullRenderer(width, height, fixedFunction),
	m_calls(),
	m_draws(),
	m_shader(),
	m_scissor(),
	m_vertexBuffer(nullptr),
	m_unlockedVertices(std::make_shared<VertexSink>())
{
}

RecordingRenderer::~RecordingRenderer() = default;

std::shared_ptr<Graphics::DiscardableVertexBufferData> RecordingRenderer::createDiscardableVertexBufferData(DiscardableVertexBuffer & owner)
{
	// Every buffer shares this one sink, so a later unlock of the same buffer replaces its earlier
	// vertices.
	return std::make_shared<RecordingVertexBufferData>(owner, m_unlockedVertices);
}

std::vector<std::string> RecordingRenderer::getCalls(std::string const & name) const
{
	std::vector<std::string> calls;
	for (std::string const & call : m_calls)
		if (call.compare(0, name.size(), name) == 0)
			calls.push_back(call);
	return calls;
}

void RecordingRenderer::record(std::string const & call)
{
	m_calls.push_back(call);
}

void RecordingRenderer::setRenderTarget(std::shared_ptr<RenderTarget> const & renderTarget)
{
	// A null target means drawing to the window.
	record(renderTarget ? "setRenderTarget target" : "setRenderTarget window");
	NullRenderer::setRenderTarget(renderTarget);
}

void RecordingRenderer::setViewport(Viewport const & viewport)
{
	record(format("setViewport %d %d %d %d", viewport.getX(), viewport.getY(), viewport.getWidth(), viewport.getHeight()));
}

void RecordingRenderer::clearViewport(bool const clearColor, PackedArgb const & color, bool const clearDepth, float const depth, bool const clearStencil, uint8 const stencil)
{
	// Booleans print as 0 or 1, and the colour as eight zero-padded hex digits.
	record(format("clearViewport %d %08x %d %g %d %d", clearColor, color.getArgb(), clearDepth, static_cast<double>(depth), clearStencil, stencil));
}

void RecordingRenderer::setScissorRect(IntRectangle const & rectangle)
{
	record(format("setScissorRect %d %d %d %d", rectangle.getX0(), rectangle.getY0(), rectangle.getX1(), rectangle.getY1()));
	// Kept so that each quad-list draw can record the scissor in force when it was made.
	m_scissor = rectangle;
}

void RecordingRenderer::beginFrame()
{
	record("beginFrame");
}

void RecordingRenderer::beginScene(void *)
{
	record("beginScene");
}

void RecordingRenderer::endScene()
{
	record("endScene");
}

void RecordingRenderer::present(void *)
{
	record("present");
}

void RecordingRenderer::setCullMode(int const mode)
{
	record(format("setCullMode %d", mode));
}

void RecordingRenderer::setFillMode(int const mode)
{
	record(format("setFillMode %d", mode));
}

void RecordingRenderer::setCameraData(Transform const & camera, Transform const &, float const nearPlane, float const farPlane, float const horizontalFieldOfView, float const verticalFieldOfView)
{
	Vector const & position = camera.getPosition();
	record(format("setCameraData (%g %g %g) %g %g %g %g", static_cast<double>(position.x), static_cast<double>(position.y), static_cast<double>(position.z), static_cast<double>(nearPlane), static_cast<double>(farPlane), static_cast<double>(horizontalFieldOfView), static_cast<double>(verticalFieldOfView)));
}

void RecordingRenderer::setGlobalColor(PackedArgb const & color)
{
	record(format("setGlobalColor %08x", color.getArgb()));
}

void RecordingRenderer::setObjectTransform(Transform const & objectToWorld, Vector const & scale, Vector const &, AxisAlignedBox const &)
{
	Vector const & position = objectToWorld.getPosition();
	record(format("setObjectTransform (%g %g %g) (%g %g %g)", static_cast<double>(position.x), static_cast<double>(position.y), static_cast<double>(position.z), static_cast<double>(scale.x), static_cast<double>(scale.y), static_cast<double>(scale.z)));
}

void RecordingRenderer::setVertexBuffer(HardwareVertexBuffer const & vertexBuffer)
{
	record(format("setVertexBuffer %d", vertexBuffer.getNumberOfVertices()));
	// Not owned. It is used only as the lookup key in drawQuadList.
	m_vertexBuffer = &vertexBuffer;
}

void RecordingRenderer::setIndexBuffer(HardwareIndexBuffer const & indexBuffer)
{
	record(format("setIndexBuffer %d", indexBuffer.getNumberOfIndices()));
}

void RecordingRenderer::setShader(std::shared_ptr<Shader> const & shader, int const pass, FloatArgb const & color)
{
	record(format("setShader %s %d (%g %g %g %g)", shader ? "shader" : "none", pass, static_cast<double>(color.getA()), static_cast<double>(color.getR()), static_cast<double>(color.getG()), static_cast<double>(color.getB())));
	// Held weakly, so the recorded draw loses its shader details once the shader is released
	// elsewhere.
	m_shader = shader;
}

void RecordingRenderer::setShaderConstant(int const index, Vector4 const & value)
{
	record(format("setShaderConstant %d (%g %g %g %g)", index, static_cast<double>(value.getX()), static_cast<double>(value.getY()), static_cast<double>(value.getZ()), static_cast<double>(value.getW())));
}

void RecordingRenderer::drawIndexedPointList()
{
	record("drawIndexedPointList");
}

void RecordingRenderer::drawIndexedLineList()
{
	record("drawIndexedLineList");
}

void RecordingRenderer::drawIndexedLineStrip()
{
	record("drawIndexedLineStrip");
}

void RecordingRenderer::drawIndexedTriangleList(int const baseVertex)
{
	record(format("drawIndexedTriangleList %d", baseVertex));
}

void RecordingRenderer::drawIndexedTriangleStrip()
{
	record("drawIndexedTriangleStrip");
}

void RecordingRenderer::drawIndexedTriangleFan()
{
	record("drawIndexedTriangleFan");
}

void RecordingRenderer::drawPointList()
{
	record("drawPointList");
}

void RecordingRenderer::drawLineList()
{
	record("drawLineList");
}

void RecordingRenderer::drawLineStrip()
{
	record("drawLineStrip");
}

void RecordingRenderer::drawTriangleList()
{
	record("drawTriangleList");
}

void RecordingRenderer::drawTriangleStrip()
{
	record("drawTriangleStrip");
}

void RecordingRenderer::drawTriangleFan()
{
	record("drawTriangleFan");
}

void RecordingRenderer::drawQuadList()
{
	record("drawQuadList");
	// The draw is added before any checks, so a draw with no shader, texture or vertices still
	// appears in getDraws.
	Draw & draw = m_draws.emplace_back();
	// lock gives null once the shader is gone. The template and texture fields then stay empty.
	if (std::shared_ptr<Shader> const shader = m_shader.lock())
	{
		// A shader without a template gives an empty name rather than a failed dereference.
		draw.shaderTemplate = shader->getTemplate() ? shader->getTemplate()->getName().getStdString() : std::string();
		Shader::TextureMap const & textures = shader->getTextures();
		Shader::TextureMap::const_iterator const main = textures.find(makeTag("MAIN"));
		// An absent entry or a null texture under "MAIN" leaves both texture fields at their
		// defaults.
		if (main != textures.end() && main->second)
		{
			draw.mainTexture = main->second.get();
			draw.mainTextureName = main->second->getName().getStdString();
		}
	}
	draw.scissor = m_scissor;
	// Lookup is by pointer alone. With no buffer selected, or one never unlocked through this
	// renderer's data, the draw's vertices stay empty.
	auto const vertices = m_unlockedVertices->find(m_vertexBuffer);
	if (vertices != m_unlockedVertices->end())
		draw.vertices = vertices->second;
}

void RecordingRenderer::disableFog()
{
	record("disableFog");
}

void RecordingRenderer::enableFog(Fog const &)
{
	record("enableFog");
}
