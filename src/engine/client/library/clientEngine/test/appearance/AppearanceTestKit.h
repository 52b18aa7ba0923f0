#ifndef INCLUDED_AppearanceTestKit_H
#define INCLUDED_AppearanceTestKit_H

// Colour tables, themes, customizable meshes, atlases and textures written by hand from their
// layouts, and the engine with the shader, atlas, theme and colour lists over a data kit.

#include "MeshTestKit.h"

#include "shared/appearance/AppearanceTheme.h"
#include "shared/appearance/AppearanceThemeList.h"
#include "shared/appearance/ColorTable.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "shared/core/CallChain.h"
#include "starterDataKit/TextureKitFiles.h"

#include <string>
#include <utility>
#include <vector>

namespace AppearanceTestKit
{
	inline DataFileBuilder colorTable(std::vector<std::pair<std::string, uint32>> const & rows, char const * const version = "0000")
	{
		DataFileBuilder file;
		file.form("COLT").form(version);
		for (auto const & row : rows)
			file.chunk("DATA").str(row.first).u32(row.second).end();
		return file.end().end();
	}

	struct Override
	{
		std::string tag;
		uint8 type;
		std::string fileName;
		std::string imageName;
	};

	struct Shad
	{
		std::string shader;
		uint8 colorType;
		uint32 hue;
		std::string colorName;
		std::vector<Override> overrides;
		bool flipU = false;
		bool flipV = false;
	};

	// The fields of a "SHAD" after the shader name (and flips), as themes and meshes share them.
	inline void shadFields(DataFileBuilder & file, Shad const & shad)
	{
		file.u8(shad.colorType).u32(shad.hue).str(shad.colorName);
		for (Override const & entry : shad.overrides)
		{
			file.str(entry.tag).u8(entry.type).str(entry.fileName);
			if (entry.type == 0)
				file.str(entry.imageName);
		}
	}

	inline DataFileBuilder themeFile(std::vector<Shad> const & shads, char const * const version = "0000")
	{
		DataFileBuilder file;
		file.form("ATHM").form(version);
		for (Shad const & shad : shads)
		{
			file.chunk("SHAD").str(shad.shader);
			shadFields(file, shad);
			file.end();
		}
		return file.end().end();
	}

	// FORM "CMSH" > FORM version > CHUNK "DATA", then a "SHAD" per entry.
	inline DataFileBuilder customizableFile(std::string const & reference, std::string const & theme, bool const collision, std::vector<Shad> const & shads, char const * const version = "0006")
	{
		std::string const v(version);
		DataFileBuilder file;
		file.form("CMSH").form(version).chunk("DATA").str(reference);
		if (v != "0004")
			file.str(theme);
		file.i8(collision ? 1 : 0).end();
		for (Shad const & shad : shads)
		{
			file.chunk("SHAD").str(shad.shader);
			if (v == "0006")
				file.i8(shad.flipU ? 1 : 0).i8(shad.flipV ? 1 : 0);
			shadFields(file, shad);
			file.end();
		}
		return file.end().end();
	}

	// An uncompressed texture, one R, G, B, A word per texel in rows.
	inline std::string makeTexture(uint32 const width, uint32 const height, std::vector<uint32> const & texels)
	{
		TextureKitFiles::DdsFile file;
		file.width = width;
		file.height = height;
		for (uint32 const texel : texels)
			TextureKitFiles::appendLittleEndian32(file.data, texel);
		return file.write();
	}

	struct AtlasImage
	{
		char const * name;
		int16 x;
		int16 y;
		int16 width;
		int16 height;
	};

	inline DataFileBuilder atlasFile(std::vector<AtlasImage> const & images)
	{
		DataFileBuilder tree;
		tree.form("IMAT").chunk("0001").i32(0);
		for (AtlasImage const & image : images)
			tree.str(image.name).str("note").i16(image.x).i16(image.y).i16(image.width).i16(image.height);
		return tree.end().end();
	}

