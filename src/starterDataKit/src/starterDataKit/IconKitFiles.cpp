/*
 * Draws the icon pictures into one RGBA texture and describes their cells in an image atlas. It
 * then writes one icon file per cs_icons entry, naming an atlas picture and a tint. A picture in
 * cs_icons must match an id in cs_pictures, since icons find their image by that id. getFiles
 * gathers the texture, the atlas and the icons into a static list of name and maker pairs, built
 * on the first call. Each icon maker is a template instance bound to one index, so a plain
 * function pointer can make it without captured state.
 */
#include "starterDataKit/IconKitFiles.h"

#include "starterDataKit/ImageKitFiles.h"
#include "starterDataKit/TextureKitFiles.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

#include <string>
#include <utility>
#include <vector>

namespace IconKitFilesNamespace
{
	// Every picture must have 16 rows of exactly 16 characters: makeAtlasTexture indexes them by y
	// % 16 and x % 16 without checks.
	int const cs_side = 16;
	int const cs_perRow = 4;

	// A picture, rows top-down: '#' white, '+' grey, '.' clear.
	struct Picture
	{
		char const * id;
		char const * rows[cs_side];
	};

	Picture const cs_pictures[] = {
		{IconKitFiles::cms_unknownImageId, {"................", ".....######.....", "....##....##....", "...##......##...", "...........##...", "..........##....", ".........##.....", "........##......",
			".......##.......", ".......##.......", ".......##.......", "................", ".......##.......", ".......##.......", "................", "................"}},
		{"sword", {"................", ".............##.", "............###.", "...........###..", "..........###...", ".........###....", "........###.....", "...#...###......",
			"...##.###.......", "....####........", ".....##.........", "....#.##........", "...##..##.......", "..##............", ".##.............", "................"}},
		{"club", {"................", "...........###..", "..........#####.", ".........######.", "........######..", ".......######...", "......#####.....", ".....###........",
			"....###.........", "...###..........", "..###...........", ".###............", ".##.............", "................", "................", "................"}},
		{"mace", {"................", "..........#.#...", ".........#####..", "........#######.", ".........#####..", "........#######.", ".........#####..", "........##.#.#..",
			".......##.......", "......##........", ".....##.........", "....##..........", "...##...........", "..##............", "................", "................"}},
		{"cap", {"................", "................", "................", "................", "......####......", "....########....", "...##########...", "..############..",
			"..############..", "..############..", ".##############.", "################", "................", "................", "................", "................"}},
		{"helmet", {"................", "................", ".....######.....", "...##########...", "..############..", "..############..", ".##############.", ".######..######.",
			".#####....#####.", ".####......####.", ".####......####.", ".####......####.", "..###......###..", "................", "................", "................"}},
		{"flask", {"................", "......####......", ".......##.......", ".......##.......", "......####......", ".....######.....", "....########....", "...##########...",
			"...##########...", "...##########...", "...##########...", "....########....", ".....######.....", "................", "................", "................"}},
		{"lantern", {"................", ".......##.......", "......#..#......", ".....######.....", ".....######.....", "....#.####.#....", "....#.####.#....", "....#.####.#....",
			"....#.####.#....", "....#.####.#....", ".....######.....", "....########....", "................", "................", "................", "................"}},
		{"banner", {"................", "..##............", "..##########....", "..##########....", "..#########.....", "..########......", "..#########.....", "..##########....",
			"..##............", "..##............", "..##............", "..##............", "..##............", "..##............", ".####...........", "................"}},
		{"coin", {"................", "................", ".....######.....", "...##########...", "..####++++####..", "..###++++++###..", ".###++####++###.", ".###++####++###.",
			".###++####++###.", ".###++####++###.", "..###++++++###..", "..####++++####..", "...##########...", ".....######.....", "................", "................"}},
		{"chest", {"................", "................", "...##########...", "..############..", ".##############.", ".##############.", ".######++######.", ".++++++++++++++.",
			".######++######.", ".##############.", ".##############.", ".##############.", ".##############.", "................", "................", "................"}},
		{"pouch", {"................", ".....##..##.....", "......####......", ".......##.......", "......####......", "....########....", "...##########...", "..############..",
			".##############.", ".##############.", ".##############.", ".##############.", "..############..", "...##########...", "................", "................"}},
		{"crate", {"................", ".##############.", ".##############.", ".##..........##.", ".##.##....##.##.", ".##..##..##..##.", ".##...####...##.", ".##....##....##.",
			".##...####...##.", ".##..##..##..##.", ".##.##....##.##.", ".##..........##.", ".##############.", ".##############.", "................", "................"}},
		{"tomb", {"................", ".....######.....", "...##########...", "..############..", "..#####++#####..", "..#####++#####..", "..###++++++###..", "..###++++++###..",
			"..#####++#####..", "..#####++#####..", "..#####++#####..", "..############..", "..############..", ".##############.", "################", "................"}},
		{"hammer", {"................", "...#######......", "..#########.....", "..#########.....", "...#######......", "......##........", "......##........", "......##........",
			"......##........", "......##........", "......##........", "......##........", "......##........", ".....####.......", "................", "................"}},
	};

	// With 15 pictures, four to a row, the atlas is 64 texels wide and (15 + 3) / 4 = 4 cell rows,
	// or 64 texels, tall.
	int const cs_pictureCount = static_cast<int>(sizeof(cs_pictures) / sizeof(cs_pictures[0]));
	int const cs_atlasColumns = cs_perRow * cs_side;
	int const cs_atlasRows = ((cs_pictureCount + cs_perRow - 1) / cs_perRow) * cs_side;

