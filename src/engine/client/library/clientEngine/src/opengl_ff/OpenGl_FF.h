#ifndef INCLUDED_OpenGl_FF_H
#define INCLUDED_OpenGl_FF_H

#include "shared/graphics/GraphicsImplementation.h"
#include "shared/graphics/VertexBufferFormat.h"

#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/math/Vector4.h"

#include <memory>
#include <string>
#include <vector>

class RenderStateConstants;
class ShaderMaterial;
class TextureSamplerConstant;
struct TextureEnvironmentStage;

// The renderer that draws through OpenGL ES 1.1 (fixed function) on the context that is
// current when it is made, with the OES framebuffer-object and map-buffer entry points from
// the platform's loader. It owns the GL state of the process: viewport and scissor, the
// matrices it computes from the camera, object and inset data, cull mode, fog, the vertex and
// index sources and the shader pass; raster state, texture units and sampler state go through
// its caches (OpenGl_FF_StateCaches.h), and its data objects (OpenGl_FF_Data.h) own the GL
// buffers, textures and framebuffers. The DDS, then the PVR texture loader is registered while
// it lives.
// Implements: every slot; the far plane is at infinity, render targets are drawn upside down
//   with the culled face swapped, the window is always drawn from its own corner.
// Leaves out: fill modes, the global colour, video memory (0), occlusion queries and fragment
//   programs (empty data), the render toggle (false); the dynamic index, dynamic texture,
//   dynamic vertex and static vertex data answer empty, as no owner of them exists.
class OpenGl_FF : public Graphics::Implementation
{
public:
	class RenderStateCache;
	class SamplerCache;
	class SamplerState;

	class DiscardableIndexBufferData;
	class DiscardableVertexBufferData;
	class RenderTargetData;
	class ShaderEffectData;
	class StaticIndexBufferData;
	class StaticTextureData;

	typedef void * (*ProcAddressLoader)(char const * name);

	// The GL context must be current; the loader finds its OES entry points.
	explicit OpenGl_FF(ProcAddressLoader loader);
	~OpenGl_FF() override;

	static OpenGl_FF * getInstance();
	// For the data objects: fatal without the renderer.
	static OpenGl_FF & getRequiredInstance();
	static TextureSamplerConstant const & getDefaultSamplerConstant();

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
	// Indices 0 to 3 are the shaders' constant colours, 4 the colour given with the shader;
	// any other index is fatal.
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

	// For the data objects and the caches.
	std::shared_ptr<RenderTarget> getRenderTarget() const;
	RenderStateCache & getRenderStateCache() { return *m_renderStateCache; }
	SamplerCache & getSamplerCache() { return *m_samplerCache; }
	void setVertexSource(VertexBufferFormat const & format, void * data);
	void setIndexSource(void * data);
	void setTransforms(bool screenSpace);
	void setFogColorBlack(bool black);
	void applyVertexSource(int baseVertex);
	void applyRenderState(RenderStateConstants const & constants, ShaderMaterial const & material);
	void applyTextureStages(std::vector<TextureEnvironmentStage> const & stages, char const * shaderName);
	// Each false, and left out with a warning naming the shader, for a unit the context lacks.
	bool setTextureTransform(int stage, float scaleU, float scaleV, float offsetU, float offsetV);
	bool setTextureRotation(int stage, float angle, float scale, float x, float y);
	bool bindTexture(int stage, uint32 texture, float scaleU, float scaleV);
	void texImage2D(uint32 target, int level, int internalFormat, int width, int height, int border, uint32 format, uint32 type, void const * pixels);
	void textureDeleted(uint32 texture);
	// The pixel shader of the pass being applied, for warnings; "(none)" outside a draw.
	std::string getCurrentPixelShaderName() const;
	// Warns once per text: data that is wrong stays wrong every frame.
	static void warnOnce(std::string const & text);

	// The matrices as last computed, column-major.
	float const * getProjectionMatrix() const { return m_projectionMatrix; }
	float const * getModelViewMatrix() const { return m_modelViewMatrix; }

private:
	void draw(uint32 mode, bool indexed, int baseVertex);
	bool isTextureUnit(int stage, char const * operation) const;
	void computeProjection();

	int m_numberOfVertices;
	int m_numberOfIndices;
	Viewport m_viewport;
	bool m_insetViewportEnabled;
	float m_insetX;
	float m_insetY;
	int m_insetWidth;
	int m_insetHeight;
	std::shared_ptr<RenderStateCache> m_renderStateCache;
	std::shared_ptr<SamplerCache> m_samplerCache;
	std::shared_ptr<RenderTarget> m_renderTarget;
	std::shared_ptr<Shader> m_shader;
	int m_pass;
	int m_appliedBaseVertex;
	VertexBufferFormat m_vertexFormat;
	bool m_vertexFormatDirty;
	int m_requestedCullMode;
	int m_appliedCullMode;
	Transform m_cameraTransform;
	Transform m_cameraOffsetTransform;
	float m_nearPlane;
	float m_farPlane;
	float m_horizontalFieldOfView;
	float m_verticalFieldOfView;
	bool m_projectionDirty;
	Transform m_objectTransform;
	Vector m_objectScale;
	bool m_objectTransformSet;
	float m_objectMatrix[16];
	float m_viewMatrix[16];
	float m_modelViewMatrix[16];
	float m_projectionMatrix[16];
	Vector4 m_shaderConstants[5];
	uint8 * m_vertexData;
	void * m_indexData;
	bool m_renderToggle;
	bool m_fogEnabled;
	bool m_fogColorBlack;
	float m_fogColor[4];

	static OpenGl_FF * ms_instance;
	static int ms_windowWidth;
	static int ms_windowHeight;
	static int ms_screenWidth;
	static int ms_screenHeight;
	static bool ms_debugLogNextFrame;
};

#endif
