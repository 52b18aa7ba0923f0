#ifndef INCLUDED_RecordingRenderer_H
#define INCLUDED_RecordingRenderer_H

#include "shared/graphics/nullRenderer/NullRenderer.h"

#include <string>
#include <vector>

// A null renderer that writes down, in order, each call the facade makes of the frame, the
// viewport and scissor, the state and the draw slots, as one line of text per call. A test
// that needs more of a call (a shader's template, a bound texture, vertices) derives from it,
// overrides the slot, records its own line and calls this class's slot.
class RecordingRenderer : public NullRenderer
{
public:
	RecordingRenderer(int width, int height, bool fixedFunction = true);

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

protected:
	void record(std::string const & call);

private:
	std::vector<std::string> m_calls;
};

#endif
