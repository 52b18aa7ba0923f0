#ifndef INCLUDED_GraphicsDrawInterface_H
#define INCLUDED_GraphicsDrawInterface_H

#include "shared/graphics/Graphics.h"

#include <array>
#include <set>

// What every draw command's execute and every primitive's drawing receive: the facade's
// operations as members, and the frame's draw metrics.
class Graphics::DrawInterface
{
public:
	// Counted while displayMetrics is on and cleared at each scene begin; the count of shader
	// primitives rises whether metrics are on or not.
	class Metrics
	{
	public:
		enum PrimitiveType
		{
			PT_pointList,
			PT_lineList,
			PT_lineStrip,
			PT_triangleList,
			PT_triangleStrip,
			PT_triangleFan,
			PT_quadList,
			PT_indexedPointList,
			PT_indexedLineList,
			PT_indexedLineStrip,
			PT_indexedTriangleList,
			PT_indexedTriangleStrip,
			PT_indexedTriangleFan,
			PT_total,
			PT_count
		};

		struct PrimitiveMetric
		{
			char const * name;
			int calls;
			int verts;
			int primitives;
		};

		Metrics();

		void reset();
		// One draw of the type, also added to the total.
		void countDraw(PrimitiveType type, int verts, int primitives);
		// Adds the texture's bytes the first time it is counted in the frame.
		void countTexture(Texture const * texture, int memorySize);
		void incrementShaderPrimitiveCount();

		PrimitiveMetric const & getPrimitiveMetric(PrimitiveType type) const;
		int getNumberOfTextures() const;
		int getTextureBytes() const;
		int getShaderPrimitives() const;

	private:
		std::array<PrimitiveMetric, PT_count> m_primitiveMetrics;
		std::set<Texture const *> m_textures;
		int m_textureBytes;
		int m_shaderPrimitives;
	};

	DrawInterface() = default;
	DrawInterface(DrawInterface const &) = delete;
	DrawInterface & operator=(DrawInterface const &) = delete;

	void beginFrame();
	void beginScene(void * window);
	void endScene();
	void present(void * window);

	void pushViewport(Viewport const & viewport);
	void popViewport();
	Viewport const & getViewport() const;
	void pushRenderTarget(std::shared_ptr<RenderTarget> const & renderTarget);
	void popRenderTarget();
	void pushScissorRect(IntRectangle const & rectangle);
	void popScissorRect();

	void clearViewport(bool clearColor, PackedArgb const & color, bool clearDepth, float depth, bool clearStencil, uint8 stencil);
	void setCameraData(Transform const & camera, Transform const & offset, float nearPlane, float farPlane, float horizontalFieldOfView, float verticalFieldOfView);
	void setGlobalColor(PackedArgb const & color);
	void setObjectTransform(Transform const & objectToWorld, Vector const & scale, Vector const & point, AxisAlignedBox const & box);
	void setFillMode(int mode);
	void enableFog(Fog const & fog);
	void disableFog();
	void setShader(std::shared_ptr<Shader> const & shader, int pass, FloatArgb const & color);
	void setBrightness(float brightness);
	void setContrast(float contrast);
	void setGamma(float gamma);
	void setGlobalTexture(Tag tag, std::shared_ptr<Texture> const & texture);
	void setVertexBuffer(HardwareVertexBuffer const & vertexBuffer);
	void setIndexBuffer(HardwareIndexBuffer const & indexBuffer);

	void drawIndexedLineList();
	void drawIndexedTriangleList(int baseVertex);
	void drawLineList();
	void drawLineStrip();
	void drawTriangleList();
	void drawQuadList();

	Metrics & getMetrics();
	// The pixel of a world point under the last camera data and the current viewport. Bit 0 of
	// the flags accepts points nearer than the near plane; false leaves x and y unchanged.
	bool projectToScreen(Vector const & point, int & x, int & y, int flags) const;

private:
	Metrics m_metrics;
};

#endif
