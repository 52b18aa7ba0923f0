/*
 * Builds a pass's raster state from keywords in a chunk "RCON". Each enumeration has a keyword
 * table whose order is its enum's values. The small readers turn the next string into that index,
 * and any unmatched keyword is fatal. The reading constructor starts from the defaults and then
 * overwrites every field in file order. Equality compares all twenty-three fields as one tuple.
 */
#include "shared/graphics/RenderStateConstants.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/graphics/ConstantKeywords.h"

#include <string>
#include <tuple>

namespace RenderStateConstantsNamespace
{
	Tag const cms_renderStateChunkTag = makeTag("RCON");

	// The position of each keyword is its enum value ("false" 0, "true" 1; "CF_never" 0 up to
	// "CF_greaterEqual" 7). Reordering a table, or an enum in the header, silently changes what
	// files mean.
	char const * const cms_boolKeywords[] = {"false", "true"};
	char const * const cms_compareKeywords[] = {"CF_never", "CF_always", "CF_equal", "CF_notEqual", "CF_less", "CF_lessEqual", "CF_greater", "CF_greaterEqual"};
	char const * const cms_blendKeywords[] = {"B_zero", "B_one", "B_sourceColor", "B_inverseSourceColor", "B_sourceAlpha", "B_inverseSourceAlpha", "B_destinationColor", "B_inverseDestinationColor", "B_destinationAlpha", "B_inverseDestinationAlpha"};
	char const * const cms_blendOperationKeywords[] = {"BO_add", "BO_subtract", "BO_reverseSubtract", "BO_min", "BO_max"};
	char const * const cms_stencilOperationKeywords[] = {"SO_keep", "SO_zero", "SO_replace", "SO_incrementSaturate", "SO_decrementSaturate", "SO_invert", "SO_increment", "SO_decrement"};

	// The value of the next keyword of one enumeration; the message names what was expected.
	template <int Count>
	int readRenderStateKeyword(DataFileReadInterface & reader, char const * const (&keywords)[Count], char const * const what)
	{
		std::string text;
		reader.readString(text);
		// The index of the matching keyword, and negative when none matches. The index is returned
		// unchanged as the enum value, so nothing after the FATAL sees a negative.
		int const value = ConstantKeywords::find(text, keywords);
		FATAL(value < 0, ("%s: unknown render state %s %s", reader.getFileName().getString(), what, text.c_str()));
		return value;
	}

	bool readRenderStateBool(DataFileReadInterface & reader)
	{
		// Only "true", at index 1, gives true.
		return readRenderStateKeyword(reader, cms_boolKeywords, "bool") != 0;
	}

	RenderStateConstants::CompareFunction readRenderStateCompareFunction(DataFileReadInterface & reader)
	{
		return static_cast<RenderStateConstants::CompareFunction>(readRenderStateKeyword(reader, cms_compareKeywords, "compare function"));
	}

	// Blend operations and blend factors share one message.
	RenderStateConstants::Blend readRenderStateBlend(DataFileReadInterface & reader)
	{
		return static_cast<RenderStateConstants::Blend>(readRenderStateKeyword(reader, cms_blendKeywords, "blend"));
	}

	RenderStateConstants::BlendOperation readRenderStateBlendOperation(DataFileReadInterface & reader)
	{
		return static_cast<RenderStateConstants::BlendOperation>(readRenderStateKeyword(reader, cms_blendOperationKeywords, "blend"));
	}

	RenderStateConstants::StencilOperation readRenderStateStencilOperation(DataFileReadInterface & reader)
	{
		return static_cast<RenderStateConstants::StencilOperation>(readRenderStateKeyword(reader, cms_stencilOperationKeywords, "stencil operation"));
	}

	// "CW_none" in any case, else the lower-case channel letters found anywhere in the text.
	int32 readRenderStateColorWrite(DataFileReadInterface & reader)
	{
		std::string text;
		reader.readString(text);
		// A one-entry table reuses the keyword matching for "CW_none", which then finds index 0.
		char const * const none[] = {"CW_none"};
		if (ConstantKeywords::find(text, none) == 0)
			return 0;

		int32 mask = 0;
		// Letters are gathered from the whole text and any other character is skipped. For
		// example, "rgb" gives 1|2|4 = 7, and "CW_rgba" gives 15 because 'C', 'W' and '_' add
		// nothing.
		for (char const character : text)
		{
			switch (character)
			{
			case 'r': mask |= RenderStateConstants::CW_red; break;
			case 'g': mask |= RenderStateConstants::CW_green; break;
			case 'b': mask |= RenderStateConstants::CW_blue; break;
			case 'a': mask |= RenderStateConstants::CW_alpha; break;
			default: break;
			}
		}
		// Text that holds none of r, g, b or a and is not "CW_none" is fatal, for example "CW_x".
		FATAL(mask == 0, ("%s: no color channels written, but CW_none was not specified %s", reader.getFileName().getString(), text.c_str()));
		return mask;
	}
}

