#ifndef INCLUDED_GraphicsSupportTestKit_H
#define INCLUDED_GraphicsSupportTestKit_H

#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/math/Vector4.h"

#include "testSupport/DataFileBuilder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The forms of the graphics support written by hand from their layouts, read from bytes in
// both encodings. The fuzz target's seeds are these same files.
namespace GraphicsSupportTestKit
{
	inline std::shared_ptr<DataFileReadInterface> open(std::string const & bytes, char const * const name = "shader/test.sht")
	{
		return DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
	}

	// The tree laid out by hand as IFF and as XML, each with a name for failure messages.
	inline std::vector<std::pair<char const *, std::string>> encodings(DataFileBuilder const & tree)
	{
		return {{"iff", tree.toIff()}, {"xml", tree.toXml()}};
	}

	// The text of the format error the function raises, or a note that it raised none.
	template <typename Function>
	std::string formatErrorOf(Function const & function)
	{
		try
		{
			function();
		}
		catch (FormatErrorException const & exception)
		{
			return exception.what();
		}
		return "<no format error>";
	}

	// Chunk "CONS": the tag as text, int32 stage, then the six keywords.
	inline DataFileBuilder & addSampler(DataFileBuilder & tree, std::string const & tag, int32 const stage, char const * const u, char const * const v, char const * const w, char const * const magnification, char const * const minification, char const * const mipmap)
	{
		return tree.chunk("CONS").str(tag).i32(stage).str(u).str(v).str(w).str(magnification).str(minification).str(mipmap).end();
	}

	// Form "TCON" > form "0000" with one sampler, valid but for what a case changes.
	inline DataFileBuilder oneSampler(std::string const & tag, int32 const stage = 0, char const * const address = "wrap", char const * const filter = "linear")
	{
		DataFileBuilder tree;
		tree.form("TCON").form("0000");
		addSampler(tree, tag, stage, address, "clamp", "mirror", filter, "point", "none");
		tree.end().end();
		return tree;
	}

	// The twenty-three fields of a chunk "RCON" in file order, at the default constants.
	struct RenderStateFields
	{
		std::string alphaTestEnable = "false";
		std::string alphaTestFunction = "CF_greater";
		std::string depthTestEnable = "true";
		std::string depthWriteEnable = "true";
		std::string depthFunction = "CF_lessEqual";
		std::string blendEnable = "false";
		std::string blendOperation = "BO_add";
		std::string sourceBlend = "B_one";
		std::string destinationBlend = "B_zero";
		std::string colorWrite = "rgba";
		std::string stencilEnable = "false";
		std::string stencilFail = "SO_keep";
		std::string stencilDepthFail = "SO_keep";
		std::string stencilPass = "SO_keep";
		std::string stencilFunction = "CF_always";
		int32 stencilReference = 0;
		int32 stencilMask = -1;
		int32 stencilWriteMask = -1;
		std::string twoSidedStencilEnable = "false";
		std::string counterClockwiseFail = "SO_keep";
		std::string counterClockwiseDepthFail = "SO_keep";
		std::string counterClockwisePass = "SO_keep";
		std::string counterClockwiseFunction = "CF_always";
	};

	// The chunk inside a form "PASS", as shader files carry it.
	inline DataFileBuilder makeRenderState(RenderStateFields const & f)
	{
		DataFileBuilder tree;
		tree.form("PASS").chunk("RCON")
			.str(f.alphaTestEnable).str(f.alphaTestFunction).str(f.depthTestEnable).str(f.depthWriteEnable).str(f.depthFunction)
			.str(f.blendEnable).str(f.blendOperation).str(f.sourceBlend).str(f.destinationBlend).str(f.colorWrite)
			.str(f.stencilEnable).str(f.stencilFail).str(f.stencilDepthFail).str(f.stencilPass).str(f.stencilFunction)
			.i32(f.stencilReference).i32(f.stencilMask).i32(f.stencilWriteMask)
			.str(f.twoSidedStencilEnable).str(f.counterClockwiseFail).str(f.counterClockwiseDepthFail).str(f.counterClockwisePass).str(f.counterClockwiseFunction)
			.end().end();
		return tree;
	}

	// Form "VBF " > chunk "0001": nine flag bytes, the number of sets, a dimension per set.
	inline DataFileBuilder makeVertexFormat(std::vector<int8> const & flagBytes, int8 const numberOfSets, std::vector<int8> const & dimensions, char const * const version = "0001")
	{
		DataFileBuilder tree;
		tree.form("VBF ").chunk(version);
		for (int8 const flag : flagBytes)
			tree.i8(flag);
		tree.i8(numberOfSets);
		for (int8 const dimension : dimensions)
			tree.i8(dimension);
		tree.end().end();
		return tree;
	}

	// Form "FOGC" > form "0002": the equation byte, then start and end or density as the
	// case has them; the colour curve holds one key and the alpha curve two. Named, the
	// values carry the names the engine's writer gives them.
	inline DataFileBuilder makeFog(int8 const equation, bool const linearTail, bool const named = false)
	{
		auto const name = [named](char const * const text) { return named ? text : nullptr; };
		DataFileBuilder tree;
		tree.form("FOGC").form("0002")
			.chunk("DATA").i8(1, name("enabled")).end()
			.form("PROG")
				.chunk("DATA").f32(10.0f, name("start")).f32(300.0f, name("end")).end()
				.form("PLFA").chunk("0002").i8(0, name("")).i8(0, name("")).f32(0.0f, name("")).f32(1.0f, name("")).f32(0.0f, name("")).f32(1.0f, name("")).i32(1, name(""))
					.f32(0.5f, name("")).u32(0xff204080u, name("")).end().end()
				.form("PLCF").chunk("0001").i8(1, name("")).i8(0, name("")).f32(0.0f, name("")).f32(1.0f, name("")).f32(0.0f, name("")).f32(1.0f, name("")).i32(2, name(""))
					.f32(0.0f, name("")).f32(0.25f, name("")).f32(100.0f, name("")).f32(1.0f, name("")).end().end()
			.end()
			.chunk("FIXF").u32(0x80c0d0e0u, name("color")).i8(equation, name("equation"));
		if (linearTail)
			tree.f32(20.0f, name("start")).f32(90.0f, name("end"));
		else
			tree.f32(0.125f, name("density"));
		tree.end().end().end();
		return tree;
	}

	// Form "MATL" > form "0019" > chunk "DATA": the alpha test reference, then four floats per unit.
	inline DataFileBuilder makeMaterial(float const alphaTestReference, std::vector<Vector4> const & units, char const * const version = "0019")
	{
		DataFileBuilder tree;
		tree.form("MATL").form(version).chunk("DATA").f32(alphaTestReference, "alphaTestReference");
		for (Vector4 const & unit : units)
			tree.f32(unit.getX()).f32(unit.getY()).f32(unit.getZ()).f32(unit.getW());
		tree.end().end().end();
		return tree;
	}

	// Form "NAME" > chunk "DATA": the file name of a material.
	inline DataFileBuilder makeReference(std::string const & fileName)
	{
		DataFileBuilder tree;
		tree.form("NAME").chunk("DATA").str(fileName).end().end();
		return tree;
	}
}

#endif
