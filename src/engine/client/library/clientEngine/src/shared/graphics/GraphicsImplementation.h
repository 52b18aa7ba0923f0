#ifndef INCLUDED_GraphicsImplementation_H
#define INCLUDED_GraphicsImplementation_H

#include "shared/graphics/Graphics.h"

class DiscardableIndexBuffer;
class DiscardableVertexBuffer;
class DynamicIndexBuffer;
class DynamicTexture;
class DynamicVertexBuffer;
class HardwareIndexBuffer;
class HardwareVertexBuffer;
class PixelShader;
class StaticIndexBuffer;
class StaticTextureTemplate;
class StaticVertexBuffer;
class Vector4;
class VertexShader;

// The renderer contract: what a back end does for the facade. The slots keep this order
// (the destructor first); only the facade and the resources' data creation call them.
class Graphics::Implementation
{
public:
	Implementation() = default;
	virtual ~Implementation();
	Implementation(Implementation const &) = delete;
	Implementation & operator=(Implementation const &) = delete;

	virtual bool isFixedFunction() const = 0;
	virtual ShaderCapability getShaderCapability() const = 0;
	// The current render target's size, or the window's while there is none.
	virtual int getRenderTargetWidth() const = 0;
	virtual int getRenderTargetHeight() const = 0;
	virtual int getWindowWidth() const = 0;
	virtual int getWindowHeight() const = 0;
	virtual char const * getRendererName() const = 0;
	virtual char const * getDriverVersion() const = 0;
	virtual int getTotalVideoMemory() const = 0;
	virtual int getAvailableVideoMemory() const = 0;
	virtual void setWindowDimensions(int width, int height) = 0;
	// An empty target selects the window.
	virtual void setRenderTarget(std::shared_ptr<RenderTarget> const & renderTarget) = 0;
	virtual void setViewport(Viewport const & viewport) = 0;
	// The inset's size, then its origin.
	virtual void enableInsetViewport(int width, int height, float x, float y) = 0;
	virtual void disableInsetViewport() = 0;
	virtual void clearViewport(bool clearColor, PackedArgb const & color, bool clearDepth, float depth, bool clearStencil, uint8 stencil) = 0;
	virtual void setScissorRect(IntRectangle const & rectangle) = 0;
	virtual void beginFrame() = 0;
	virtual void beginScene(void * window) = 0;
	virtual void endScene() = 0;
	virtual void present(void * window) = 0;
	virtual void setCullMode(int mode) = 0;
	virtual void setFillMode(int mode) = 0;
	// The effective camera is camera · offset.
	virtual void setCameraData(Transform const & camera, Transform const & offset, float nearPlane, float farPlane, float horizontalFieldOfView, float verticalFieldOfView) = 0;
	virtual void setGlobalColor(PackedArgb const & color) = 0;
	virtual void setObjectTransform(Transform const & objectToWorld, Vector const & scale, Vector const & point, AxisAlignedBox const & box) = 0;
	virtual void setVertexBuffer(HardwareVertexBuffer const & vertexBuffer) = 0;
	virtual void setIndexBuffer(HardwareIndexBuffer const & indexBuffer) = 0;
	// An empty shader releases the previous one.
	virtual void setShader(std::shared_ptr<Shader> const & shader, int pass, FloatArgb const & color) = 0;
	// Kept for the order of the slots; nothing calls it.
	virtual void reservedOperation() = 0;
	virtual void setShaderConstant(int index, Vector4 const & value) = 0;
	virtual void drawIndexedPointList() = 0;
	virtual void drawIndexedLineList() = 0;
	virtual void drawIndexedLineStrip() = 0;
	virtual void drawIndexedTriangleList(int baseVertex) = 0;
	virtual void drawIndexedTriangleStrip() = 0;
	virtual void drawIndexedTriangleFan() = 0;
	virtual void drawPointList() = 0;
	virtual void drawLineList() = 0;
	virtual void drawLineStrip() = 0;
	virtual void drawTriangleList() = 0;
	virtual void drawTriangleStrip() = 0;
	virtual void drawTriangleFan() = 0;
	// Four vertices a quad, drawn through the quad index buffer that the facade selects first.
	virtual void drawQuadList() = 0;
	virtual bool getRenderToggle() const = 0;
	virtual void setRenderToggle(bool renderToggle) = 0;
	virtual void disableFog() = 0;
	virtual void enableFog(Fog const & fog) = 0;

	// Data of the renderer-independent resources; each owner keeps its result for its life.
	virtual std::shared_ptr<DiscardableIndexBufferData> createDiscardableIndexBufferData(DiscardableIndexBuffer & owner) = 0;
	virtual std::shared_ptr<DiscardableVertexBufferData> createDiscardableVertexBufferData(DiscardableVertexBuffer & owner) = 0;
	virtual std::shared_ptr<DynamicIndexBufferData> createDynamicIndexBufferData(DynamicIndexBuffer & owner) = 0;
	virtual std::shared_ptr<DynamicTextureData> createDynamicTextureData(DynamicTexture & owner) = 0;
	virtual std::shared_ptr<DynamicVertexBufferData> createDynamicVertexBufferData(DynamicVertexBuffer & owner) = 0;
	virtual std::shared_ptr<OcclusionQueryData> createOcclusionQueryData() = 0;
	virtual std::shared_ptr<PixelFragmentProgramData> createPixelFragmentProgramData(int size) = 0;
	virtual std::shared_ptr<RenderTargetData> createRenderTargetData(RenderTarget & owner) = 0;
	virtual std::shared_ptr<ShaderEffectData> createShaderEffectData(std::shared_ptr<VertexShader const> const & vertexShader, std::shared_ptr<PixelShader const> const & pixelShader) = 0;
	virtual std::shared_ptr<StaticIndexBufferData> createStaticIndexBufferData(StaticIndexBuffer & owner) = 0;
	// Decodes the texture file's bytes through the renderer's texture loaders.
	virtual std::shared_ptr<StaticTextureData> createStaticTextureData(StaticTextureTemplate const & owner, void const * fileData, int fileSize) = 0;
	virtual std::shared_ptr<StaticVertexBufferData> createStaticVertexBufferData(StaticVertexBuffer & owner) = 0;
	virtual std::shared_ptr<VertexFragmentProgramData> createVertexFragmentProgramData(int size) = 0;
};

#endif
