/*
 * Builds the kit's shader data files in memory: vertex shaders, pixel shaders, render effects,
 * shader templates, and a default geometry, mesh and appearance. Each maker hands
 * StarterDataKit::makeDataFile a lambda that writes nested forms and chunks through a
 * DataFileWriteInterface, and gets back the file as a std::string. Every insertForm or insertChunk
 * must be closed by an exitForm or exitChunk, in reverse order. The files form a chain of paths: a
 * shader template names an effect, an effect names a vertex shader and a pixel shader, the
 * geometry names the default shader, the mesh names the geometry, and the appearance redirects to
 * the mesh. getFiles pairs each path with its maker.
 */
#include "starterDataKit/ShaderKitFiles.h"

#include "starterDataKit/TextureKitFiles.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace ShaderKitFilesNamespace
{
	// ----------------------------------------------------------------------
	// Vertex shaders: screen space in pixels, or the camera's projection.

	std::string makeVertexShader(bool const screenSpace)
	{
		// The "VSFF" "0001" file is one DATA chunk of three int8 values, and only the first
		// depends on the argument.
		return StarterDataKit::makeDataFile([screenSpace](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("VSFF"));
			writer.insertForm(makeTag("0001"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeInt8(screenSpace ? 1 : 0, "screenSpace");
			writer.writeInt8(0, "vertexFlag1");
			writer.writeInt8(0, "blackFog");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeScreenSpaceVertexShader()
	{
		return makeVertexShader(true);
	}

	std::string makeCameraSpaceVertexShader()
	{
		return makeVertexShader(false);
	}

	// ----------------------------------------------------------------------
	// Pixel shaders: no stage (the vertex colour), or one stage over "MAIN" at unit 0.

	enum class Stage
	{
		// The pixel shader writes no "TENV" chunk and declares no sampler, so the drawn colour is
		// the vertex colour alone.
		none,
		modulate,
		// The vertex colour, its alpha times the texture's.
		alphaModulate,
		// The vertex colour times the drawn primitive's colour multiplier (constant 4).
		tinted
	};

	// The filter is written only for modulate and alphaModulate, which sample "MAIN". Callers of
	// the other two stages pass "none", which is never written.
	std::string makePixelShader(Stage const stage, char const * const filter)
	{
		return StarterDataKit::makeDataFile([stage, filter](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("PSFF"));
			writer.insertForm(makeTag("0001"));
			// Any "TENV" chunk is written before the "TCON" form, and at most one stage's chunk is
			// written.
			if (stage == Stage::modulate)
			{
				writer.insertChunk(makeTag("TENV"));
				writer.writeString("modulate", "mode");
				writer.exitChunk();
			}
			else if (stage == Stage::alphaModulate)
			{
				writer.insertChunk(makeTag("TENV"));
				// The RGB channels replace to the primary (vertex) colour, so the texture's colour
				// channels are ignored and only its alpha reaches the output.
				writer.writeString("combine", "mode");
				writer.writeString("replace", "rgbCombineMode");
				writer.writeString("primary_color", "rgbSource0");
				writer.writeString("src_color", "rgbOperand0");
				writer.writeString("modulate", "alphaCombineMode");
				writer.writeString("texture", "alphaSource0");
				writer.writeString("src_alpha", "alphaOperand0");
				writer.writeString("primary_color", "alphaSource1");
				writer.writeString("src_alpha", "alphaOperand1");
				writer.writeFloat(1.0f, "rgbScale");
				writer.writeFloat(1.0f, "alphaScale");
				// No source in this stage reads the constant, so index 0 has no effect on the
				// result.
				writer.writeInt8(0, "constantIndex");
				writer.exitChunk();
			}
			else if (stage == Stage::tinted)
			{
				writer.insertChunk(makeTag("TENV"));
				writer.writeString("combine", "mode");
				writer.writeString("modulate", "rgbCombineMode");
				writer.writeString("primary_color", "rgbSource0");
				writer.writeString("src_color", "rgbOperand0");
				// The second RGB source is constant 4. With "modulate" the output is vertex RGB
				// times that constant, while alpha passes through from the vertex.
				writer.writeString("constant", "rgbSource1");
				writer.writeString("src_color", "rgbOperand1");
				writer.writeString("replace", "alphaCombineMode");
				writer.writeString("primary_color", "alphaSource0");
				writer.writeString("src_alpha", "alphaOperand0");
				writer.writeFloat(1.0f, "rgbScale");
				writer.writeFloat(1.0f, "alphaScale");
				writer.writeInt8(4, "constantIndex");
				writer.exitChunk();
			}
			// The "TCON" / "0000" forms are written for every stage. For none and tinted they stay
			// empty.
			writer.insertForm(makeTag("TCON"));
			writer.insertForm(makeTag("0000"));
			// Only the stages that sample a texture declare "MAIN" at stage 0, clamped on all
			// three axes and without mipmap filtering.
			if (stage == Stage::modulate || stage == Stage::alphaModulate)
			{
				writer.insertChunk(makeTag("CONS"));
				writer.writeString("MAIN", "tag");
				writer.writeInt32(0, "stage");
				writer.writeString("clamp", "uAddress");
				writer.writeString("clamp", "vAddress");
				writer.writeString("clamp", "wAddress");
				writer.writeString(filter, "magnificationFilter");
				writer.writeString(filter, "minificationFilter");
				writer.writeString("none", "mipmapFilter");
				writer.exitChunk();
			}
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeColorPixelShader()
	{
		return makePixelShader(Stage::none, "none");
	}

	std::string makeTextureLinearPixelShader()
	{
		return makePixelShader(Stage::modulate, "linear");
	}

	std::string makeTexturePointPixelShader()
	{
		return makePixelShader(Stage::modulate, "point");
	}

	std::string makeFontPixelShader()
	{
		return makePixelShader(Stage::alphaModulate, "linear");
	}

	std::string makeTintedColorPixelShader()
	{
		return makePixelShader(Stage::tinted, "none");
	}

	// ----------------------------------------------------------------------
	// Effects: one implementation for any renderer with one pass.

	char const * const cms_screenSpaceVertexShader = "vertexshader/screen_space.vsh";
	// These paths are written into the effects below and also registered in getFiles, so renaming
	// one here moves both the file and the references to it.
	char const * const cms_cameraSpaceVertexShader = "vertexshader/camera_space.vsh";
	char const * const cms_colorPixelShader = "pixelshader/color.psh";
	char const * const cms_textureLinearPixelShader = "pixelshader/texture_linear.psh";
	char const * const cms_texturePointPixelShader = "pixelshader/texture_point.psh";
	char const * const cms_fontPixelShader = "pixelshader/font.psh";
	char const * const cms_tintedColorPixelShader = "pixelshader/tinted_color.psh";

	// The makers below build Pass by aggregate initialization in field order: depthTest,
	// depthWrite, blend, vertexShader, pixelShader, then multiply. A sixth value sets multiply,
	// and it stays false when omitted.
	struct Pass
	{
		bool depthTest;
		bool depthWrite;
		bool blend;
		char const * vertexShader;
		char const * pixelShader;
		// The colour multiplies what is drawn already (blending on, whatever blend says).
		bool multiply = false;
	};

	// Every effect gets the same "EFFE" "0004" header, one "IMPL" with shader capability 0.0, and
	// one "PASS". Only the pass's depth, blend and shader fields vary.
	std::string makeEffect(Pass const & pass)
	{
		return StarterDataKit::makeDataFile([&pass](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("EFFE"));
			writer.insertForm(makeTag("0004"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeBool(false, "effectFlag0");
			writer.writeBool(false, "intersectable");
			writer.writeBool(true, "drawFirst");
			writer.writeBool(false, "effectFlag3");
			writer.writeBool(false, "worldProjection");
			writer.exitChunk();
			writer.insertForm(makeTag("IMPL"));
			writer.insertChunk(makeTag("SCAP"));
			writer.writeInt8(0, "major");
			writer.writeInt8(0, "minor");
			writer.exitChunk();
			writer.insertForm(makeTag("PASS"));
			writer.insertChunk(makeTag("RCON"));
			writer.writeString("false", "alphaTestEnable");
			writer.writeString("CF_greater", "alphaTestFunction");
			writer.writeString(pass.depthTest ? "true" : "false", "depthTestEnable");
			writer.writeString(pass.depthWrite ? "true" : "false", "depthWriteEnable");
			writer.writeString("CF_lessEqual", "depthFunction");
			// Blending is on if either blend or multiply is set. multiply takes priority over
			// blend in the two factor lines below.
			writer.writeString(pass.blend || pass.multiply ? "true" : "false", "blendEnable");
			writer.writeString("BO_add", "blendOperation");
			// The three cases are as follows. multiply uses zero and source colour, so the result
			// is the destination times the source colour: a 0.5 grey over ground of 0.8 gives 0.4.
			// blend uses source alpha and inverse source alpha, which is ordinary alpha blending.
			// Otherwise the factors are one and zero, so the source overwrites.
			writer.writeString(pass.multiply ? "B_zero" : pass.blend ? "B_sourceAlpha" : "B_one", "sourceBlend");
			writer.writeString(pass.multiply ? "B_sourceColor" : pass.blend ? "B_inverseSourceAlpha" : "B_zero", "destinationBlend");
			writer.writeString("rgba", "colorWrite");
			// Stencil is disabled, and every stencil operation is keep for both faces.
			writer.writeString("false", "stencilEnable");
			for (char const * const name : {"stencilFail", "stencilDepthFail", "stencilPass"})
				writer.writeString("SO_keep", name);
			writer.writeString("CF_always", "stencilFunction");
			writer.writeInt32(0, "stencilReference");
			// -1 written as int32 sets every bit of the stencil masks.
			writer.writeInt32(-1, "stencilMask");
			writer.writeInt32(-1, "stencilWriteMask");
			writer.writeString("false", "twoSidedStencilEnable");
			for (char const * const name : {"counterClockwiseStencilFail", "counterClockwiseStencilDepthFail", "counterClockwiseStencilPass"})
				writer.writeString("SO_keep", name);
			writer.writeString("CF_always", "counterClockwiseStencilFunction");
			writer.exitChunk();
			writer.insertChunk(makeTag("VSHD"));
			writer.writeString(pass.vertexShader, "vertexShader");
			writer.exitChunk();
			writer.insertChunk(makeTag("PSHD"));
			writer.writeString(pass.pixelShader, "pixelShader");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// Textured and depth-tested, drawn over what is there.
	std::string makeDefaultEffect()
	{
		return makeEffect({true, true, false, cms_cameraSpaceVertexShader, cms_textureLinearPixelShader});
	}

	std::string make2dColorEffect()
	{
		// Screen space in pixels, with no depth test or write, alpha blended, and only the vertex
		// colour.
		return makeEffect({false, false, true, cms_screenSpaceVertexShader, cms_colorPixelShader});
	}

	std::string make3dColorEffect()
	{
		// The same untextured, blended, depthless pass as 2d colour, but through the camera's
		// projection.
		return makeEffect({false, false, true, cms_cameraSpaceVertexShader, cms_colorPixelShader});
	}

	std::string make3dColorZEffect()
	{
		return makeEffect({true, true, true, cms_cameraSpaceVertexShader, cms_colorPixelShader});
	}

	// The blob shadows': depth tested, not written, the colour multiplying the ground.
	std::string make3dMultiplyEffect()
	{
		// The sixth value turns on multiply, so the colour darkens what lies beneath instead of
		// covering it.
		return makeEffect({true, false, false, cms_cameraSpaceVertexShader, cms_colorPixelShader, true});
	}

	std::string make3dTintedColorZEffect()
	{
		return makeEffect({true, true, true, cms_cameraSpaceVertexShader, cms_tintedColorPixelShader});
	}

	// Seen through nothing, written to no depth: a marker over the scene.
	std::string makeGeometryHotspotEffect()
	{
		return makeEffect({true, false, true, cms_cameraSpaceVertexShader, cms_colorPixelShader});
	}

	std::string makeFontEffect()
	{
		return makeEffect({false, false, true, cms_screenSpaceVertexShader, cms_fontPixelShader});
	}

	std::string make2dColorTextureAlphaEffect()
	{
		// Screen space and blended, with the texture sampled by linear filtering and multiplied by
		// the vertex colour.
		return makeEffect({false, false, true, cms_screenSpaceVertexShader, cms_textureLinearPixelShader});
	}

	std::string make2dColorTexturePointEffect()
	{
		return makeEffect({false, false, true, cms_screenSpaceVertexShader, cms_texturePointPixelShader});
	}

	// ----------------------------------------------------------------------
	// Shader templates: the effect, the default material by reference, and the "MAIN"
	// texture for effects that sample it (the default texture, which a user replaces).

	std::string makeShader(char const * const effect, bool const sampled)
	{
		// A sampled shader gets the default texture as "MAIN". Otherwise nullptr is passed, and
		// the template lists no textures.
		return ShaderKitFiles::makeShaderTemplate(effect, sampled ? TextureKitFiles::cms_defaultDdsName : nullptr);
	}

	char const * const cms_2dColorEffect = "effect/e_2d_color.eft";
	char const * const cms_3dColorEffect = "effect/e_3d_color.eft";
	char const * const cms_3dColorZEffect = "effect/e_3d_color_z.eft";
	char const * const cms_geometryHotspotEffect = "effect/geometry_hotspot.eft";
	char const * const cms_fontEffect = "effect/e_font.eft";
	char const * const cms_2dColorTextureAlphaEffect = "effect/e_2d_color_texture_alpha.eft";
	char const * const cms_2dColorTexturePointEffect = "effect/e_2d_color_texture_point.eft";
	char const * const cms_3dTintedColorZEffect = "effect/e_3d_color_z_tinted.eft";
	char const * const cms_3dMultiplyEffect = "effect/e_3d_multiply.eft";

	// Only the default, font and the two 2d texture shaders sample. Their effects are the only
	// ones whose pixel shaders declare "MAIN".
	std::string makeDefaultShader() { return makeShader(ShaderKitFiles::cms_defaultEffectName, true); }
	std::string make2dColorShader() { return makeShader(cms_2dColorEffect, false); }
	std::string make3dColorShader() { return makeShader(cms_3dColorEffect, false); }
	std::string make3dColorZShader() { return makeShader(cms_3dColorZEffect, false); }
	std::string make3dTintedColorZShader() { return makeShader(cms_3dTintedColorZEffect, false); }
	std::string makeShadowBlobShader() { return makeShader(cms_3dMultiplyEffect, false); }
	std::string makeGeometryHotspotShader() { return makeShader(cms_geometryHotspotEffect, false); }
	std::string makeFontShader() { return makeShader(cms_fontEffect, true); }
	std::string make2dColorTextureAlphaShader() { return makeShader(cms_2dColorTextureAlphaEffect, true); }
	std::string make2dColorTexturePointShader() { return makeShader(cms_2dColorTexturePointEffect, true); }

	// ----------------------------------------------------------------------
	// The geometry list's default: one white triangle with texture coordinates, drawn with
	// the default shader.

	std::string makeDefaultGeometry()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("GEOM"));
			writer.insertForm(makeTag("0000"));
			writer.insertForm(makeTag("PRIM"));
			writer.insertForm(makeTag("0001"));
			writer.insertChunk(makeTag("SHDR"));
			writer.writeString(ShaderKitFiles::cms_defaultShaderName, "shader");
			writer.exitChunk();
			writer.insertForm(makeTag("VBF "));
			writer.insertChunk(makeTag("0001"));
			// Position and colour of the nine flags, then one set of two coordinates.
			for (int flag = 0; flag < 9; ++flag)
				writer.writeInt8(flag == 0 || flag == 5 ? 1 : 0, nullptr);
			// One texture coordinate set of two dimensions, which supplies the u and v written for
			// each vertex below.
			writer.writeInt8(1, "numberOfSets");
			writer.writeInt8(2, "dimension");
			writer.exitChunk();
			writer.exitForm();
			writer.insertChunk(makeTag("VRTX"));
			writer.writeInt32(3, "count");
			// Each row holds x, y, z, u and v. The base runs from x -0.5 to 0.5 at y 0 with v 1,
			// and the apex is at (0, 1) with u 0.5 and v 0, so the texture stands upright on the
			// triangle.
			float const corners[3][5] = {{-0.5f, 0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 0.5f, 0.0f}, {0.5f, 0.0f, 0.0f, 1.0f, 1.0f}};
			for (auto const & corner : corners)
			{
				writer.writeFloat(corner[0], "x");
				writer.writeFloat(corner[1], "y");
				writer.writeFloat(corner[2], "z");
				// Every vertex is opaque white, so the drawn colour is the texture's.
				writer.writeUint32(0xffffffffu, "color");
				writer.writeFloat(corner[3], "u");
				writer.writeFloat(corner[4], "v");
			}
			writer.exitChunk();
			writer.insertChunk(makeTag("INDX"));
			writer.writeInt32(3, "count");
			// The indices are 0, 1 and 2 in order, drawing the three vertices once as one
			// triangle.
			for (uint16 index = 0; index < 3; ++index)
				writer.writeUint16(index, "index");
			writer.exitChunk();
			writer.insertChunk(makeTag("BOX "));
			// These six floats give the triangle's extent, read from the corners: x -0.5 to 0.5, y
			// 0 to 1, and z 0.
			for (float const value : {-0.5f, 0.0f, 0.0f, 0.5f, 1.0f, 0.0f})
				writer.writeFloat(value, nullptr);
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// What a missing appearance shows: the default geometry's white triangle.
	std::string makeDefaultAppearance()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("REDI"));
			writer.insertChunk(makeTag("0001"));
			// The redirect's target is the default mesh, whose geometry is the triangle above.
			writer.writeString(ShaderKitFiles::cms_defaultMeshName, "target");
			writer.exitChunk();
			writer.exitForm();
		});
	}

	std::string makeDefaultMesh()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("MESH"));
			writer.insertForm(makeTag("0001"));
			writer.insertForm(makeTag("APPR"));
			writer.insertForm(makeTag("0000"));
			writer.insertChunk(makeTag("SRC "));
			writer.writeString("", "source");
			writer.exitChunk();
			// The triangle's sphere as the render extent; no collision or occlusion extent.
			writer.insertForm(makeTag("SPHE"));
			writer.insertChunk(makeTag("0000"));
			// The sphere is centred at (0, 0.5, 0) with radius 0.70710677. Each base corner, such
			// as (-0.5, 0, 0), lies sqrt(0.25 + 0.25) away, and the apex lies 0.5 away, so the
			// sphere covers the whole triangle.
			for (float const value : {0.0f, 0.5f, 0.0f, 0.70710677f})
				writer.writeFloat(value, nullptr);
			writer.exitChunk();
			writer.exitForm();
			for (int i = 0; i < 2; ++i)
			{
				writer.insertForm(makeTag("NULL"));
				writer.exitForm();
			}
			writer.exitForm();
			writer.exitForm();
			// The mesh draws the default geometry file by path.
			writer.insertChunk(makeTag("GEOM"));
			writer.writeString(ShaderKitFiles::cms_defaultGeometryName, "geometry");
			writer.exitChunk();
			writer.insertForm(makeTag("PRIM"));
			writer.insertChunk(makeTag("0000"));
			// The default shader name is written twice, under the keys "primitive" and "shader".
			writer.writeString(ShaderKitFiles::cms_defaultShaderName, "primitive");
			writer.writeString(ShaderKitFiles::cms_defaultShaderName, "shader");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}
}

using namespace ShaderKitFilesNamespace;

// Writes a "STAT" "0001" template with the given effect, sort layer 0, the fixed default material,
// and a "TXMS" chunk. A nullptr texture writes a count of 0 and no entry; otherwise it writes one
// "MAIN" entry naming the texture.
std::string ShaderKitFiles::makeShaderTemplate(char const * const effect, char const * const texture)
{
	return StarterDataKit::makeDataFile([effect, texture](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("STAT"));
		writer.insertForm(makeTag("0001"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(effect, "effect");
		writer.writeInt32(0, "sortLayer");
		writer.exitChunk();
		writer.insertForm(makeTag("NAME"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("material/default.mat", "material");
		writer.exitChunk();
		writer.exitForm();
		writer.insertChunk(makeTag("TXMS"));
		// The count must match the entries that follow, which number 1 or 0 depending on texture.
		writer.writeInt32(texture ? 1 : 0, "count");
		if (texture)
		{
			writer.writeString("MAIN", "tag");
			writer.writeInt8(0, "placeholder");
			writer.writeString(texture, "texture");
		}
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

// The list is built on the first call, and every call returns a reference to the same vector. Each
// entry pairs a path with the function that makes its contents. Several shader paths appear only
// here as literals, so a change to them touches no other line of this file.
std::vector<StarterDataKit::File> const & ShaderKitFiles::getFiles()
{
	static std::vector<StarterDataKit::File> const files{
		{cms_screenSpaceVertexShader, &makeScreenSpaceVertexShader},
		{cms_cameraSpaceVertexShader, &makeCameraSpaceVertexShader},
		{cms_colorPixelShader, &makeColorPixelShader},
		{cms_textureLinearPixelShader, &makeTextureLinearPixelShader},
		{cms_texturePointPixelShader, &makeTexturePointPixelShader},
		{cms_fontPixelShader, &makeFontPixelShader},
		{cms_tintedColorPixelShader, &makeTintedColorPixelShader},
		{cms_defaultEffectName, &makeDefaultEffect},
		{cms_2dColorEffect, &make2dColorEffect},
		{cms_3dColorEffect, &make3dColorEffect},
		{cms_3dColorZEffect, &make3dColorZEffect},
		{cms_3dTintedColorZEffect, &make3dTintedColorZEffect},
		{cms_3dMultiplyEffect, &make3dMultiplyEffect},
		{cms_geometryHotspotEffect, &makeGeometryHotspotEffect},
		{cms_fontEffect, &makeFontEffect},
		{cms_2dColorTextureAlphaEffect, &make2dColorTextureAlphaEffect},
		{cms_2dColorTexturePointEffect, &make2dColorTexturePointEffect},
		{cms_defaultShaderName, &makeDefaultShader},
		{"shader/e_2d_color.sht", &make2dColorShader},
		{"shader/e_3d_color.sht", &make3dColorShader},
		{"shader/e_3d_color_z.sht", &make3dColorZShader},
		{cms_tintedColorShaderName, &make3dTintedColorZShader},
		{cms_shadowBlobShaderName, &makeShadowBlobShader},
		{"shader/geometry_hotspot.sht", &makeGeometryHotspotShader},
		{"shader/e_font.sht", &makeFontShader},
		{"shader/e_2d_color_texture_alpha.sht", &make2dColorTextureAlphaShader},
		{"shader/e_2d_color_texture_point.sht", &make2dColorTexturePointShader},
		{cms_defaultGeometryName, &makeDefaultGeometry},
		{cms_defaultMeshName, &makeDefaultMesh},
		{cms_defaultAppearanceName, &makeDefaultAppearance},
	};
	// The order runs shaders, effects, shader templates, geometry, mesh, then appearance, which
	// follows the chain of references from the bottom up.
	return files;
}
