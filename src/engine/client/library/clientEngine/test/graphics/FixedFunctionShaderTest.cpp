/*
 * Tests how fixed-function pixel and vertex shader files are read. Each file is an IFF tree built
 * in memory. The helpers build a "PSFF" form that holds the caller's "TENV" stage chunks and a
 * "MAIN" sampler, turn it into bytes, open a reader over those bytes and create the pixel shader
 * from that reader, so each test states only its stages. The ShaderTest fixture tests go through
 * the shader lists instead: they install, write a file into the kit, fetch it by name and, in one
 * test, reload it. Refused input is checked in two ways: as a fatal whose message must match, or
 * as a FormatErrorException whose text must contain the file name.
 */
#include "ShaderTestKit.h"

#include "shared/graphics/FixedFunctionPixelShader.h"
#include "shared/graphics/FixedFunctionVertexShader.h"
#include "shared/graphics/ShaderStageList.h"

#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/TextureSamplerConstants.h"

#include <string>
#include <utility>
#include <vector>

using namespace ShaderTestKit;

namespace FixedFunctionShaderTestNamespace
{
	// Each pair is a source name and then an operand name, in the order the stage reads them.
	typedef std::vector<std::pair<std::string, std::string>> Pairs;

	// Chunk "TENV" of mode "combine" with the functions, their pairs, the scales and the index.
	DataFileBuilder & addCombine(DataFileBuilder & tree, std::string const & rgbFunction, Pairs const & rgb, std::string const & alphaFunction, Pairs const & alpha, int8 const constantIndex = 2)
	{
		// No count comes before the pairs, so the reader must know from each function name how
		// many pairs to take. Passing the wrong number of pairs shifts every field that follows,
		// including the scales and the index.
		tree.chunk("TENV").str("combine").str(rgbFunction);
		for (auto const & pair : rgb)
			tree.str(pair.first).str(pair.second);
		tree.str(alphaFunction);
		for (auto const & pair : alpha)
			tree.str(pair.first).str(pair.second);
		// The rgb scale 2 and alpha scale 4 come back as rgbScale 2.0 and alphaScale 4.0. The
		// index defaults to 2, which is inside the accepted range of 0 to 4.
		tree.f32(2.0f).f32(4.0f).i8(constantIndex).end();
		return tree;
	}

	// Form "PSFF" with the stages that the function adds and one "MAIN" sampler.
	template <typename AddStages>
	DataFileBuilder makePixelShaderWith(AddStages const & addStages)
	{
		DataFileBuilder tree;
		// The inner form "0001" is the version. A callback that adds nothing leaves a shader with
		// no "TENV" chunks.
		tree.form("PSFF").form("0001");
		addStages(tree);
		// The sampler list follows the stages inside the version form.
		addSamplers(tree, {"MAIN"});
		// Closes "0001" and then "PSFF"; every form and chunk that is opened must be closed before
		// toIff is called.
		tree.end().end();
		return tree;
	}

	std::shared_ptr<PixelShader> readPixelShader(DataFileBuilder const & tree)
	{
		std::string const bytes = tree.toIff();
		// The name given to the reader is the one that error messages start with, as in
		// "pixel/test.psh: texenv ...".
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("pixel/test.psh", bytes.data(), static_cast<int32>(bytes.size()));
		// Creates the shader directly rather than through PixelShaderList, so these plain tests
		// install nothing first.
		return FixedFunctionPixelShader::create(CrcString("pixel/test.psh"), *reader);
	}

	std::vector<TextureEnvironmentStage> readStages(DataFileBuilder const & tree)
	{
		std::shared_ptr<PixelShader> const shader = readPixelShader(tree);
		// The cast assumes create returned a FixedFunctionPixelShader. The stages are returned by
		// value, so they outlive the shader, which is released when this function returns.
		return static_cast<FixedFunctionPixelShader const &>(*shader).getStages();
	}
}

using namespace FixedFunctionShaderTestNamespace;

