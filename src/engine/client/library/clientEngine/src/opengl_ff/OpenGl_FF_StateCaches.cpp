/*
 * Keeps copies of GL render state, texture unit state and per-texture sampler parameters, and
 * sends a GL call only when a value changes or a caller forces it. Values arrive as indices from
 * shader files and become GL enums through the tables below; an index outside a table becomes 0.
 * RenderStateCache covers depth, blend, alpha test and colour mask. SamplerCache tracks each
 * unit's bound texture, texture scale, enable flag and environment, and SamplerState holds one
 * texture's wrap and filter parameters. A cache is right only while every GL change to its state
 * goes through it.
 */
#include "opengl_ff/OpenGl_FF_StateCaches.h"

#include "opengl_ff/OpenGl_FF_Config.h"

#include "shared/graphics/FixedFunctionPixelShader.h"

#include "shared/core/ErrorReporter.h"
#include "shared/graphics/RenderStateConstants.h"
#include "shared/graphics/ShaderMaterial.h"
#include "shared/graphics/TextureSamplerConstants.h"

#include <cmath>

namespace OpenGl_FF_StateCachesNamespace
{
	// Each table is indexed by the value a shader file gives, so its order must match those
	// constant values.
	GLenum const cms_compareFunctions[] = {GL_NEVER, GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL, GL_LESS, GL_LEQUAL, GL_GREATER, GL_GEQUAL};
	GLenum const cms_blendFactors[] = {GL_ZERO, GL_ONE, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
	GLint const cms_functions[] = {GL_REPLACE, GL_MODULATE, GL_DECAL, GL_BLEND, GL_ADD, GL_COMBINE, GL_ADD_SIGNED, GL_INTERPOLATE, GL_SUBTRACT, GL_DOT3_RGB, GL_DOT3_RGBA};
	GLint const cms_sources[] = {GL_TEXTURE, GL_CONSTANT, GL_PRIMARY_COLOR, GL_PREVIOUS, GL_TEXTURE0, GL_TEXTURE1};
	GLint const cms_operands[] = {GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
	GLint const cms_addresses[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT_OES};
	// Indices 0 and 1 both give GL_NEAREST; 2 and 3 give GL_LINEAR.
	GLint const cms_magnificationFilters[] = {GL_NEAREST, GL_NEAREST, GL_LINEAR, GL_LINEAR};
	// Rows by mipmap filter (none, point, linear), columns by minification filter.
	GLint const cms_minificationFilters[3][4] =
	{
		{GL_NEAREST, GL_NEAREST, GL_LINEAR, GL_LINEAR},
		{GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST},
		{GL_NEAREST_MIPMAP_LINEAR, GL_NEAREST_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR}
	};

	// A value of a table by its index from a file; 0 (no GL value) outside the table.
	template <typename Value, size_t count>
	Value lookUp(Value const (&table)[count], int const index)
	{
		// Example: cms_addresses with index 3 or -1 gives 0, which setEnvironment treats as no
		// value and skips.
		return index >= 0 && static_cast<size_t>(index) < count ? table[index] : 0;
	}

	// How many source and operand pairs a combine function takes.
	int getNumberOfRgbArguments(int const function)
	{
		// A function without a case here takes no arguments, so applyStage sends no sources or
		// operands for it. That covers replace-less values such as combine itself or a value
		// outside the range.
		switch (function)
		{
		case TextureEnvironmentStage::F_replace:
			return 1;
		case TextureEnvironmentStage::F_modulate:
		case TextureEnvironmentStage::F_add:
		case TextureEnvironmentStage::F_addSigned:
		case TextureEnvironmentStage::F_subtract:
		case TextureEnvironmentStage::F_dot3Rgb:
		case TextureEnvironmentStage::F_dot3Rgba:
			return 2;
		case TextureEnvironmentStage::F_interpolate:
			return 3;
		default:
			return 0;
		}
	}

	int getNumberOfAlphaArguments(int const function)
	{
		// GL ignores the alpha combiner for the dot3 functions, so their alpha side gets no
		// arguments; every other function takes as many as on the RGB side.
		return function == TextureEnvironmentStage::F_dot3Rgb || function == TextureEnvironmentStage::F_dot3Rgba ? 0 : getNumberOfRgbArguments(function);
	}

	// Sends one texture-environment value when it changed.
	void setEnvironment(GLint & cached, GLenum const name, GLint const value)
	{
		// A 0 comes from an index outside a table and is never sent, so the unit keeps its earlier
		// setting and the cache is not changed.
		if (value != 0 && value != cached)
		{
			cached = value;
			OPENGL_FF_CALL(glTexEnvi, GL_TEXTURE_ENV, name, value);
		}
	}

	void setEnvironment(float & cached, GLenum const name, float const value)
	{
		// Floats are compared exactly, so any change at all sends the value again.
		if (value != cached)
		{
			cached = value;
			OPENGL_FF_CALL(glTexEnvf, GL_TEXTURE_ENV, name, value);
		}
	}

	void setCapability(GLenum const capability, bool const enabled)
	{
		if (enabled)
			OPENGL_FF_CALL(glEnable, capability);
		else
			OPENGL_FF_CALL(glDisable, capability);
	}

	float const cms_alphaReferenceScale = 0.00392157f;
}

using namespace OpenGl_FF_StateCachesNamespace;

// ======================================================================

OpenGl_FF::RenderStateCache::RenderStateCache() :
	m_alphaTestEnable(false),
	m_alphaTestFunction(RenderStateConstants::CF_always),
	m_alphaReference(0),
	m_depthTestEnable(false),
	m_depthTestFunction(RenderStateConstants::CF_less),
	m_depthWriteEnable(false),
	m_blendEnable(false),
	m_sourceBlend(RenderStateConstants::B_one),
	m_destinationBlend(RenderStateConstants::B_zero),
	m_colorWriteMask(7)
{
}

// Order matters for the alpha test: the function is set before the reference, and each glAlphaFunc
// call carries both, so the last call sends the new function with the new reference. With force,
// every setter sends its value whatever the cache holds, which brings GL back in line when the two
// may differ.
void OpenGl_FF::RenderStateCache::apply(RenderStateConstants const & constants, ShaderMaterial const & material, bool const force)
{
	setAlphaTestEnable(constants.getAlphaTestEnable(), force);
	setAlphaTestFunction(constants.getAlphaTestFunction(), force);
	setDepthTestEnable(constants.getDepthTestEnable(), force);
	setDepthTestFunction(constants.getDepthTestFunction(), force);
	setDepthWriteEnable(constants.getDepthWriteEnable(), force);
	setBlendEnable(constants.getBlendEnable(), force);
	setBlendFunction(constants.getSourceBlend(), constants.getDestinationBlend(), force);
	setColorWriteMask(constants.getColorWriteMask(), force);
	setAlphaReference(convertAlphaReference(material.getAlphaTestReference()), force);
}

// Clamps to 0..255: NaN and negative values give 0, 1.2 gives 255, and 0.5 gives 127 because the
// cast truncates 127.5.
int OpenGl_FF::RenderStateCache::convertAlphaReference(float const reference)
{
	float const scaled = reference * 255.0f;
	// Compared as floats first: a value far outside would not fit the integer.
	if (!(scaled > 0.0f))
		return 0;
	if (scaled >= 255.0f)
		return 255;
	return static_cast<int>(scaled);
}

void OpenGl_FF::RenderStateCache::setAlphaTestEnable(bool const enabled, bool const force)
{
	// Every setter follows this pattern: the cache is updated before the GL call, and force sends
	// even an unchanged value.
	if (enabled != m_alphaTestEnable || force)
	{
		m_alphaTestEnable = enabled;
		setCapability(GL_ALPHA_TEST, enabled);
	}
}

void OpenGl_FF::RenderStateCache::setAlphaTestFunction(int const function, bool const force)
{
	if (function != m_alphaTestFunction || force)
	{
		m_alphaTestFunction = function;
		// glAlphaFunc always takes both parts, so the stored reference goes along with the new
		// function.
		OPENGL_FF_CALL(glAlphaFunc, lookUp(cms_compareFunctions, function), static_cast<float>(m_alphaReference) / 255.0f);
	}
}

void OpenGl_FF::RenderStateCache::setAlphaReference(int const reference, bool const force)
{
	if (reference != m_alphaReference || force)
	{
		m_alphaReference = reference;
		// In the same way, the stored function goes along with the new reference.
		OPENGL_FF_CALL(glAlphaFunc, lookUp(cms_compareFunctions, m_alphaTestFunction), static_cast<float>(reference) * cms_alphaReferenceScale);
	}
}

void OpenGl_FF::RenderStateCache::setDepthTestEnable(bool const enabled, bool const force)
{
	if (enabled != m_depthTestEnable || force)
	{
		m_depthTestEnable = enabled;
		setCapability(GL_DEPTH_TEST, enabled);
	}
}

void OpenGl_FF::RenderStateCache::setDepthTestFunction(int const function, bool const force)
{
	if (function != m_depthTestFunction || force)
	{
		m_depthTestFunction = function;
		OPENGL_FF_CALL(glDepthFunc, lookUp(cms_compareFunctions, function));
	}
}

void OpenGl_FF::RenderStateCache::setDepthWriteEnable(bool const enabled, bool const force)
{
	if (enabled != m_depthWriteEnable || force)
	{
		m_depthWriteEnable = enabled;
		OPENGL_FF_CALL(glDepthMask, static_cast<GLboolean>(enabled ? GL_TRUE : GL_FALSE));
	}
}

void OpenGl_FF::RenderStateCache::setBlendEnable(bool const enabled, bool const force)
{
	if (enabled != m_blendEnable || force)
	{
		m_blendEnable = enabled;
		setCapability(GL_BLEND, enabled);
	}
}

void OpenGl_FF::RenderStateCache::setBlendFunction(int const source, int const destination, bool const force)
{
	if (source != m_sourceBlend || destination != m_destinationBlend || force)
	{
		m_sourceBlend = source;
		m_destinationBlend = destination;
		// Both factors go in one call, so a change to either one sends the pair again; an index
		// outside the table sends 0, which is GL_ZERO.
		OPENGL_FF_CALL(glBlendFunc, lookUp(cms_blendFactors, source), lookUp(cms_blendFactors, destination));
	}
}

void OpenGl_FF::RenderStateCache::setColorWriteMask(int const mask, bool const force)
{
	if (mask != m_colorWriteMask || force)
	{
		m_colorWriteMask = mask;
		// Bit 1 enables red, 2 green, 4 blue and 8 alpha, so the starting mask of 7 means colour
		// without alpha.
		OPENGL_FF_CALL(glColorMask, static_cast<GLboolean>((mask & 1) != 0), static_cast<GLboolean>((mask & 2) != 0), static_cast<GLboolean>((mask & 4) != 0), static_cast<GLboolean>((mask & 8) != 0));
	}
}

// ======================================================================

GLuint OpenGl_FF::SamplerCache::ms_defaultTexture = 0;

// Each unit is reset through GL here, so a context must be current when the cache is made.
OpenGl_FF::SamplerCache::SamplerCache(int const numberOfUnits) :
	m_units(static_cast<size_t>(numberOfUnits))
{
	for (int unit = 0; unit < numberOfUnits; ++unit)
		resetUnit(unit);
}

void OpenGl_FF::SamplerCache::resetUnit(int const unitIndex)
{
	OPENGL_FF_CALL(glActiveTexture, static_cast<GLenum>(GL_TEXTURE0 + unitIndex));
	Unit & unit = m_units[static_cast<size_t>(unitIndex)];
	// The texture scales are kept.
	float const scaleU = unit.m_textureScaleU;
	float const scaleV = unit.m_textureScaleV;
	unit = Unit();
	unit.m_textureScaleU = scaleU;
	unit.m_textureScaleV = scaleV;
	// Set to what glTexEnvi sends below, so a later stage that asks for GL_MODULATE sends nothing.
	unit.m_environmentMode = GL_MODULATE;
	OPENGL_FF_CALL(glBindTexture, GL_TEXTURE_2D, 0u);
	OPENGL_FF_CALL(glTexEnvi, GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
	OPENGL_FF_CALL(glDisable, GL_TEXTURE_2D);
}

void OpenGl_FF::SamplerCache::createDefaultTexture()
{
	// A 1×1 RGBA image with no data; applyStage binds it to an enabled unit that has nothing
	// bound.
	OPENGL_FF_CALL(glGenTextures, 1, &ms_defaultTexture);
	OPENGL_FF_CALL(glBindTexture, GL_TEXTURE_2D, ms_defaultTexture);
	OPENGL_FF_CALL(glTexImage2D, GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, static_cast<GLenum>(GL_RGBA), static_cast<GLenum>(GL_UNSIGNED_BYTE), static_cast<void const *>(nullptr));
}

void OpenGl_FF::SamplerCache::deleteDefaultTexture()
{
	// Reset to 0 afterwards, so a second call deletes nothing and applyStage stops binding the old
	// id.
	if (ms_defaultTexture != 0)
		OPENGL_FF_CALL(glDeleteTextures, 1, &ms_defaultTexture);
	ms_defaultTexture = 0;
}

void OpenGl_FF::SamplerCache::bind(int const unitIndex, GLuint const texture, float const scaleU, float const scaleV)
{
	// The unit is made active even when the texture is already bound, so callers can set the
	// texture's parameters right after.
	OPENGL_FF_CALL(glActiveTexture, static_cast<GLenum>(GL_TEXTURE0 + unitIndex));
	Unit & unit = m_units[static_cast<size_t>(unitIndex)];
	if (unit.m_boundTexture != texture)
	{
		OPENGL_FF_CALL(glBindTexture, GL_TEXTURE_2D, texture);
		unit.m_boundTexture = texture;
	}
	// The scales are stored divided by 4096 on every call, even for the same texture, and
	// setTextureTransform multiplies them into the texture matrix; for example, scaleU 0.5 is
	// stored as 0.5/4096.
	unit.m_textureScaleU = scaleU / 4096.0f;
	unit.m_textureScaleV = scaleV / 4096.0f;
}

void OpenGl_FF::SamplerCache::unbind(GLuint const texture)
{
	// Every unit that holds the texture is cleared, not only the first.
	for (size_t unitIndex = 0; unitIndex < m_units.size(); ++unitIndex)
	{
		Unit & unit = m_units[unitIndex];
		if (unit.m_boundTexture != texture)
			continue;
		OPENGL_FF_CALL(glActiveTexture, static_cast<GLenum>(GL_TEXTURE0 + unitIndex));
		// For texture 0 the cache already says nothing is bound in GL, so only the cache entry is
		// written.
		if (texture != 0)
			OPENGL_FF_CALL(glBindTexture, GL_TEXTURE_2D, 0u);
		unit.m_boundTexture = 0;
	}
}

void OpenGl_FF::SamplerCache::applyStages(std::vector<TextureEnvironmentStage> const & stages, Vector4 const * const constantColors, char const * const shaderName)
{
	size_t numberOfStages = stages.size();
	// Extra stages are dropped with a warning; the loops below touch only existing units.
	if (numberOfStages > m_units.size())
	{
		OpenGl_FF::warnOnce(std::string("OpenGl_FF: pixel shader ") + shaderName + " has " + std::to_string(numberOfStages) + " texture stages, more than the " + std::to_string(m_units.size()) + " texture units; the stages beyond them are left out");
		numberOfStages = m_units.size();
	}

	for (size_t i = 0; i < numberOfStages; ++i)
	{
		OPENGL_FF_CALL(glActiveTexture, static_cast<GLenum>(GL_TEXTURE0 + i));
		TextureEnvironmentStage const & stage = stages[i];
		// The pixel shader's reader keeps the index among the five colours.
		int const constantIndex = stage.constantIndex >= 0 && stage.constantIndex < TextureEnvironmentStage::cms_numberOfConstantColors ? stage.constantIndex : 0;
		// constantColors must point to at least cms_numberOfConstantColors colours, since any
		// index in that range can be read.
		applyStage(m_units[i], stage, constantColors[constantIndex]);
	}

	// Units past the last stage are switched off, so a unit enabled by an earlier shader stops
	// texturing; their texture bindings stay.
	for (size_t unitIndex = numberOfStages; unitIndex < m_units.size(); ++unitIndex)
	{
		OPENGL_FF_CALL(glActiveTexture, static_cast<GLenum>(GL_TEXTURE0 + unitIndex));
		Unit & unit = m_units[unitIndex];
		if (unit.m_enabled)
		{
			OPENGL_FF_CALL(glDisable, GL_TEXTURE_2D);
			unit.m_enabled = false;
		}
	}
}

void OpenGl_FF::SamplerCache::applyStage(Unit & unit, TextureEnvironmentStage const & stage, Vector4 const & color)
{
	// A unit is enabled once and stays enabled until a later applyStages switches it off.
	if (!unit.m_enabled)
	{
		OPENGL_FF_CALL(glEnable, GL_TEXTURE_2D);
		// A unit enabled with nothing bound gets the 1×1 default texture in place of texture 0, as
		// long as createDefaultTexture has run.
		if (unit.m_boundTexture == 0 && ms_defaultTexture != 0)
		{
			OPENGL_FF_CALL(glBindTexture, GL_TEXTURE_2D, ms_defaultTexture);
			unit.m_boundTexture = ms_defaultTexture;
		}
		unit.m_enabled = true;
	}

	int mode = stage.mode;
	// Without combine support, a combine stage is drawn as modulate and its combine values are not
	// sent.
	if (mode == TextureEnvironmentStage::F_combine && !OpenGl_FF_Config::supportsTextureCombine())
		mode = TextureEnvironmentStage::F_modulate;
	setEnvironment(unit.m_environmentMode, GL_TEXTURE_ENV_MODE, lookUp(cms_functions, mode));
	// Every value below applies only to GL_COMBINE, so other modes return here and their cached
	// combine values stay as they were.
	if (mode != TextureEnvironmentStage::F_combine)
		return;

	setEnvironment(unit.m_combineRgb, GL_COMBINE_RGB, lookUp(cms_functions, stage.rgbCombineMode));
	// Only the pairs the function reads are sent: interpolate sends all three, modulate the first
	// two, and replace only the first.
	int const rgbArguments = getNumberOfRgbArguments(stage.rgbCombineMode);
	if (rgbArguments >= 1)
	{
		setEnvironment(unit.m_rgbSource0, GL_SRC0_RGB, lookUp(cms_sources, stage.rgbSource0));
		setEnvironment(unit.m_rgbOperand0, GL_OPERAND0_RGB, lookUp(cms_operands, stage.rgbOperand0));
	}
	if (rgbArguments >= 2)
	{
		setEnvironment(unit.m_rgbSource1, GL_SRC1_RGB, lookUp(cms_sources, stage.rgbSource1));
		setEnvironment(unit.m_rgbOperand1, GL_OPERAND1_RGB, lookUp(cms_operands, stage.rgbOperand1));
	}
	if (rgbArguments >= 3)
	{
		setEnvironment(unit.m_rgbSource2, GL_SRC2_RGB, lookUp(cms_sources, stage.rgbSource2));
		setEnvironment(unit.m_rgbOperand2, GL_OPERAND2_RGB, lookUp(cms_operands, stage.rgbOperand2));
	}

	setEnvironment(unit.m_combineAlpha, GL_COMBINE_ALPHA, lookUp(cms_functions, stage.alphaCombineMode));
	// The dot3 functions give 0 here, so no alpha sources or operands are sent for them.
	int const alphaArguments = getNumberOfAlphaArguments(stage.alphaCombineMode);
	if (alphaArguments >= 1)
	{
		setEnvironment(unit.m_alphaSource0, GL_SRC0_ALPHA, lookUp(cms_sources, stage.alphaSource0));
		setEnvironment(unit.m_alphaOperand0, GL_OPERAND0_ALPHA, lookUp(cms_operands, stage.alphaOperand0));
	}
	if (alphaArguments >= 2)
	{
		setEnvironment(unit.m_alphaSource1, GL_SRC1_ALPHA, lookUp(cms_sources, stage.alphaSource1));
		setEnvironment(unit.m_alphaOperand1, GL_OPERAND1_ALPHA, lookUp(cms_operands, stage.alphaOperand1));
	}
	if (alphaArguments >= 3)
	{
		setEnvironment(unit.m_alphaSource2, GL_SRC2_ALPHA, lookUp(cms_sources, stage.alphaSource2));
		setEnvironment(unit.m_alphaOperand2, GL_OPERAND2_ALPHA, lookUp(cms_operands, stage.alphaOperand2));
	}

	// Because of the early return above, the scales and the colour below are sent for combine
	// stages only.
	setEnvironment(unit.m_rgbScale, GL_RGB_SCALE, stage.rgbScale);
	setEnvironment(unit.m_alphaScale, GL_ALPHA_SCALE, stage.alphaScale);

	Vector4 const & cached = unit.m_environmentColor;
	// Compared component by component; when any of the four differs, the colour is sent as one
	// array.
	if (color.getX() != cached.getX() || color.getY() != cached.getY() || color.getZ() != cached.getZ() || color.getW() != cached.getW())
	{
		unit.m_environmentColor = color;
		GLfloat const values[4] = {color.getX(), color.getY(), color.getZ(), color.getW()};
		OPENGL_FF_CALL(glTexEnvfv, GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, values);
	}
}

// Replaces the unit's texture matrix with a scale and a translation. The U scale is the stored
// scale of the bound texture times scaleU, and the offsets go in the last row of the column-major
// matrix. For example, a texture bound with scale 1 and scaleU 2 gives 2/4096. The matrix mode is
// left at GL_TEXTURE and this unit is left active.
void OpenGl_FF::SamplerCache::setTextureTransform(int const unitIndex, float const scaleU, float const scaleV, float const offsetU, float const offsetV)
{
	OPENGL_FF_CALL(glActiveTexture, static_cast<GLenum>(GL_TEXTURE0 + unitIndex));
	OPENGL_FF_CALL(glMatrixMode, GL_TEXTURE);
	Unit const & unit = m_units[static_cast<size_t>(unitIndex)];
	GLfloat const matrix[16] =
	{
		unit.m_textureScaleU * scaleU, 0.0f, 0.0f, 0.0f,
		0.0f, unit.m_textureScaleV * scaleV, 0.0f, 0.0f,
		0.0f, 0.0f, 1.0f, 0.0f,
		offsetU, offsetV, 0.0f, 1.0f
	};
	OPENGL_FF_CALL(glLoadMatrixf, matrix);
}

// Builds a rotation by angle with the translation (x·scale, y·scale). glScalef then multiplies in
// scale/64 on all three axes, and that scaling acts on coordinates before the rotation; a scale of
// 64 gives a factor of 1. The unit's stored texture scale is not used, and the matrix mode is left
// at GL_TEXTURE.
void OpenGl_FF::SamplerCache::setTextureRotation(int const unitIndex, float const angle, float const scale, float const x, float const y)
{
	OPENGL_FF_CALL(glActiveTexture, static_cast<GLenum>(GL_TEXTURE0 + unitIndex));
	OPENGL_FF_CALL(glMatrixMode, GL_TEXTURE);
	float const c = cosf(angle);
	float const s = sinf(angle);
	GLfloat const matrix[16] =
	{
		c, -s, 0.0f, 0.0f,
		s, c, 0.0f, 0.0f,
		0.0f, 0.0f, 1.0f, 0.0f,
		x * scale, y * scale, 0.0f, 1.0f
	};
	OPENGL_FF_CALL(glLoadMatrixf, matrix);
	float const factor = scale / 64.0f;
	OPENGL_FF_CALL(glScalef, factor, factor, factor);
}

// Reads only the cache, with no GL query; the unit index must be below the number of units.
GLuint OpenGl_FF::SamplerCache::getBoundTexture(int const unit) const
{
	return m_units[static_cast<size_t>(unit)].m_boundTexture;
}

float OpenGl_FF::SamplerCache::getTextureScaleU(int const unit) const
{
	return m_units[static_cast<size_t>(unit)].m_textureScaleU;
}

float OpenGl_FF::SamplerCache::getTextureScaleV(int const unit) const
{
	return m_units[static_cast<size_t>(unit)].m_textureScaleV;
}

// ======================================================================

OpenGl_FF::SamplerState::SamplerState() :
	m_wrapS(0),
	m_wrapT(0),
	m_magnificationFilter(0),
	m_minificationFilter(0)
{
}

GLint OpenGl_FF::SamplerState::getMinificationFilter(int const minificationFilter, int mipmapFilter, char const * const fileName)
{
	// The table has no row for it; the value comes from a shader file.
	if (mipmapFilter == TextureSamplerConstant::TF_anisotropic)
	{
		OpenGl_FF::warnOnce(std::string("OpenGl_FF: ") + fileName + ": the mipmap filter \"anisotropic\" is drawn as \"linear\"");
		mipmapFilter = TextureSamplerConstant::TF_linear;
	}
	// Example: minification filter 2 with mipmap filter linear reads row 2, column 2, which is
	// GL_LINEAR_MIPMAP_LINEAR; TF_none and any other value use row 0, which has no mipmap levels.
	int const row = mipmapFilter == TextureSamplerConstant::TF_linear ? 2 : mipmapFilter == TextureSamplerConstant::TF_point ? 1 : 0;
	return lookUp(cms_minificationFilters[row], minificationFilter);
}

void OpenGl_FF::SamplerState::apply(TextureSamplerConstant const & sampler, GLenum const target, bool const hasMipmaps)
{
	// Each parameter is compared with the value last sent for this texture object, so the texture
	// must be bound on the active unit before apply. The cache starts at 0, so a lookup that gives
	// 0 is not sent.
	GLint const wrapS = lookUp(cms_addresses, sampler.uAddress);
	if (wrapS != m_wrapS)
	{
		m_wrapS = wrapS;
		OPENGL_FF_CALL(glTexParameteri, target, GL_TEXTURE_WRAP_S, wrapS);
	}
	GLint const wrapT = lookUp(cms_addresses, sampler.vAddress);
	if (wrapT != m_wrapT)
	{
		m_wrapT = wrapT;
		OPENGL_FF_CALL(glTexParameteri, target, GL_TEXTURE_WRAP_T, wrapT);
	}
	GLint const magnificationFilter = lookUp(cms_magnificationFilters, sampler.magnificationFilter);
	if (magnificationFilter != m_magnificationFilter)
	{
		m_magnificationFilter = magnificationFilter;
		OPENGL_FF_CALL(glTexParameteri, target, GL_TEXTURE_MAG_FILTER, magnificationFilter);
	}
	// Without mipmaps the mipmap filter is forced to TF_none, so the minification filter never
	// asks for levels the texture lacks, which would leave the texture incomplete in GL.
	int const mipmapFilter = hasMipmaps ? sampler.mipmapFilter : static_cast<int>(TextureSamplerConstant::TF_none);
	// The pixel shader name is fetched only for anisotropic filtering, the one case that warns;
	// otherwise an empty name is passed, and "(none)" is used when no renderer exists.
	GLint const minificationFilter = hasMipmaps && mipmapFilter == TextureSamplerConstant::TF_anisotropic
		? getMinificationFilter(sampler.minificationFilter, mipmapFilter, OpenGl_FF::getInstance() ? OpenGl_FF::getInstance()->getCurrentPixelShaderName().c_str() : "(none)")
		: getMinificationFilter(sampler.minificationFilter, mipmapFilter, "");
	if (minificationFilter != m_minificationFilter)
	{
		m_minificationFilter = minificationFilter;
		OPENGL_FF_CALL(glTexParameteri, target, GL_TEXTURE_MIN_FILTER, minificationFilter);
	}
}
