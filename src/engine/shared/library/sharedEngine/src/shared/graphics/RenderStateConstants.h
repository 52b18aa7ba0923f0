#ifndef INCLUDED_RenderStateConstants_H
#define INCLUDED_RenderStateConstants_H

#include "shared/core/Types.h"

class DataFileReadInterface;

// The fixed-function raster state of one shader pass: alpha test, depth test and write,
// blending, colour write mask and stencil. A value, copied as a whole. The OpenGL ES back end
// applies the fields that have getters; the stencil fields are carried for other renderers.
//
// Read from a chunk "RCON" of keywords matched without regard to case, in this order: alpha
// test enable (bool), alpha test function (compare), depth test enable, depth write enable,
// depth function, blend enable, blend operation, source blend, destination blend, colour
// write, stencil enable, stencil fail, depth fail and pass (stencil operations), stencil
// function, int32 stencil reference, mask and write mask, two-sided stencil enable, then the
// counter-clockwise fail, depth fail, pass and function. Colour write is "CW_none" for no
// channel, else the set of the lower-case letters r, g, b and a that the text holds.
//
// An unknown keyword is fatal, kept on purpose: shader files ship with the program and a
// pass whose state cannot be read cannot be drawn.
class RenderStateConstants
{
public:
	enum CompareFunction
	{
		CF_never = 0,
		CF_always = 1,
		CF_equal = 2,
		CF_notEqual = 3,
		CF_less = 4,
		CF_lessEqual = 5,
		CF_greater = 6,
		CF_greaterEqual = 7
	};

	enum Blend
	{
		B_zero = 0,
		B_one = 1,
		B_sourceColor = 2,
		B_inverseSourceColor = 3,
		B_sourceAlpha = 4,
		B_inverseSourceAlpha = 5,
		B_destinationColor = 6,
		B_inverseDestinationColor = 7,
		B_destinationAlpha = 8,
		B_inverseDestinationAlpha = 9
	};

	enum BlendOperation
	{
		BO_add = 0,
		BO_subtract = 1,
		BO_reverseSubtract = 2,
		BO_min = 3,
		BO_max = 4
	};

	enum StencilOperation
	{
		SO_keep = 0,
		SO_zero = 1,
		SO_replace = 2,
		SO_incrementSaturate = 3,
		SO_decrementSaturate = 4,
		SO_invert = 5,
		SO_increment = 6,
		SO_decrement = 7
	};

	// Bits of the colour write mask.
	enum ColorWrite
	{
		CW_red = 1,
		CW_green = 2,
		CW_blue = 4,
		CW_alpha = 8
	};

	// Depth test and write on with CF_lessEqual, no alpha test, blending or stencil, every
	// colour channel written.
	RenderStateConstants();
	// Enters the chunk "RCON" at the reader, reads it and exits it.
	explicit RenderStateConstants(DataFileReadInterface & reader);
	virtual ~RenderStateConstants();
	RenderStateConstants(RenderStateConstants const &) = default;
	RenderStateConstants & operator=(RenderStateConstants const &) = default;

	bool getAlphaTestEnable() const { return m_alphaTestEnable; }
	CompareFunction getAlphaTestFunction() const { return m_alphaTestFunction; }
	bool getDepthTestEnable() const { return m_depthTestEnable; }
	bool getDepthWriteEnable() const { return m_depthWriteEnable; }
	CompareFunction getDepthTestFunction() const { return m_depthTestFunction; }
	bool getBlendEnable() const { return m_blendEnable; }
	Blend getSourceBlend() const { return m_sourceBlend; }
	Blend getDestinationBlend() const { return m_destinationBlend; }
	int32 getColorWriteMask() const { return m_colorWriteMask; }

	// Any field, read or carried, makes two constants differ.
	bool operator==(RenderStateConstants const & other) const;
	bool operator!=(RenderStateConstants const & other) const;

private:
	bool m_alphaTestEnable;
	CompareFunction m_alphaTestFunction;
	bool m_depthTestEnable;
	bool m_depthWriteEnable;
	CompareFunction m_depthTestFunction;
	bool m_blendEnable;
	BlendOperation m_blendOperation;
	Blend m_sourceBlend;
	Blend m_destinationBlend;
	int32 m_colorWriteMask;
	bool m_stencilEnable;
	StencilOperation m_stencilFailOperation;
	StencilOperation m_stencilDepthFailOperation;
	StencilOperation m_stencilPassOperation;
	CompareFunction m_stencilFunction;
	int32 m_stencilReference;
	int32 m_stencilMask;
	int32 m_stencilWriteMask;
	bool m_twoSidedStencilEnable;
	StencilOperation m_counterClockwiseStencilFailOperation;
	StencilOperation m_counterClockwiseStencilDepthFailOperation;
	StencilOperation m_counterClockwiseStencilPassOperation;
	CompareFunction m_counterClockwiseStencilFunction;
};

#endif