// Mode names match in any case, and "replace" to "add" give 0 to 4. A stage that is not "combine"
// leaves every combine field at -1, both scales at 1 and the constant index at 0.
TEST(FixedFunctionPixelShader, modesMatchWithoutRegardToCaseAndAStageOtherThanCombineHoldsOnlyItsMode)
{
	struct Case
	{
		char const * text;
		int32 mode;
	} const cases[] = {
		{"replace", 0}, {"MODULATE", 1}, {"Decal", 2}, {"blend", 3}, {"add", 4},
	};
	for (Case const & c : cases)
	{
		std::vector<TextureEnvironmentStage> const stages = readStages(makePixelShaderWith([&c](DataFileBuilder & tree) { tree.chunk("TENV").str(c.text).end(); }));
		ASSERT_EQ(stages.size(), 1u) << c.text;
		TextureEnvironmentStage const & stage = stages[0];
		EXPECT_EQ(stage.mode, c.mode) << c.text;
		for (int32 const field : {stage.rgbCombineMode, stage.rgbSource0, stage.rgbOperand0, stage.rgbSource2, stage.rgbOperand2, stage.alphaCombineMode, stage.alphaSource0, stage.alphaOperand2})
			EXPECT_EQ(field, -1) << c.text;
		EXPECT_EQ(stage.rgbScale, 1.0f);
		EXPECT_EQ(stage.alphaScale, 1.0f);
		EXPECT_EQ(stage.constantIndex, 0);
	}
}

TEST(FixedFunctionPixelShader, aCombineStageReadsAsManyPairsAsItsFunctionTakes)
{
	std::vector<TextureEnvironmentStage> const stages = readStages(makePixelShaderWith([](DataFileBuilder & tree) {
		// "replace" takes one rgb pair and "INTERPOLATE" takes three alpha pairs. In the second
		// stage, "dot3_rgba" and "subtract" take two pairs each.
		addCombine(tree, "replace", {{"texture0", "src_color"}}, "INTERPOLATE", {{"texture1", "src_alpha"}, {"constant", "one_minus_src_alpha"}, {"previous", "src_alpha"}});
		addCombine(tree, "dot3_rgba", {{"primary_color", "one_minus_src_color"}, {"texture", "src_alpha"}}, "subtract", {{"texture", "src_alpha"}, {"texture0", "src_alpha"}}, 4);
	}));
	ASSERT_EQ(stages.size(), 2u);

	TextureEnvironmentStage const & first = stages[0];
	EXPECT_EQ(first.mode, TextureEnvironmentStage::F_combine);
	EXPECT_EQ(first.rgbCombineMode, TextureEnvironmentStage::F_replace);
	// "texture0" and "texture1" are accepted on the first stage too.
	EXPECT_EQ(first.rgbSource0, TextureEnvironmentStage::S_texture0);
	EXPECT_EQ(first.rgbOperand0, TextureEnvironmentStage::O_sourceColor);
	// Slots that the function does not read keep -1. "replace" reads only slot 0, so slots 1 and 2
	// stay empty.
	EXPECT_EQ(first.rgbSource1, -1);
	EXPECT_EQ(first.rgbOperand1, -1);
	EXPECT_EQ(first.rgbSource2, -1);
	EXPECT_EQ(first.alphaCombineMode, TextureEnvironmentStage::F_interpolate);
	EXPECT_EQ(first.alphaSource0, TextureEnvironmentStage::S_texture1);
	EXPECT_EQ(first.alphaOperand0, TextureEnvironmentStage::O_sourceAlpha);
	EXPECT_EQ(first.alphaSource1, TextureEnvironmentStage::S_constant);
	EXPECT_EQ(first.alphaOperand1, TextureEnvironmentStage::O_oneMinusSourceAlpha);
	EXPECT_EQ(first.alphaSource2, TextureEnvironmentStage::S_previous);
	EXPECT_EQ(first.rgbScale, 2.0f);
	EXPECT_EQ(first.alphaScale, 4.0f);
	EXPECT_EQ(first.constantIndex, 2);

	TextureEnvironmentStage const & second = stages[1];
	EXPECT_EQ(second.rgbCombineMode, TextureEnvironmentStage::F_dot3Rgba);
	// The plain "texture" source gives S_texture, which is a different value from S_texture0.
	EXPECT_EQ(second.rgbSource1, TextureEnvironmentStage::S_texture);
	EXPECT_EQ(second.rgbOperand1, TextureEnvironmentStage::O_sourceAlpha);
	EXPECT_EQ(second.rgbSource2, -1);
	EXPECT_EQ(second.alphaCombineMode, TextureEnvironmentStage::F_subtract);
	EXPECT_EQ(second.alphaSource1, TextureEnvironmentStage::S_texture0);
	EXPECT_EQ(second.constantIndex, 4);
}

