/*
 * Turns a fixed-function pixel shader file into one TextureEnvironmentStage per "TENV" chunk plus
 * a set of texture sampler constants, and lets PixelShaderList build it for the "PSFF" form.
 * install binds create to that tag; create runs the constructor, which calls load, and load hands
 * the "0001" version to load0001. The namespace helpers turn names stored in the file into numbers
 * by their position in tables kept in the same order as the enums of TextureEnvironmentStage, so a
 * table index is the value stored in the stage. reload reads the same file again in place of the
 * old stages.
 */
#include "shared/graphics/FixedFunctionPixelShader.h"

#include "shared/graphics/ShaderStageList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/graphics/TextureSamplerConstants.h"

#include <string>

namespace FixedFunctionPixelShaderNamespace
{
	Tag const cms_pixelShaderFormTag = makeTag("PSFF");
	Tag const cms_pixelShaderVersion0001 = makeTag("0001");
	Tag const cms_pixelShaderStageTag = makeTag("TENV");

	// Where a function name may stand and how many source/operand pairs it takes there; 0 is
	// refused.
	struct TextureEnvironmentFunctionName
	{
		char const * name;
		// True where the name may be a stage's mode; "add_signed" and every entry after it may
		// only be a combine function.
		bool allowedAsMode;
		// Also sets how many of the three rgb pairs readTextureEnvironmentCombine fills, for
		// example 3 for "interpolate" and 1 for "replace"; unread pairs keep their -1.
		int rgbArguments;
		// The dot3 names take none here, so neither may be an alpha combine function, though both
		// may be a colour one.
		int alphaArguments;
	};

	// Indexed by TextureEnvironmentStage::Function.
	TextureEnvironmentFunctionName const cms_textureEnvironmentFunctions[] = {
		{"replace", true, 1, 1},
		{"modulate", true, 2, 2},
		{"decal", true, 0, 0},
		{"blend", true, 0, 0},
		{"add", true, 2, 2},
		{"combine", true, 0, 0},
		{"add_signed", false, 2, 2},
		{"interpolate", false, 3, 3},
		{"subtract", false, 2, 2},
		{"dot3_rgb", false, 2, 0},
		{"dot3_rgba", false, 2, 0},
	};

	// Indexed by TextureEnvironmentStage::Source.
	char const * const cms_textureEnvironmentSources[] = {"texture", "constant", "primary_color", "previous", "texture0", "texture1"};
	// Indexed by TextureEnvironmentStage::Operand; alpha takes the last two only.
	char const * const cms_textureEnvironmentOperands[] = {"src_color", "one_minus_src_color", "src_alpha", "one_minus_src_alpha"};

	// Chooses which permission in the function table readTextureEnvironmentFunction checks and
	// which fatal message it gives.
	enum class TextureEnvironmentFunctionUse
	{
		mode,
		rgbCombine,
		alphaCombine
	};

	// Linear case-blind search starting at index first; returns -1 when no name from there on
	// matches, so a name before first is refused like an unknown one.
	template <size_t N>
	int findTextureEnvironmentName(char const * const (&names)[N], std::string const & text, int const first = 0)
	{
		for (size_t i = static_cast<size_t>(first); i < N; ++i)
			if (StringUtilities::compareNoCase(names[i], text.c_str()) == 0)
				return static_cast<int>(i);
		return -1;
	}

