#ifndef INCLUDED_FixedFunctionPixelShader_H
#define INCLUDED_FixedFunctionPixelShader_H

#include "shared/graphics/PixelShader.h"

#include "shared/core/Types.h"

#include <memory>
#include <vector>

class DataFileReadInterface;

// One texture-environment stage of the fixed-function pipeline: how texture unit i combines
// its texture with the result of the stage before. -1 marks a field the file did not give.
struct TextureEnvironmentStage
{
	// Functions: one numbering for the mode and both combine functions.
	enum Function
	{
		F_replace = 0,
		F_modulate = 1,
		F_decal = 2,
		F_blend = 3,
		F_add = 4,
		F_combine = 5,
		F_addSigned = 6,
		F_interpolate = 7,
		F_subtract = 8,
		F_dot3Rgb = 9,
		F_dot3Rgba = 10
	};

	enum Source
	{
		S_texture = 0,
		S_constant = 1,
		S_primaryColor = 2,
		S_previous = 3,
		S_texture0 = 4,
		S_texture1 = 5
	};

	enum Operand
	{
		O_sourceColor = 0,
		O_oneMinusSourceColor = 1,
		O_sourceAlpha = 2,
		O_oneMinusSourceAlpha = 3
	};

	// The renderer's shader-constant colours that constantIndex may name.
	static int const cms_numberOfConstantColors = 5;

	int32 mode = -1;
	int32 rgbCombineMode = -1;
	int32 rgbSource0 = -1;
	int32 rgbOperand0 = -1;
	int32 rgbSource1 = -1;
	int32 rgbOperand1 = -1;
	int32 rgbSource2 = -1;
	int32 rgbOperand2 = -1;
	int32 alphaCombineMode = -1;
	int32 alphaSource0 = -1;
	int32 alphaOperand0 = -1;
	int32 alphaSource1 = -1;
	int32 alphaOperand1 = -1;
	int32 alphaSource2 = -1;
	int32 alphaOperand2 = -1;
	float rgbScale = 1.0f;
	float alphaScale = 1.0f;
	int32 constantIndex = 0;
};

// A pixel shader for the fixed-function pipeline (form "PSFF"): one texture-environment
// stage per texture unit, then the sampler constants.
//
//   FORM "PSFF" > FORM "0001" > CHUNK "TENV" per stage, then FORM "TCON"
//
// A "TENV" chunk holds the mode text; only the mode "combine" is followed by the colour
// combine function, its source and operand pairs (one, two or three as the function takes),
// the alpha combine function and its pairs, float colour scale, float alpha scale and int8
// constant index. Names are matched without regard to case. An unknown or refused name, or
// another version, is fatal, kept on purpose: shader files ship with the program and a
// stage that cannot be read cannot be drawn. A constant index outside the renderer's five
// shader-constant colours is a format error naming the file.
class FixedFunctionPixelShader : public PixelShader
{
public:
	// Binds "PSFF" in PixelShaderList; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PixelShader> create(CrcString const & fileName, DataFileReadInterface & reader);

	FixedFunctionPixelShader(CrcString const & fileName, DataFileReadInterface & reader);
	~FixedFunctionPixelShader() override;

	std::vector<TextureEnvironmentStage> const & getStages() const { return m_stages; }

	void prepare() const override;
	// Reads the file again: the new stages replace the old ones.
	void reload() override;

private:
	static void remove();

	void load(DataFileReadInterface & reader);
	void load0001(DataFileReadInterface & reader);

	std::vector<TextureEnvironmentStage> m_stages;
};

#endif
