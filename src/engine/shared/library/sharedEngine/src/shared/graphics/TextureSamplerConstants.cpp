/*
 * Reads the sampler list of a pixel shader from a "TCON" form, one TextureSamplerConstant per
 * "CONS" chunk, and answers lookups by index or by texture tag. The constructor enters the form
 * and dispatches on the version. load0000 then reads each chunk's fields in file order, turning
 * the address and filter keywords into the enum values of TextureSamplerConstant.
 */
#include "shared/graphics/TextureSamplerConstants.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/graphics/ConstantKeywords.h"

#include <string>

namespace TextureSamplerConstantsNamespace
{
	Tag const cms_samplerFormTag = makeTag("TCON");
	Tag const cms_samplerVersion0000 = makeTag("0000");
	Tag const cms_constantTag = makeTag("CONS");

	// A keyword's index is its enum value: "clamp" is TA_clamp (1) and "anisotropic" is
	// TF_anisotropic (3), so the order here must match the enums.
	char const * const cms_addressKeywords[] = {"wrap", "clamp", "mirror"};
	char const * const cms_filterKeywords[] = {"none", "point", "linear", "anisotropic"};

	int32 readSamplerAddress(DataFileReadInterface & reader, char const * const fieldName)
	{
		std::string text;
		reader.readString(text);
		int const value = ConstantKeywords::find(text, cms_addressKeywords);
		// A negative index means the word is in neither table; fieldName serves only to name the
		// field in the message.
		FATAL(value < 0, ("%s: texture sampler address constant for %s=%s", reader.getFileName().getString(), fieldName, text.c_str()));
		return value;
	}

	int32 readSamplerFilter(DataFileReadInterface & reader, char const * const fieldName)
	{
		std::string text;
		reader.readString(text);
		int const value = ConstantKeywords::find(text, cms_filterKeywords);
		FATAL(value < 0, ("%s: texture sampler filter constant for %s=%s", reader.getFileName().getString(), fieldName, text.c_str()));
		return value;
	}
}

using namespace TextureSamplerConstantsNamespace;

TextureSamplerConstants::TextureSamplerConstants(DataFileReadInterface & reader) :
	m_constants()
{
	reader.enterForm(cms_samplerFormTag);
	if (reader.getCurrentTag() == cms_samplerVersion0000)
		load0000(reader);
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

TextureSamplerConstants::~TextureSamplerConstants() = default;

void TextureSamplerConstants::load0000(DataFileReadInterface & reader)
{
	reader.enterForm(cms_samplerVersion0000);
	// Reads chunks until the version form runs out, so a form with no chunks gives an empty list.
	while (!reader.isAtEndOfForm())
	{
		reader.enterChunk(cms_constantTag);
		TextureSamplerConstant constant;
		std::string tag;
		reader.readString(tag);
		constant.tag = DataFileUtilities::convertStringToTag(tag);
		// The stage is checked as soon as it is read, before any keyword, so a bad stage is
		// reported even when the keywords after it are also wrong.
		constant.stage = reader.readInt32();
		// A negative stage names no texture unit; the renderer would bind out of its range.
		if (constant.stage < 0)
			DataFileError::throwFormatError("%s: texture sampler %s has the negative stage %d, path=[%s]", reader.getFileName().getString(), tag.c_str(), constant.stage, reader.getCurrentPath().c_str());
		// Three address keywords come first and three filter keywords after them, in the fixed
		// order of the file.
		constant.uAddress = readSamplerAddress(reader, "uAddress");
		constant.vAddress = readSamplerAddress(reader, "vAddress");
		constant.wAddress = readSamplerAddress(reader, "wAddress");
		constant.magnificationFilter = readSamplerFilter(reader, "magnificationFilter");
		constant.minificationFilter = readSamplerFilter(reader, "minificationFilter");
		constant.mipmapFilter = readSamplerFilter(reader, "mipmapFilter");
		m_constants.push_back(constant);
		reader.exitChunk();
	}
	reader.exitForm();
}

int TextureSamplerConstants::getNumberOfConstants() const
{
	return static_cast<int>(m_constants.size());
}

TextureSamplerConstant const & TextureSamplerConstants::getConstant(int const index) const
{
	FATAL(index < 0 || index >= getNumberOfConstants(), ("index %d out of range (>= 0, < %d)", index, getNumberOfConstants()));
	return m_constants[static_cast<size_t>(index)];
}

bool TextureSamplerConstants::hasTag(Tag const tag) const
{
	// A linear scan that stops at the first match; two samplers with the same tag are both kept,
	// and the answer is still true.
	for (TextureSamplerConstant const & constant : m_constants)
		if (constant.tag == tag)
			return true;
	return false;
}