	// A geometry of one primitive whose vertex format has a colour and set 0 only as asked.
	inline DataFileBuilder plainGeometryFile(std::string const & shader, std::vector<MeshTestKit::GeometryVertex> const & vertices, std::vector<uint16> const & indices, bool const color, bool const coordinates)
	{
		DataFileBuilder file;
		file.form("GEOM").form("0000").form("PRIM").form("0001").chunk("SHDR").str(shader).end();
		file.form("VBF ").chunk("0001");
		for (int flag = 0; flag < 9; ++flag)
			file.i8(flag == 0 || (flag == 5 && color) ? 1 : 0);
		file.i8(coordinates ? 1 : 0);
		if (coordinates)
			file.i8(2);
		file.end().end();
		file.chunk("VRTX").i32(static_cast<int32>(vertices.size()));
		AxisAlignedBox box;
		for (MeshTestKit::GeometryVertex const & vertex : vertices)
		{
			MeshTestKit::vector(file, vertex.position);
			if (color)
				file.u32(vertex.color);
			if (coordinates)
				file.f32(vertex.u).f32(vertex.v);
			box.grow(vertex.position);
		}
		file.end();
		file.chunk("INDX").i32(static_cast<int32>(indices.size()));
		for (uint16 const index : indices)
			file.u16(index);
		file.end();
		file.chunk("BOX ");
		MeshTestKit::vector(file, box.getMin());
		MeshTestKit::vector(file, box.getMax());
		return file.end().end().end().end().end();
	}

	// A drawable that keeps what the theme hands it.
	class RecordingPrimitive : public ShaderPrimitive
	{
	public:
		explicit RecordingPrimitive(std::shared_ptr<Shader> const & shader) : m_shader(shader) {}

		std::shared_ptr<Shader> const & getShader() const override { return m_shader; }
		bool intersect(Vector const &, Vector const &) const override { return false; }
		bool intersect(Vector const &, Vector const &, Vector &) const override { return false; }
		bool intersect(Vector const &, Vector const &, Vector &, Vector &) const override { return false; }
		bool isBatchable() const override { return false; }
		void setColorAndTextureRectangle(Rectangle2d const & textureRectangle, PackedArgb const & color) override
		{
			++calls;
			rectangle = textureRectangle;
			tint = color;
		}

		int calls = 0;
		Rectangle2d rectangle;
		PackedArgb tint;

	private:
		std::shared_ptr<Shader> m_shader;
	};

	// The shader fixture with "shader/solid.sht" (tag "MAIN"), "shader/detail.sht" ("MAIN" and
	// "DETL"), an atlas "ui/parts.iat" over a 64 x 64 texture, and the atlas, colour and theme
	// lists. The colour table holds "gold" and "magenta".
	class AppearanceTest : public ShaderTestKit::ShaderTest
	{
	protected:
		void SetUp() override
		{
			install();
			writeCommonFiles();
			write("effect/solid.eft", ShaderTestKit::makeEffect({{0, 0, {"pixel/main.psh"}}}, false, true, true));
			write("shader/solid.sht", ShaderTestKit::makeShaderTemplate("effect/solid.eft", {{"MAIN", 0, "texture/black.dds"}}));
			write("shader/detail.sht", ShaderTestKit::makeShaderTemplate("effect/main_detail.eft", {{"MAIN", 0, "texture/black.dds"}, {"DETL", 0, "texture/black.dds"}}));
			kit.writeFile("texture/ui/parts.dds", makeTexture(64, 64, std::vector<uint32>(64 * 64, 0xffffffffu)));
			write("ui/parts.iat", atlasFile({{"left", 0, 0, 32, 64}, {"corner", 32, 48, 16, 16}}));
			kit.writeFile("texture/a.dds", makeTexture(1, 1, {0xffffffffu}));
			kit.writeFile("texture/b.dds", makeTexture(1, 1, {0xff0000ffu}));
			write(ColorTable::cms_fileName, colorTable({{"gold", 0xffd4af37u}, {"magenta", 0xffff00ffu}}));
			ImageAtlasList::install();
			ColorTable::install();
			AppearanceThemeList::install();
			InitializeChain::run();
		}

		std::shared_ptr<AppearanceTheme const> fetchTheme(char const * const name)
		{
			return AppearanceThemeList::fetch(CrcString(name));
		}

		// The warnings given, without the place in the code that gave them.
		std::vector<std::string> warnings() const
		{
			std::vector<std::string> texts;
			for (std::string const & warning : errors.warnings())
			{
				size_t const start = warning.find("WARNING ");
				texts.push_back(start == std::string::npos ? warning : warning.substr(start + 8));
			}
			return texts;
		}
	};
}

#endif
