#ifndef INCLUDED_UiFrameStyleTable_H
#define INCLUDED_UiFrameStyleTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <utility>
#include <vector>

class DataFileReadInterface;
class LocalEventContext;
class UiImage;
class UiRenderer;

namespace UiFrameStyleTableNamespace
{
	// One frame style: nine pieces cut from one picture, or nine pictures. Corners keep their
	// size, edges stretch or repeat along their direction and the centre in both.
	struct FrameStyleData
	{
		enum Piece
		{
			P_topLeft,
			P_top,
			P_topRight,
			P_left,
			P_center,
			P_right,
			P_bottomLeft,
			P_bottom,
			P_bottomRight,
			P_count
		};

		explicit FrameStyleData(CrcString const & name);

		CrcString name;
		bool singleImage = true;
		bool renderCenter = true;
		// 0 stretches; single-image styles only.
		int32 tileWidth = 0;
		int32 tileHeight = 0;
		int32 leftWidth = 0;
		int32 rightWidth = 0;
		int32 upperHeight = 0;
		int32 lowerHeight = 0;
		std::shared_ptr<UiImage> images[P_count];
	};

	// The image's source size; 0 x 0 for no image or an image without a source.
	std::pair<int, int> getImageSize(std::shared_ptr<UiImage> const & image);
}

// Every frame style of the game by name, read from "system/uiframestyle_table.xml" when the
// InitializeChain runs. An unknown name draws the default style, which draws nothing.
class UiFrameStyleTable
{
public:
	static char const * const cms_fileName;

	// The loader ("initialize") and the remove step, both "UiFrameStyleTable", on the
	// InitializeChain and the ExitChain.
	static void install();
	static void initialize();
	// Reads the file; a missing file or an unknown version is fatal.
	static void load();
	// Reads the table from a reader at its form "UFST", replacing the styles.
	static void read(DataFileReadInterface & reader);

	// Sorted by text.
	static std::vector<CrcString> const & getFrameStyleNames();
	// The style of the name; null for an unknown name.
	static std::shared_ptr<UiFrameStyleTableNamespace::FrameStyleData const> findFrameStyle(CrcString const & name);

	static void renderFrame(CrcString const & styleName, UiRenderer & renderer, int x, int y, int width, int height, float opacity);
	static void renderFrame(UiFrameStyleTableNamespace::FrameStyleData const & style, UiRenderer & renderer, int x, int y, int width, int height, float opacity);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void remove();
};

#endif
