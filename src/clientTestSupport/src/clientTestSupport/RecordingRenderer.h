#ifndef INCLUDED_RecordingRenderer_H
#define INCLUDED_RecordingRenderer_H

#include "shared/graphics/nullRenderer/NullRenderer.h"
#include "shared/graphics/nullRenderer/NullRendererData.h"

#include "shared/math/IntRectangle.h"
#include "shared/math/PackedArgb.h"

#include <map>
#include <string>
#include <vector>

class Texture;

// A null renderer that writes down, in order, each call the facade makes of the frame, the
// viewport and scissor, the state and the draw slots, as one line of text per call. A test
// that needs more of a call derives from it, overrides the slot, records its own line and
// calls this class's slot.
//
// Each quad-list draw is also kept as a Draw: the selected shader's template and its texture
// under "MAIN", the scissor rectangle, and the vertices of the selected discardable buffer as
// they were when it was unlocked (a null buffer forgets them at unlock).
class RecordingRenderer : public NullRenderer
{
public:
	struct Vertex
	{
		float x = 0.0f;
		float y = 0.0f;
		float z = 0.0f;
		PackedArgb color;
		float u = 0.0f;
		float v = 0.0f;
	};

	struct Draw
	{
		// Empty without a shader.
		std::string shaderTemplate;
		// Only compared, never used: the texture may be gone by the time a test looks.
		Texture const * mainTexture = nullptr;
		std::string mainTextureName;
		IntRectangle scissor;
		std::vector<Vertex> vertices;
	};

	RecordingRenderer(int width, int height, bool fixedFunction = true);
	~RecordingRenderer() override;

	std::vector<Draw> const & getDraws() const { return m_draws; }
	void clearDraws() { m_draws.clear(); }

	std::vector<std::string> const & getCalls() const { return m_calls; }
	void clearCalls() { m_calls.clear(); }
	// Only the calls whose line begins with the name.
	std::vector<std::string> getCalls(std::string const & name) const;

	void setRenderTarget(std::shared_ptr<RenderTarget> const & renderTarget) override;
	void setViewport(Viewport const & viewport) override;
	void clearViewport(bool clearColor, PackedArgb const & color, bool clearDepth, float depth, bool clearStencil, uint8 stencil) override;
	void setScissorRect(IntRectangle const & rectangle) override;
	void beginFrame() override;
	void beginScene(void * window) override;
	void endScene() override;
	void present(void * window) override;
	void setCullMode(int mode) override;
	void setFillMode(int mode) override;
	void setCameraData(Transform const & camera, Transform const & offset, float nearPlane, float farPlane, float horizontalFieldOfView, float verticalFieldOfView) override;
	void setGlobalColor(PackedArgb const & color) override;
	void setObjectTransform(Transform const & objectToWorld, Vector const & scale, Vector const & point, AxisAlignedBox const & box) override;
	void setVertexBuffer(HardwareVertexBuffer const & vertexBuffer) override;
	void setIndexBuffer(HardwareIndexBuffer const & indexBuffer) override;
	void setShader(std::shared_ptr<Shader> const & shader, int pass, FloatArgb const & color) override;
	void setShaderConstant(int index, Vector4 const & value) override;
	void drawIndexedPointList() override;
	void drawIndexedLineList() override;
	void drawIndexedLineStrip() override;
	void drawIndexedTriangleList(int baseVertex) override;
	void drawIndexedTriangleStrip() override;
	void drawIndexedTriangleFan() override;
	void drawPointList() override;
	void drawLineList() override;
	void drawLineStrip() override;
	void drawTriangleList() override;
	void drawTriangleStrip() override;
	void drawTriangleFan() override;
	void drawQuadList() override;
	void disableFog() override;
	void enableFog(Fog const & fog) override;

	std::shared_ptr<Graphics::DiscardableVertexBufferData> createDiscardableVertexBufferData(DiscardableVertexBuffer & owner) override;

protected:
	typedef std::map<HardwareVertexBuffer const *, std::vector<Vertex>> VertexSink;

	// A null discardable buffer that decodes its vertices into the sink before unlocking; a
	// renderer that captures more derives its buffers from it.
	class RecordingVertexBufferData : public NullRenderer::DiscardableVertexBufferData
	{
	public:
		RecordingVertexBufferData(DiscardableVertexBuffer & owner, std::shared_ptr<VertexSink> const & sink);

		void * lock(int first, int count) override;
		void unlock() override;

	private:
		std::vector<Vertex> decode() const;

		std::shared_ptr<VertexSink> const m_sink;
		uint8 const * m_locked;
		int m_count;
	};

	void record(std::string const & call);
	std::shared_ptr<VertexSink> const & getVertexSink() const { return m_unlockedVertices; }

private:
	std::vector<std::string> m_calls;
	std::vector<Draw> m_draws;
	// Not kept alive: the exit chain releases shaders while a renderer may still exist.
	std::weak_ptr<Shader> m_shader;
	IntRectangle m_scissor;
	HardwareVertexBuffer const * m_vertexBuffer;
	// The vertices of each discardable buffer at its last unlock, by buffer; shared with the
	// buffers' data, which may outlive the renderer until the exit chain runs.
	std::shared_ptr<VertexSink> const m_unlockedVertices;
};

#endif
