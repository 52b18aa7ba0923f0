#ifndef INCLUDED_TextureOverrideTestKit_H
#define INCLUDED_TextureOverrideTestKit_H

// The two texture-override template files, written by hand from their layouts.

#include "testSupport/DataFileBuilder.h"

#include <string>
#include <vector>

namespace TextureOverrideTestKit
{
	struct TextureEntry
	{
		std::string tag;
		std::string texture;
		uint32 color;
	};

	struct TextureShad
	{
		std::string shader;
		std::vector<TextureEntry> entries;
	};

	// FORM "TOPT" > FORM version > CHUNK "DATA" (reference; four floats more in "0001"), then a
	// "SHAD" per shader; the tint is written only in "0003".
	inline DataFileBuilder textureOverrideFile(char const * const version, std::string const & reference, std::vector<TextureShad> const & shads)
	{
		std::string const v(version);
		DataFileBuilder file;
		file.form("TOPT").form(version).chunk("DATA").str(reference);
		if (v == "0001")
			file.f32(1.0f).f32(0.5f).f32(0.25f).f32(0.0f);
		file.end();
		for (TextureShad const & shad : shads)
		{
			file.chunk("SHAD").str(shad.shader);
			for (TextureEntry const & entry : shad.entries)
			{
				file.str(entry.tag).str(entry.texture);
				if (v == "0003")
					file.u32(entry.color);
			}
			file.end();
		}
		return file.end().end();
	}

	struct ImageEntry
	{
		std::string tag;
		std::string atlas;
		std::string image;
		uint32 color;
	};

	struct ImageShad
	{
		std::string shader;
		std::vector<ImageEntry> entries;
	};

	// FORM "IATO" > FORM version > CHUNK "DATA" (reference), then a "SHAD" per shader.
	inline DataFileBuilder imageOverrideFile(std::string const & reference, std::vector<ImageShad> const & shads, char const * const version = "0001")
	{
		DataFileBuilder file;
		file.form("IATO").form(version).chunk("DATA").str(reference).end();
		for (ImageShad const & shad : shads)
		{
			file.chunk("SHAD").str(shad.shader);
			for (ImageEntry const & entry : shad.entries)
				file.str(entry.tag).str(entry.atlas).str(entry.image).u32(entry.color);
			file.end();
		}
		return file.end().end();
	}
}

#endif