	// The function's value; fatal for a name unknown or refused in this use.
	int32 readTextureEnvironmentFunction(DataFileReadInterface & reader, TextureEnvironmentFunctionUse const use)
	{
		std::string text;
		reader.readString(text);
		for (size_t i = 0; i < sizeof(cms_textureEnvironmentFunctions) / sizeof(cms_textureEnvironmentFunctions[0]); ++i)
		{
			TextureEnvironmentFunctionName const & function = cms_textureEnvironmentFunctions[i];
			if (StringUtilities::compareNoCase(function.name, text.c_str()) != 0)
				continue;
			// The conditional binds looser than the comparison: a mode checks allowedAsMode, a
			// combine use checks its own argument count above 0. Example: "Modulate" as rgbCombine
			// matches index 1 with rgbArguments 2, so 1 is returned; "combine" as rgbCombine has 0
			// and is refused.
			bool const allowed = use == TextureEnvironmentFunctionUse::mode ? function.allowedAsMode : (use == TextureEnvironmentFunctionUse::rgbCombine ? function.rgbArguments : function.alphaArguments) > 0;
			if (allowed)
				return static_cast<int32>(i);
			// Names in the table differ, so a refused match cannot be followed by a permitted one;
			// the search ends and the fatal report below names the field.
			break;
		}
		if (use == TextureEnvironmentFunctionUse::mode)
			FATAL(true, ("%s: texenv mode constant for %s=%s", reader.getFileName().getString(), "mode", text.c_str()));
		if (use == TextureEnvironmentFunctionUse::rgbCombine)
			FATAL(true, ("%s: texenv combine rgb mode constant for %s=%s", reader.getFileName().getString(), "rgbCombineMode", text.c_str()));
		FATAL(true, ("%s: texenv combine alpha mode constant for %s=%s", reader.getFileName().getString(), "alphaCombineMode", text.c_str()));
		return -1;
	}

	// One source/operand pair of argument i; fatal for a name the tables do not hold.
	void readTextureEnvironmentArgument(DataFileReadInterface & reader, char const * const prefix, int const argument, bool const alpha, int32 & source, int32 & operand)
	{
		std::string const index = std::to_string(argument);
		std::string text;
		reader.readString(text);
		// Sources have no restriction by channel, so the whole table is searched for both rgb and
		// alpha.
		source = findTextureEnvironmentName(cms_textureEnvironmentSources, text);
		FATAL(source < 0, ("%s: texenv combine source mode constant for %s=%s", reader.getFileName().getString(), (std::string(prefix) + "Source" + index).c_str(), text.c_str()));
		reader.readString(text);
		// Alpha starts the search at O_sourceAlpha, so "src_color" for alpha is not found and
		// gives -1, while "one_minus_src_alpha" gives 3 in either channel.
		operand = findTextureEnvironmentName(cms_textureEnvironmentOperands, text, alpha ? TextureEnvironmentStage::O_sourceAlpha : 0);
		FATAL(operand < 0, ("%s: texenv combine source mode constant for %s=%s", reader.getFileName().getString(), (std::string(prefix) + "Operand" + index).c_str(), text.c_str()));
	}

	void readTextureEnvironmentCombine(DataFileReadInterface & reader, TextureEnvironmentStage & stage)
	{
		stage.rgbCombineMode = readTextureEnvironmentFunction(reader, TextureEnvironmentFunctionUse::rgbCombine);
		// Pointer table so that argument i lands in source i and operand i; the loop count comes
		// from the function just read and never exceeds 3.
		int32 * const rgb[3][2] = {{&stage.rgbSource0, &stage.rgbOperand0}, {&stage.rgbSource1, &stage.rgbOperand1}, {&stage.rgbSource2, &stage.rgbOperand2}};
		for (int i = 0; i < cms_textureEnvironmentFunctions[stage.rgbCombineMode].rgbArguments; ++i)
			readTextureEnvironmentArgument(reader, "rgb", i, false, *rgb[i][0], *rgb[i][1]);

		// Read only after every rgb pair, in the order the file stores them.
		stage.alphaCombineMode = readTextureEnvironmentFunction(reader, TextureEnvironmentFunctionUse::alphaCombine);
		int32 * const alpha[3][2] = {{&stage.alphaSource0, &stage.alphaOperand0}, {&stage.alphaSource1, &stage.alphaOperand1}, {&stage.alphaSource2, &stage.alphaOperand2}};
		for (int i = 0; i < cms_textureEnvironmentFunctions[stage.alphaCombineMode].alphaArguments; ++i)
			readTextureEnvironmentArgument(reader, "alpha", i, true, *alpha[i][0], *alpha[i][1]);

		// The two scales and the constant index come after both functions and all their pairs;
		// reading them earlier would take pair text as numbers.
		stage.rgbScale = reader.readFloat();
		stage.alphaScale = reader.readFloat();
		// It indexes the renderer's constant colours: one beyond them would be read past them.
		stage.constantIndex = reader.readInt8();
		// With cms_numberOfConstantColors at 5, indices 0 to 4 pass; 5 or -1 throws a format error
		// that names the file and the reader's path.
		if (stage.constantIndex < 0 || stage.constantIndex >= TextureEnvironmentStage::cms_numberOfConstantColors)
			DataFileError::throwFormatError("%s: texenv constant index %d outside 0 to %d, path=[%s]", reader.getFileName().getString(), static_cast<int>(stage.constantIndex), TextureEnvironmentStage::cms_numberOfConstantColors - 1, reader.getCurrentPath().c_str());
	}
}