	// The pictures side by side, four to a row; the texels' bytes are R, G, B, A.
	std::string makeAtlasTexture()
	{
		TextureKitFiles::DdsFile file;
		file.width = static_cast<uint32_t>(cs_atlasColumns);
		file.height = static_cast<uint32_t>(cs_atlasRows);
		for (int y = 0; y < cs_atlasRows; ++y)
			for (int x = 0; x < cs_atlasColumns; ++x)
			{
				// Example: texel (20, 35) is in cell row 2 and column 1, so it is picture 9,
				// "coin", at its row 3 and column 4.
				int const picture = (y / cs_side) * cs_perRow + x / cs_side;
				// Cells past the last picture, here cell 15, are filled as clear.
				char const texel = picture < cs_pictureCount ? cs_pictures[picture].rows[y % cs_side][x % cs_side] : '.';
				// Characters other than '#' and '+' map to the value whose top byte is zero.
				TextureKitFiles::appendLittleEndian32(file.data, texel == '#' ? 0xffffffffu : texel == '+' ? 0xff909090u : 0x00ffffffu);
			}
		// Texels are appended row by row, left to right, following the y-outer and x-inner loops.
		return file.write();
	}

	std::string makeAtlas()
	{
		std::vector<ImageKitFiles::AtlasImage> images;
		for (int index = 0; index < cs_pictureCount; ++index)
			images.push_back({cs_pictures[index].id, "", static_cast<int16_t>((index % cs_perRow) * cs_side), static_cast<int16_t>((index / cs_perRow) * cs_side), cs_side, cs_side});
		return ImageKitFiles::makeImageAtlas(0, images);
	}

	// An icon of one picture of the atlas in one colour (ARGB).
	std::string makeIcon(char const * const picture, uint32_t const color)
	{
		// The picture pointer and colour are captured by value.
		return StarterDataKit::makeDataFile([picture, color](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("ICON"));
			writer.insertForm(makeTag("0000"));
			// The icon refers to the system atlas by name and to its picture by id.
			ImageKitFiles::writeAtlasImage(writer, IconKitFiles::cms_systemAtlasName, picture, color);
			writer.exitForm();
			writer.exitForm();
		});
	}

	struct KitIcon
	{
		char const * fileName;
		char const * picture;
		uint32_t color;
	};

	// Several icons reuse a picture, some with the same tint; only the file names differ.
	KitIcon const cs_icons[] = {
		{IconKitFiles::cms_swordIconName, "sword", 0xffd0d8e0u},
		{IconKitFiles::cms_warbladeIconName, "sword", 0xffe08070u},
		{IconKitFiles::cms_clubIconName, "club", 0xffa06a3au},
		{IconKitFiles::cms_maceIconName, "mace", 0xffa0a0b0u},
		{IconKitFiles::cms_capIconName, "cap", 0xffb08050u},
		{IconKitFiles::cms_helmetIconName, "helmet", 0xffc0c8d0u},
		{IconKitFiles::cms_lanternOilIconName, "flask", 0xffe0a030u},
		{IconKitFiles::cms_lanternIconName, "lantern", 0xfff0e060u},
		{IconKitFiles::cms_bannerIconName, "banner", 0xffe04040u},
		{IconKitFiles::cms_platinumPurseIconName, "coin", 0xffd0f0ffu},
		{IconKitFiles::cms_platinumChestIconName, "chest", 0xffc0e0ffu},
		{IconKitFiles::cms_gemPouchIconName, "pouch", 0xffb070e0u},
		{IconKitFiles::cms_starterPackIconName, "crate", 0xffd0a060u},
		{IconKitFiles::cms_gearIconName, "pouch", 0xffa08060u},
		{IconKitFiles::cms_weaponsIconName, "sword", 0xffd0d8e0u},
		{IconKitFiles::cms_armorIconName, "helmet", 0xffc0c8d0u},
		{IconKitFiles::cms_storeIconName, "coin", 0xffd0f0ffu},
		{IconKitFiles::cms_packsIconName, "crate", 0xffd0a060u},
		{IconKitFiles::cms_forgedIconName, "hammer", 0xffff9040u},
		{IconKitFiles::cms_platinumVendorIconName, "chest", 0xffd0f0ffu},
		{IconKitFiles::cms_cryptIconName, "tomb", 0xffa0a0a0u},
	};

	// One function per index, so each icon maker fits a no-argument function pointer.
	template <size_t index>
	std::string makeKitIcon()
	{
		return makeIcon(cs_icons[index].picture, cs_icons[index].color);
	}

	template <size_t... indexes>
	std::vector<StarterDataKit::File> makeIconFiles(std::index_sequence<indexes...>)
	{
		// The pack expands to one File per index: index_sequence<0, 1> yields cs_icons[0].fileName
		// paired with makeKitIcon<0>, then the same for 1.
		return {StarterDataKit::File{cs_icons[indexes].fileName, &makeKitIcon<indexes>}...};
	}
}

using namespace IconKitFilesNamespace;

std::vector<StarterDataKit::File> const & IconKitFiles::getFiles()
{
	// Built once on the first call: the texture first, the atlas second, then the 21 icons in
	// cs_icons order, 23 files in all.
	static std::vector<StarterDataKit::File> const files = [] {
		std::vector<StarterDataKit::File> all{{cms_systemAtlasTextureName, &makeAtlasTexture}, {cms_systemAtlasName, &makeAtlas}};
		// The sequence length comes from the array, so a new cs_icons entry gets its file without
		// further changes.
		std::vector<StarterDataKit::File> const icons = makeIconFiles(std::make_index_sequence<sizeof(cs_icons) / sizeof(cs_icons[0])>());
		all.insert(all.end(), icons.begin(), icons.end());
		return all;
	}();
	return files;
}