// Each message names the file, the field and the refused text. "dot3_rgb" is accepted only as an
// rgb function, "combine" is a mode and not a function, "one_minus_src_color" is a colour operand,
// "texture2" is no known source, and "interpolate" is a combine function and not a stage mode.
TEST(FixedFunctionPixelShader, namesRefusedInTheirFieldAreFatal)
{
	ScopedThrowingErrorHandler errors;
	struct Case
	{
		char const * name;
		DataFileBuilder tree;
		char const * message;
	} const cases[] = {
		{"dot3_rgb as alpha function", makePixelShaderWith([](DataFileBuilder & tree) { addCombine(tree, "modulate", {{"texture", "src_color"}, {"previous", "src_color"}}, "dot3_rgb", {{"texture", "src_alpha"}, {"previous", "src_alpha"}}); }),
			"pixel/test.psh: texenv combine alpha mode constant for alphaCombineMode=dot3_rgb"},
		{"combine as combine function", makePixelShaderWith([](DataFileBuilder & tree) { addCombine(tree, "combine", {}, "replace", {{"texture", "src_alpha"}}); }),
			"pixel/test.psh: texenv combine rgb mode constant for rgbCombineMode=combine"},
		{"one_minus_src_color as alpha operand", makePixelShaderWith([](DataFileBuilder & tree) { addCombine(tree, "replace", {{"texture", "src_color"}}, "replace", {{"texture", "one_minus_src_color"}}); }),
			"pixel/test.psh: texenv combine source mode constant for alphaOperand0=one_minus_src_color"},
		{"an unknown source", makePixelShaderWith([](DataFileBuilder & tree) { addCombine(tree, "add", {{"texture", "src_color"}, {"texture2", "src_color"}}, "replace", {{"texture", "src_alpha"}}); }),
			"pixel/test.psh: texenv combine source mode constant for rgbSource1=texture2"},
		{"interpolate as mode", makePixelShaderWith([](DataFileBuilder & tree) { tree.chunk("TENV").str("interpolate").end(); }),
			"pixel/test.psh: texenv mode constant for mode=interpolate"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		// The scoped throwing handler turns each fatal into something EXPECT_FATAL can catch, so
		// every case runs even after an earlier one has failed.
		EXPECT_FATAL(readPixelShader(c.tree), c.message);
	}
}

TEST(FixedFunctionPixelShader, aConstantIndexOutsideTheFiveConstantColoursIsAFormatErrorNamingTheFile)
{
	// -1 and -128 are below the range and 5 is one past it; the accepted indices are 0 to 4.
	for (int8 const index : {int8(-1), int8(5), int8(-128)})
	{
		DataFileBuilder const tree = makePixelShaderWith([index](DataFileBuilder & builder) { addCombine(builder, "replace", {{"texture", "src_color"}}, "replace", {{"texture", "src_alpha"}}, index); });
		try
		{
			readPixelShader(tree);
			// This line runs only if no exception was thrown, that is, if the index was taken.
			ADD_FAILURE() << "index " << int(index) << " was accepted";
		}
		catch (FormatErrorException const & exception)
		{
			// std::to_string promotes the int8 to int, so the expected text reads "-1", "5" or
			// "-128" and not a character. The text is searched for rather than compared whole, so
			// a prefix may come before it.
			EXPECT_NE(std::string(exception.what()).find("pixel/test.psh: texenv constant index " + std::to_string(index) + " outside 0 to 4"), std::string::npos) << exception.what();
		}
	}
}

TEST(FixedFunctionPixelShader, withoutStagesTheSamplersAreStillRead)
{
	// With no "TENV" chunk the stage list is empty, yet the sampler list after it is still read.
	std::shared_ptr<PixelShader> const shader = readPixelShader(makePixelShaderWith([](DataFileBuilder &) {}));
	EXPECT_TRUE(static_cast<FixedFunctionPixelShader const &>(*shader).getStages().empty());
	ASSERT_TRUE(shader->getTextureSamplerConstants());
	ASSERT_EQ(shader->getTextureSamplerConstants()->getNumberOfConstants(), 1);
	EXPECT_EQ(shader->getTextureSamplerConstants()->getConstant(0).tag, makeTag("MAIN"));
}

TEST_F(ShaderTest, aReloadedPixelShaderHoldsExactlyTheNewStages)
{
	install();
	// The kit shader with three samplers has three stages. The check on the reload shows that
	// reloading replaces them and does not append to them.
	write("pixel/three.psh", makePixelShader({"MAIN", "DETL", "MASK"}));
	std::shared_ptr<PixelShader const> const shader = PixelShaderList::fetch(CrcString("pixel/three.psh"));
	ASSERT_EQ(static_cast<FixedFunctionPixelShader const &>(*shader).getStages().size(), 3u);

	write("pixel/three.psh", makePixelShader({"DETL"}));
	// The list hands out const shaders, so the const is cast away in order to call reload on the
	// shared instance that was fetched earlier.
	std::const_pointer_cast<PixelShader>(shader)->reload();
	EXPECT_EQ(static_cast<FixedFunctionPixelShader const &>(*shader).getStages().size(), 1u);
	ASSERT_EQ(shader->getTextureSamplerConstants()->getNumberOfConstants(), 1);
	EXPECT_EQ(shader->getTextureSamplerConstants()->getConstant(0).tag, makeTag("DETL"));
}

TEST_F(ShaderTest, aVertexShaderReadsItsThreeSwitchesAndAnotherVersionIsFatal)
{
	install();
	// The first switch sets screen space and the third sets black fog, and any nonzero value
	// counts, as 7 shows. The camera file's 1 in the second switch turns neither of them on.
	write("vertex/screen.vsh", makeVertexShader(1, 0, 7));
	write("vertex/camera.vsh", makeVertexShader(0, 1, 0));
	auto const screen = std::static_pointer_cast<FixedFunctionVertexShader const>(VertexShaderList::fetch(CrcString("vertex/screen.vsh")));
	auto const camera = std::static_pointer_cast<FixedFunctionVertexShader const>(VertexShaderList::fetch(CrcString("vertex/camera.vsh")));
	EXPECT_TRUE(screen->isScreenSpace());
	EXPECT_TRUE(screen->isBlackFog());
	EXPECT_FALSE(camera->isScreenSpace());
	EXPECT_FALSE(camera->isBlackFog());

	DataFileBuilder future;
	// Same data layout under version "0002". The version tag alone is enough to refuse it.
	future.form("VSFF").form("0002").chunk("DATA").i8(1).i8(0).i8(0).end().end().end();
	write("vertex/future.vsh", future);
	EXPECT_FATAL(VertexShaderList::fetch(CrcString("vertex/future.vsh")), "unknown version tag 0002");
}

TEST_F(ShaderTest, withoutTheFixedFunctionKindsTheirFilesAreFatalAndAMissingShaderFileToo)
{
	// Only the engine and the lists are installed; the set-up that binds "PSFF" and "VSFF" to
	// their create functions is not run. So a "PSFF" file has no binding, and a missing vertex
	// file finds no default resource name to fall back to.
	kit.installEngine();
	PixelShaderList::install();
	VertexShaderList::install();
	write("pixel/main.psh", makePixelShader({"MAIN"}));
	EXPECT_FATAL(PixelShaderList::fetch(CrcString("pixel/main.psh")), "PixelShaderList: found file pixel/main.psh with unknown tag binding PSFF");
	EXPECT_FATAL(VertexShaderList::fetch(CrcString("vertex/missing.vsh")), "the default file resource name is not specified");
}

TEST(ShaderStageList, everyOperationBeforeInstallIsFatal)
{
	// Neither list is installed, so a fetch and a binding both fail before any file is looked at.
	ScopedThrowingErrorHandler errors;
	EXPECT_FATAL(PixelShaderList::fetch(CrcString("pixel/main.psh")), "not installed");
	EXPECT_FATAL(VertexShaderList::assignBinding(makeTag("VSFF"), &FixedFunctionVertexShader::create), "not installed");
}
