#include "starterDataKit/UserInterfaceKitFiles.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace UserInterfaceKitFilesNamespace
{
	struct BlendMode
	{
		char const * name;
		char const * shader;
	};

	// Texts modulate the vertex colour by the atlas's alpha; images by the texture, filtered
	// or by nearest texel.
	BlendMode const cs_fontBlendModes[] = {{"font", "shader/e_font.sht"}};
	BlendMode const cs_imageBlendModes[] = {{"alpha", "shader/e_2d_color_texture_alpha.sht"}, {"point", "shader/e_2d_color_texture_point.sht"}};

	struct NamedColor
	{
		char const * name;
		uint32 argb;
	};

	NamedColor const cs_colors[] = {
		{"white", 0xffffffffu},
		{"black", 0xff000000u},
		{"red", 0xffff0000u},
		{"green", 0xff00ff00u},
		{"blue", 0xff0000ffu},
		{"yellow", 0xffffff00u},
		{"gray", 0xff808080u},
	};

	template <size_t N>
	void writeBlendModes(DataFileWriteInterface & writer, Tag const tag, BlendMode const (&modes)[N])
	{
		writer.insertChunk(tag);
		for (BlendMode const & mode : modes)
		{
			writer.writeString(mode.name, "name");
			writer.writeString(mode.shader, "shader");
		}
		writer.exitChunk();
	}

	std::string makeBlendModeTable()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("UBMT"));
			writer.insertForm(makeTag("0000"));
			writeBlendModes(writer, makeTag("FONT"), cs_fontBlendModes);
			writeBlendModes(writer, makeTag("IMAG"), cs_imageBlendModes);
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeColorTable()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("UICT"));
			writer.insertForm(makeTag("0000"));
			for (NamedColor const & color : cs_colors)
			{
				writer.insertChunk(makeTag("DATA"));
				writer.writeString(color.name, "name");
				writer.writeUint32(color.argb, "color");
				writer.exitChunk();
			}
			writer.exitForm();
			writer.exitForm();
		});
	}

	// No key is mapped yet.
	std::string makeKeyMapTable()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("UIKM"));
			writer.insertForm(makeTag("0001"));
			writer.exitForm();
			writer.exitForm();
		});
	}

	// The page a missing page falls back to: empty, laid out for the default window.
	std::string makeDefaultPage()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("PAGE"));
			writer.insertForm(makeTag("0002"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeInt32(1136, nullptr);
			writer.writeInt32(640, nullptr);
			writer.writeUint32(0xffa1a1a1u, nullptr);
			writer.writeUint32(0xff000000u, nullptr);
			writer.writeString("", nullptr);
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		});
	}
}

using namespace UserInterfaceKitFilesNamespace;

std::vector<StarterDataKit::File> const & UserInterfaceKitFiles::getFiles()
{
	static std::vector<StarterDataKit::File> const files{
		{cms_blendModeTableName, &makeBlendModeTable},
		{cms_colorTableName, &makeColorTable},
		{cms_keyMapTableName, &makeKeyMapTable},
		{cms_defaultPageName, &makeDefaultPage},
	};
	return files;
}