using namespace RenderStateConstantsNamespace;

// The stencil masks of -1 have every bit set. The reading constructor delegates here, so its
// fields hold these values until each read replaces them.
RenderStateConstants::RenderStateConstants() :
	m_alphaTestEnable(false),
	m_alphaTestFunction(CF_greater),
	m_depthTestEnable(true),
	m_depthWriteEnable(true),
	m_depthTestFunction(CF_lessEqual),
	m_blendEnable(false),
	m_blendOperation(BO_add),
	m_sourceBlend(B_one),
	m_destinationBlend(B_zero),
	m_colorWriteMask(CW_red | CW_green | CW_blue | CW_alpha),
	m_stencilEnable(false),
	m_stencilFailOperation(SO_keep),
	m_stencilDepthFailOperation(SO_keep),
	m_stencilPassOperation(SO_keep),
	m_stencilFunction(CF_always),
	m_stencilReference(0),
	m_stencilMask(-1),
	m_stencilWriteMask(-1),
	m_twoSidedStencilEnable(false),
	m_counterClockwiseStencilFailOperation(SO_keep),
	m_counterClockwiseStencilDepthFailOperation(SO_keep),
	m_counterClockwiseStencilPassOperation(SO_keep),
	m_counterClockwiseStencilFunction(CF_always)
{
}

// Each field in its own statement: the file's order is the order of the reads.
RenderStateConstants::RenderStateConstants(DataFileReadInterface & reader) :
	RenderStateConstants()
{
	// The reads below follow the file's order one for one. Adding, removing or moving one shifts
	// every later field.
	reader.enterChunk(cms_renderStateChunkTag);
	m_alphaTestEnable = readRenderStateBool(reader);
	m_alphaTestFunction = readRenderStateCompareFunction(reader);
	m_depthTestEnable = readRenderStateBool(reader);
	m_depthWriteEnable = readRenderStateBool(reader);
	m_depthTestFunction = readRenderStateCompareFunction(reader);
	m_blendEnable = readRenderStateBool(reader);
	m_blendOperation = readRenderStateBlendOperation(reader);
	m_sourceBlend = readRenderStateBlend(reader);
	m_destinationBlend = readRenderStateBlend(reader);
	m_colorWriteMask = readRenderStateColorWrite(reader);
	m_stencilEnable = readRenderStateBool(reader);
	m_stencilFailOperation = readRenderStateStencilOperation(reader);
	m_stencilDepthFailOperation = readRenderStateStencilOperation(reader);
	m_stencilPassOperation = readRenderStateStencilOperation(reader);
	m_stencilFunction = readRenderStateCompareFunction(reader);
	// These three are raw int32 values, not keywords.
	m_stencilReference = reader.readInt32();
	m_stencilMask = reader.readInt32();
	m_stencilWriteMask = reader.readInt32();
	m_twoSidedStencilEnable = readRenderStateBool(reader);
	m_counterClockwiseStencilFailOperation = readRenderStateStencilOperation(reader);
	m_counterClockwiseStencilDepthFailOperation = readRenderStateStencilOperation(reader);
	m_counterClockwiseStencilPassOperation = readRenderStateStencilOperation(reader);
	m_counterClockwiseStencilFunction = readRenderStateCompareFunction(reader);
	reader.exitChunk();
}

RenderStateConstants::~RenderStateConstants() = default;

bool RenderStateConstants::operator==(RenderStateConstants const & other) const
{
	auto const fields = [](RenderStateConstants const & c) {
		// std::tie holds references to the fields, and comparing the tuples compares them pair by
		// pair. A field added to the class but not listed here would not affect equality.
		return std::tie(c.m_alphaTestEnable, c.m_alphaTestFunction, c.m_depthTestEnable, c.m_depthWriteEnable, c.m_depthTestFunction,
			c.m_blendEnable, c.m_blendOperation, c.m_sourceBlend, c.m_destinationBlend, c.m_colorWriteMask,
			c.m_stencilEnable, c.m_stencilFailOperation, c.m_stencilDepthFailOperation, c.m_stencilPassOperation, c.m_stencilFunction,
			c.m_stencilReference, c.m_stencilMask, c.m_stencilWriteMask,
			c.m_twoSidedStencilEnable, c.m_counterClockwiseStencilFailOperation, c.m_counterClockwiseStencilDepthFailOperation,
			c.m_counterClockwiseStencilPassOperation, c.m_counterClockwiseStencilFunction);
	};
	return fields(*this) == fields(other);
}

bool RenderStateConstants::operator!=(RenderStateConstants const & other) const
{
	// Defined through operator== so the two can never disagree.
	return !(*this == other);
}
