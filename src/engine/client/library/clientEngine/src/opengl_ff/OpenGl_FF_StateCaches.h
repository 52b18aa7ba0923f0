#ifndef INCLUDED_OpenGl_FF_StateCaches_H
#define INCLUDED_OpenGl_FF_StateCaches_H

#include "opengl_ff/OpenGl_FF.h"
#include "opengl_ff/OpenGl_FF_Gl.h"

#include "shared/math/Vector4.h"

#include <string>
#include <vector>

struct TextureEnvironmentStage;

// The state caches: GL state changes go through them, and each setter issues its GL call
// only when the wanted value differs from the one last set, or when forced. They assume that
// nothing else changes the state they track.

// The raster state of a pass: alpha test, depth, blending and colour mask. The values at
// construction never reach GL: the renderer forces the whole state once.
class OpenGl_FF::RenderStateCache
{
public:
	RenderStateCache();

	void apply(RenderStateConstants const & constants, ShaderMaterial const & material, bool force);

	void setAlphaTestEnable(bool enabled, bool force);
	void setAlphaTestFunction(int function, bool force);
	// 0 to 255.
	void setAlphaReference(int reference, bool force);
	void setDepthTestEnable(bool enabled, bool force);
	void setDepthTestFunction(int function, bool force);
	void setDepthWriteEnable(bool enabled, bool force);
	void setBlendEnable(bool enabled, bool force);
	void setBlendFunction(int source, int destination, bool force);
	// Bits 1 red, 2 green, 4 blue, 8 alpha.
	void setColorWriteMask(int mask, bool force);

	int getAlphaReference() const { return m_alphaReference; }

	// A material's alpha test reference (a fraction of full alpha) as 0 to 255.
	static int convertAlphaReference(float reference);

private:
	bool m_alphaTestEnable;
	int m_alphaTestFunction;
	int m_alphaReference;
	bool m_depthTestEnable;
	int m_depthTestFunction;
	bool m_depthWriteEnable;
	bool m_blendEnable;
	int m_sourceBlend;
	int m_destinationBlend;
	int m_colorWriteMask;
};

// The texture units: enable, bound texture, texture environment and combiner, constant colour
// and texture matrix. Every unit is reset when the cache is made.
class OpenGl_FF::SamplerCache
{
public:
	explicit SamplerCache(int numberOfUnits);

	// The texture bound where a stage finds its unit empty; made and deleted with the renderer.
	static void createDefaultTexture();
	static void deleteDefaultTexture();

	int getNumberOfUnits() const { return static_cast<int>(m_units.size()); }
	void bind(int unit, GLuint texture, float scaleU, float scaleV);
	// Before a texture is deleted or drawn into.
	void unbind(GLuint texture);
	// One stage a unit from unit 0; the units after the last stage are disabled. Stages beyond
	// the units are left out with a warning naming the shader.
	void applyStages(std::vector<TextureEnvironmentStage> const & stages, Vector4 const * constantColors, char const * shaderName);
	void setTextureTransform(int unit, float scaleU, float scaleV, float offsetU, float offsetV);
	void setTextureRotation(int unit, float angle, float scale, float x, float y);

	GLuint getBoundTexture(int unit) const;
	float getTextureScaleU(int unit) const;
	float getTextureScaleV(int unit) const;

private:
	struct Unit
	{
		bool m_enabled = false;
		GLuint m_boundTexture = 0;
		GLint m_environmentMode = 0;
		GLint m_combineRgb = 0;
		GLint m_rgbSource0 = 0;
		GLint m_rgbOperand0 = 0;
		GLint m_rgbSource1 = 0;
		GLint m_rgbOperand1 = 0;
		GLint m_rgbSource2 = 0;
		GLint m_rgbOperand2 = 0;
		GLint m_combineAlpha = 0;
		GLint m_alphaSource0 = 0;
		GLint m_alphaOperand0 = 0;
		GLint m_alphaSource1 = 0;
		GLint m_alphaOperand1 = 0;
		GLint m_alphaSource2 = 0;
		GLint m_alphaOperand2 = 0;
		float m_rgbScale = 0.0f;
		float m_alphaScale = 0.0f;
		Vector4 m_environmentColor;
		float m_textureScaleU = 1.0f / 4096.0f;
		float m_textureScaleV = 1.0f / 4096.0f;
	};

	void resetUnit(int unit);
	void applyStage(Unit & unit, TextureEnvironmentStage const & stage, Vector4 const & color);

	std::vector<Unit> m_units;

	static GLuint ms_defaultTexture;
};

// The wrap modes and filters last set on one texture; each texture's data carries one.
class OpenGl_FF::SamplerState
{
public:
	SamplerState();

	// Right after the texture was bound on the active unit.
	void apply(TextureSamplerConstant const & sampler, GLenum target, bool hasMipmaps);

	GLint getMinificationFilter() const { return m_minificationFilter; }

	static GLint getMinificationFilter(int minificationFilter, int mipmapFilter, char const * fileName);

private:
	GLint m_wrapS;
	GLint m_wrapT;
	GLint m_magnificationFilter;
	GLint m_minificationFilter;
};

#endif
