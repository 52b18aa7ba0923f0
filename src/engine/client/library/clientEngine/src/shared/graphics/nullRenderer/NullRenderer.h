#ifndef INCLUDED_NullRenderer_H
#define INCLUDED_NullRenderer_H

#include "shared/graphics/GraphicsImplementation.h"

// The renderer that draws nothing, so that the whole client and its frame runs without a
// graphics device.
// Implements: the queries (window and render-target sizes, "Null Renderer", "Null Driver",
//   no video memory, capability {0, 2} fixed function or {3, 0}), the window size, the render
//   target, the render toggle, and the data objects, which keep their contents in memory.
// Leaves out: viewports, clearing, scenes, render state, camera and object data, buffers,
//   shaders, fog and every draw (slots 14 to 45, 48 and 49 do nothing).
// Leaves out: the data of kinds whose owners do not exist in the client yet (vertex buffers,
//   static index buffers, dynamic buffers and textures): those create slots answer an empty
//   pointer, as the facade does without a renderer.
class NullRenderer : public Graphics::Implementation
{
public:
	class DiscardableIndexBufferData;
	class OcclusionQueryData;
	class PixelFragmentProgramData;
	class RenderTargetData;
	class ShaderEffectData;
	class StaticTextureData;
	class VertexFragmentProgramData;

	NullRenderer(int width, int height, bool fixedFunction);
	~NullRenderer() override;

	bool isFixedFunction() const override;
	ShaderCapability getShaderCapability() const override;
	int getRenderTargetWidth() const override;
	int getRenderTargetHeight() const override;
	int getWindowWidth() const override;
	int getWindowHeight() const override;
	char const * getRendererName() const override;
	char const * getDriverVersion() const override;
	int getTotalVideoMemory() const override;
	int getAvailableVideoMemory() const override;
	void setWindowDimensions(int width, int height) override;
	void setRenderTarget(std::shared_ptr<RenderTarget> const & renderTarget) override;
	void setViewport(Viewport const & viewport) override;
	void enableInsetViewport(int width, int height, float x, float y) override;
	void disableInsetViewport() override;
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
	void reservedOperation() override;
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
	bool getRenderToggle() const override;
	void setRenderToggle(bool renderToggle) override;
	void disableFog() override;
	void enableFog(Fog const & fog) override;

	std::shared_ptr<Graphics::DiscardableIndexBufferData> createDiscardableIndexBufferData(DiscardableIndexBuffer & owner) override;
	std::shared_ptr<Graphics::DiscardableVertexBufferData> createDiscardableVertexBufferData(DiscardableVertexBuffer & owner) override;
	std::shared_ptr<Graphics::DynamicIndexBufferData> createDynamicIndexBufferData(DynamicIndexBuffer & owner) override;
	std::shared_ptr<Graphics::DynamicTextureData> createDynamicTextureData(DynamicTexture & owner) override;
	std::shared_ptr<Graphics::DynamicVertexBufferData> createDynamicVertexBufferData(DynamicVertexBuffer & owner) override;
	std::shared_ptr<Graphics::OcclusionQueryData> createOcclusionQueryData() override;
	std::shared_ptr<Graphics::PixelFragmentProgramData> createPixelFragmentProgramData(int size) override;
	std::shared_ptr<Graphics::RenderTargetData> createRenderTargetData(RenderTarget & owner) override;
	std::shared_ptr<Graphics::ShaderEffectData> createShaderEffectData(std::shared_ptr<VertexShader const> const & vertexShader, std::shared_ptr<PixelShader const> const & pixelShader) override;
	std::shared_ptr<Graphics::StaticIndexBufferData> createStaticIndexBufferData(StaticIndexBuffer & owner) override;
	std::shared_ptr<Graphics::StaticTextureData> createStaticTextureData(StaticTextureTemplate const & owner, void const * fileData, int fileSize) override;
	std::shared_ptr<Graphics::StaticVertexBufferData> createStaticVertexBufferData(StaticVertexBuffer & owner) override;
	std::shared_ptr<Graphics::VertexFragmentProgramData> createVertexFragmentProgramData(int size) override;

private:
	int m_width;
	int m_height;
	bool const m_fixedFunction;
	std::shared_ptr<RenderTarget> m_renderTarget;
	bool m_renderToggle;
};

#endif