using namespace FixedFunctionPixelShaderNamespace;

void FixedFunctionPixelShader::install()
{
	// The tag's factory is create; from here on PixelShaderList can build this shader from a
	// "PSFF" file.
	PixelShaderList::assignBinding(cms_pixelShaderFormTag, &FixedFunctionPixelShader::create);
	ExitChain::add(&FixedFunctionPixelShader::remove, "FixedFunctionPixelShader");
}

void FixedFunctionPixelShader::remove()
{
	// Unbinds only while PixelShaderList is still installed, since the exit chain may run this
	// after the list is gone.
	if (PixelShaderList::isInstalled())
		PixelShaderList::removeBinding(cms_pixelShaderFormTag);
}

std::shared_ptr<PixelShader> FixedFunctionPixelShader::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<FixedFunctionPixelShader>(fileName, reader);
}

FixedFunctionPixelShader::FixedFunctionPixelShader(CrcString const & fileName, DataFileReadInterface & reader) :
	PixelShader(fileName),
	m_stages()
{
	load(reader);
}

FixedFunctionPixelShader::~FixedFunctionPixelShader() = default;

void FixedFunctionPixelShader::prepare() const
{
}

void FixedFunctionPixelShader::reload()
{
	// When the file cannot be opened the old stages are kept untouched.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	if (!reader)
		return;
	// load0001 appends stages, so without clearing them first a reload would double every stage.
	m_stages.clear();
	load(*reader);
}

void FixedFunctionPixelShader::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_pixelShaderFormTag);
	// The tag of the next block inside "PSFF" names the version; only "0001" is read.
	if (reader.getCurrentTag() == cms_pixelShaderVersion0001)
		load0001(reader);
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

void FixedFunctionPixelShader::load0001(DataFileReadInterface & reader)
{
	reader.enterForm(cms_pixelShaderVersion0001);
	// Each loop turn reads one stage; the loop ends at the first block that is not a "TENV" chunk,
	// so stage order is file order.
	while (reader.enterChunk(cms_pixelShaderStageTag, true))
	{
		// A new stage starts with -1 fields, scales 1 and constant index 0, which non-combine
		// modes keep.
		m_stages.emplace_back();
		TextureEnvironmentStage & stage = m_stages.back();
		stage.mode = readTextureEnvironmentFunction(reader, TextureEnvironmentFunctionUse::mode);
		// Only "combine" is followed by functions, pairs, scales and index; any other mode's chunk
		// holds just the mode text.
		if (stage.mode == TextureEnvironmentStage::F_combine)
			readTextureEnvironmentCombine(reader, stage);
		reader.exitChunk();
	}
	// Read after the last stage chunk from what follows in the version form; a reload replaces it
	// with a new one.
	m_textureSamplerConstants = std::make_shared<TextureSamplerConstants>(reader);
	reader.exitForm();
}
