/*
 * Loads the frame styles into a map by name plus a list of names sorted by text, and draws a frame
 * of any size from a style. Each style has nine pieces, either cut from one picture by its edge
 * sizes or taken from nine separate pictures. When a file version stores no edge sizes, they are
 * derived from the loaded images. renderFrame by name looks the style up and falls back to the
 * empty default style. It also counts nesting in shared state, so a style that draws itself
 * through its own pieces stops after a few levels. FrameDrawer serves only the single-picture
 * path.
 */
#include "shared/userInterface/UiFrameStyleTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Vector2d.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"
#include "shared/userInterface/UiImage.h"

#include <algorithm>
#include <map>
#include <set>

namespace UiFrameStyleTableNamespace
{
	typedef std::map<CrcString, std::shared_ptr<FrameStyleData const>> FrameStyles;

	Tag const cms_frameStyleFormTag = makeTag("UFST");
	Tag const cms_frameStyleVersion0001 = makeTag("0001");
	Tag const cms_frameStyleVersion0002 = makeTag("0002");
	Tag const cms_frameStyleVersion0003 = makeTag("0003");
	Tag const cms_frameStyleTag = makeTag("STYL");
	Tag const cms_frameStyleDataTag = makeTag("DATA");

	std::shared_ptr<FrameStyleData const> ms_defaultFrameStyle;
	FrameStyles ms_frameStyles;
	std::vector<CrcString> ms_frameStyleNames;
	std::unique_ptr<LocalEventContext> ms_frameStyleEventContext;

	// A piece may be a frame style itself, or an icon whose image is one; a style that comes
	// back to itself that way would be drawn without end. Frames nest no deeper than this.
	int const cms_maximumFrameNesting = 4;
	// Number of renderFrame-by-name calls currently in progress.
	int ms_frameNesting = 0;
	// Names already warned about, so each style that nests too deeply warns only once until remove
	// clears the set.
	std::set<CrcString> ms_nestingWarnings;

	// Four floats in stored order, passed straight to Rectangle2d; deriveFrameEdges treats them as
	// fractions of the picture.
	Rectangle2d readFrameCenter(DataFileReadInterface & reader)
	{
		float values[4];
		for (float & value : values)
			value = reader.readFloat();
		return Rectangle2d(values[0], values[1], values[2], values[3]);
	}

	// The older forms store the centre of the picture instead of the edge sizes.
	void deriveFrameEdges(FrameStyleData & style, Rectangle2d const & center)
	{
		typedef FrameStyleData S;
		if (style.singleImage)
		{
			// Single picture: the edges are the parts outside the centre. A picture 64 wide with a
			// centre from 0.25 to 0.75 gives left 16 and right 64 - 48 = 16. The casts truncate
			// toward zero.
			std::pair<int, int> const size = getImageSize(style.images[S::P_topLeft]);
			float const width = static_cast<float>(size.first);
			float const height = static_cast<float>(size.second);
			style.leftWidth = static_cast<int32>(center.getX0() * width);
			style.rightWidth = static_cast<int32>(width - center.getX1() * width);
			style.upperHeight = static_cast<int32>(center.getY0() * height);
			style.lowerHeight = static_cast<int32>(height - center.getY1() * height);
			return;
		}

		// Nine pictures: each edge is as thick as the largest piece along it. Left pieces 8, 10
		// and 8 wide give a left width of 10, and a missing piece counts as 0.
		auto const widest = [&style](S::Piece a, S::Piece b, S::Piece c) {
			return std::max({getImageSize(style.images[a]).first, getImageSize(style.images[b]).first, getImageSize(style.images[c]).first});
		};
		auto const highest = [&style](S::Piece a, S::Piece b, S::Piece c) {
			return std::max({getImageSize(style.images[a]).second, getImageSize(style.images[b]).second, getImageSize(style.images[c]).second});
		};
		style.leftWidth = widest(S::P_topLeft, S::P_left, S::P_bottomLeft);
		style.rightWidth = widest(S::P_topRight, S::P_right, S::P_bottomRight);
		style.upperHeight = highest(S::P_topLeft, S::P_top, S::P_topRight);
		style.lowerHeight = highest(S::P_bottomLeft, S::P_bottom, S::P_bottomRight);
	}

	// The layout of the "DATA" chunk depends on the version. 0001 has the two flags and the
	// centre. 0002 adds the tile sizes before the centre. 0003 has the flags, the tile sizes and
	// the four edge sizes. Nine "IMAG" forms follow the chunk, in Piece order.
	void readFrameStyle(DataFileReadInterface & reader, Tag const version)
	{
		reader.enterForm(cms_frameStyleTag);
		reader.enterChunk(cms_frameStyleDataTag);
		CrcString name;
		reader.readString(name);
		std::shared_ptr<FrameStyleData> const style = std::make_shared<FrameStyleData>(name);
		style->singleImage = reader.readInt8() != 0;
		style->renderCenter = reader.readInt8() != 0;
		Rectangle2d center;
		if (version != cms_frameStyleVersion0001)
		{
			style->tileWidth = reader.readInt32();
			style->tileHeight = reader.readInt32();
		}
		if (version == cms_frameStyleVersion0003)
		{
			style->leftWidth = reader.readInt32();
			style->rightWidth = reader.readInt32();
			style->upperHeight = reader.readInt32();
			style->lowerHeight = reader.readInt32();
		}
		else
			center = readFrameCenter(reader);
		reader.exitChunk();

		// Exactly one image form is read per piece, replacing the empty images the constructor
		// made.
		for (std::shared_ptr<UiImage> & image : style->images)
			image = std::make_shared<UiImage>(reader);
		// Runs only after the images are read, because the derived edges need their sizes.
		if (version != cms_frameStyleVersion0003)
			deriveFrameEdges(*style, center);
		reader.exitForm();

		ms_frameStyleNames.push_back(name);
		// The name list gets one entry per style read, so a repeated name appears twice there
		// while the map keeps only the last style with that name.
		ms_frameStyles[name] = style;
	}

	// Draws the piece's picture part at the rectangle, as every piece is drawn.
	class FrameDrawer
	{
	public:
		FrameDrawer(UiImage const & image, UiRenderer & renderer, float const opacity) :
			m_image(image),
			m_renderer(renderer),
			m_opacity(opacity)
		{
		}

		void piece(float const x, float const y, float const width, float const height, Rectangle2d const & part) const
		{
			m_image.render(m_renderer, Vector2d(x, y), Vector2d(width, height), part, 0, 0, 0.0f, m_opacity);
		}

		// Whole tiles from the start, then a last piece that shows only as much of the
		// picture as it covers, so that the picture is cut rather than squeezed.
		void tileAcross(float start, float const span, float const y, float const height, float const tile, Rectangle2d const & part) const
		{
			float const end = start + span;
			// The tile must be above 0 or this loop never ends; renderSingleImage passes 0 for
			// tile sizes below 1, and span then stretches instead. A span of 25 with tile 10 draws
			// tiles at 0 and 10, then a last piece at 20, 5 wide, showing the left half of the
			// part. A span of exactly 20 draws one tile, then a full last piece at 10.
			for (; start + tile < end; start += tile)
				piece(start, y, tile, height, part);
			Rectangle2d last(part);
			last.setX1(part.getX0() + (part.getX1() - part.getX0()) * (end - start) / tile);
			piece(start, y, end - start, height, last);
		}

		// Works like tileAcross but along y, and cuts the part's lower edge instead of its right
		// edge.
		void tileDown(float const x, float const width, float start, float const span, float const tile, Rectangle2d const & part) const
		{
			float const end = start + span;
			for (; start + tile < end; start += tile)
				piece(x, start, width, tile, part);
			Rectangle2d last(part);
			last.setY1(part.getY0() + (part.getY1() - part.getY0()) * (end - start) / tile);
			piece(x, start, width, end - start, last);
		}

		// Stretched along a direction whose tile is 0.
		void span(float const x, float const y, float const width, float const height, float const tileWidth, float const tileHeight, Rectangle2d const & part) const
		{
			// Both directions tiled: rows of tileHeight, each tiled across. The last row is cut in
			// v the same way before it is tiled across.
			if (tileWidth > 0.0f && tileHeight > 0.0f)
			{
				float start = y;
				float const end = y + height;
				for (; start + tileHeight < end; start += tileHeight)
					tileAcross(x, width, start, tileHeight, tileWidth, part);
				Rectangle2d lastRow(part);
				lastRow.setY1(part.getY0() + (part.getY1() - part.getY0()) * (end - start) / tileHeight);
				tileAcross(x, width, start, end - start, tileWidth, lastRow);
			}
			else if (tileWidth > 0.0f)
				tileAcross(x, width, y, height, tileWidth, part);
			else if (tileHeight > 0.0f)
				tileDown(x, width, y, height, tileHeight, part);
			else
				piece(x, y, width, height, part);
		}

	private:
		UiImage const & m_image;
		UiRenderer & m_renderer;
		float const m_opacity;
	};

	// The edge sizes of a style and what they leave of a frame in the middle.
	struct FrameSizes
	{
		// The middle sizes drop below 0 when the frame is smaller than its two edges together;
		// renderSingleImage then skips the middle row.
		FrameSizes(FrameStyleData const & style, float const w, float const h) :
			left(static_cast<float>(style.leftWidth)),
			right(static_cast<float>(style.rightWidth)),
			upper(static_cast<float>(style.upperHeight)),
			lower(static_cast<float>(style.lowerHeight)),
			middleWidth(w - left - right),
			middleHeight(h - upper - lower)
		{
		}

		float const left;
		float const right;
		float const upper;
		float const lower;
		float const middleWidth;
		float const middleHeight;
	};

	void renderNineImages(FrameStyleData const & style, UiRenderer & renderer, float const x, float const y, float const w, float const h, float const opacity)
	{
		FrameSizes const sizes(style, w, h);
		float const columns[3][2] = {{x, sizes.left}, {x + sizes.left, sizes.middleWidth}, {x + w - sizes.right, sizes.right}};
		float const rows[3][2] = {{y, sizes.upper}, {y + sizes.upper, sizes.middleHeight}, {y + h - sizes.lower, sizes.lower}};
		// Each piece is stretched over its whole cell and shows its whole picture.
		Rectangle2d const whole(0.0f, 0.0f, 1.0f, 1.0f);
		for (int row = 0; row < 3; ++row)
			for (int column = 0; column < 3; ++column)
			{
				// row * 3 + column matches the Piece order, from P_topLeft at 0 to P_bottomRight
				// at 8.
				std::shared_ptr<UiImage> const & image = style.images[row * 3 + column];
				if (image && !image->isEmpty())
					image->render(renderer, Vector2d(columns[column][0], rows[row][0]), Vector2d(columns[column][1], rows[row][1]), whole, 0, 0, 0.0f, opacity);
			}
	}

	void renderSingleImage(FrameStyleData const & style, UiRenderer & renderer, float const x, float const y, float const w, float const h, float const opacity)
	{
		std::shared_ptr<UiImage> const & image = style.images[FrameStyleData::P_topLeft];
		if (!image || image->isEmpty())
			return;
		std::pair<int, int> const size = getImageSize(image);
		// A picture without a size has no cut lines to find.
		if (size.first <= 0 || size.second <= 0)
			return;
		float const pictureWidth = static_cast<float>(size.first);
		float const pictureHeight = static_cast<float>(size.second);

		FrameSizes const sizes(style, w, h);
		// Tiling by a step below 1 would never end: such tiles stretch.
		float const tileWidth = style.tileWidth >= 1 ? static_cast<float>(style.tileWidth) : 0.0f;
		float const tileHeight = style.tileHeight >= 1 ? static_cast<float>(style.tileHeight) : 0.0f;

		// Cut lines as fractions of the picture. A 64 x 64 picture with edges of 16 gives u and v
		// at 0.25 and 0.75, so each corner shows 16 x 16 pixels at native size.
		float const uLeft = sizes.left / pictureWidth;
		float const uRight = 1.0f - sizes.right / pictureWidth;
		float const vTop = sizes.upper / pictureHeight;
		float const vBottom = 1.0f - sizes.lower / pictureHeight;
		// Equal to x + w - right, so the right column ends at the frame's right side.
		float const rightX = x + sizes.left + sizes.middleWidth;
		float const middleX = x + sizes.left;

		FrameDrawer const draw(*image, renderer, opacity);

		// The top row is skipped when the upper edge is under a pixel, and each top corner also
		// needs its own edge to be at least a pixel. Between the corners the edge stretches or
		// tiles across only.
		if (sizes.upper >= 1.0f)
		{
			if (sizes.left >= 1.0f)
				draw.piece(x, y, sizes.left, sizes.upper, Rectangle2d(0.0f, 0.0f, uLeft, vTop));
			draw.span(middleX, y, sizes.middleWidth, sizes.upper, tileWidth, 0.0f, Rectangle2d(uLeft, 0.0f, uRight, vTop));
			if (sizes.right >= 1.0f)
				draw.piece(rightX, y, sizes.right, sizes.upper, Rectangle2d(uRight, 0.0f, 1.0f, vTop));
		}

		// The side edges tile down only. The centre tiles both ways and is drawn only when
		// renderCenter is set.
		if (sizes.middleHeight > 0.0f)
		{
			float const middleY = y + sizes.upper;
			draw.span(x, middleY, sizes.left, sizes.middleHeight, 0.0f, tileHeight, Rectangle2d(0.0f, vTop, uLeft, vBottom));
			if (style.renderCenter)
				draw.span(middleX, middleY, sizes.middleWidth, sizes.middleHeight, tileWidth, tileHeight, Rectangle2d(uLeft, vTop, uRight, vBottom));
			draw.span(rightX, middleY, sizes.right, sizes.middleHeight, 0.0f, tileHeight, Rectangle2d(uRight, vTop, 1.0f, vBottom));
		}

		if (sizes.lower >= 1.0f)
		{
			float const bottomY = y + h - sizes.lower;
			draw.piece(x, bottomY, sizes.left, sizes.lower, Rectangle2d(0.0f, vBottom, uLeft, 1.0f));
			draw.span(middleX, bottomY, sizes.middleWidth, sizes.lower, tileWidth, 0.0f, Rectangle2d(uLeft, vBottom, uRight, 1.0f));
			draw.piece(rightX, bottomY, sizes.right, sizes.lower, Rectangle2d(uRight, vBottom, 1.0f, 1.0f));
		}
	}
}

using namespace UiFrameStyleTableNamespace;

// Every piece starts as an empty image, so the default style, which is single-image with nothing
// to cut, draws nothing.
UiFrameStyleTableNamespace::FrameStyleData::FrameStyleData(CrcString const & styleName) :
	name(styleName)
{
	for (std::shared_ptr<UiImage> & image : images)
		image = std::make_shared<UiImage>();
}

// getSourceSize leaves the zeros in place when it finds no source.
std::pair<int, int> UiFrameStyleTableNamespace::getImageSize(std::shared_ptr<UiImage> const & image)
{
	int width = 0;
	int height = 0;
	if (image)
		image->getSourceSize(width, height);
	return std::make_pair(width, height);
}

char const * const UiFrameStyleTable::cms_fileName = "system/uiframestyle_table.xml";

void UiFrameStyleTable::install()
{
	// Only the event context is made here; the styles and the default style wait until the
	// InitializeChain calls initialize.
	ms_frameStyleEventContext = std::make_unique<LocalEventContext>();
	InitializeChain::add(initialize, "UiFrameStyleTable");
	ExitChain::add(remove, "UiFrameStyleTable");
}

void UiFrameStyleTable::initialize()
{
	// The fallback for unknown names has to exist before any frame is drawn by name.
	ms_defaultFrameStyle = std::make_shared<FrameStyleData const>(CrcString("<Default>"));
	load();
}

void UiFrameStyleTable::remove()
{
	ms_defaultFrameStyle.reset();
	ms_frameStyles.clear();
	ms_frameStyleNames.clear();
	ms_frameStyleEventContext.reset();
	ms_nestingWarnings.clear();
}

void UiFrameStyleTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	read(*reader);
}

void UiFrameStyleTable::read(DataFileReadInterface & reader)
{
	// Both containers are cleared first so that a reload replaces the table. Styles already handed
	// out stay alive through their shared pointers.
	ms_frameStyleNames.clear();
	ms_frameStyles.clear();

	reader.enterForm(cms_frameStyleFormTag);
	Tag const version = reader.getCurrentTag();
	// Only 0001 to 0003 are accepted; the version tag also names the inner form entered next.
	if (version != cms_frameStyleVersion0003 && version != cms_frameStyleVersion0002 && version != cms_frameStyleVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	while (!reader.isAtEndOfForm())
		readFrameStyle(reader, version);
	reader.exitForm();
	reader.exitForm();

	// Sorted once, after all styles are read, by text rather than in the map's order.
	std::sort(ms_frameStyleNames.begin(), ms_frameStyleNames.end(), CrcStringTextLess());
	if (ms_frameStyleEventContext)
		FileResource::getChangedEvent().fire(*ms_frameStyleEventContext);
}

std::vector<CrcString> const & UiFrameStyleTable::getFrameStyleNames()
{
	return ms_frameStyleNames;
}

// Returns a shared pointer, so the caller keeps its style even when a reload replaces the map.
std::shared_ptr<FrameStyleData const> UiFrameStyleTable::findFrameStyle(CrcString const & name)
{
	FrameStyles::const_iterator const found = ms_frameStyles.find(name);
	return found != ms_frameStyles.end() ? found->second : std::shared_ptr<FrameStyleData const>();
}

void UiFrameStyleTable::renderFrame(CrcString const & styleName, UiRenderer & renderer, int const x, int const y, int const width, int const height, float const opacity)
{
	// A style whose piece is an icon showing that same style comes back here through
	// UiImage::render. Four levels draw; the fifth call finds the count at 4 and returns.
	if (ms_frameNesting >= cms_maximumFrameNesting)
	{
		WARNING(ms_nestingWarnings.insert(styleName).second, ("UiFrameStyleTable::renderFrame: frame style '%s' nests deeper than %d frames; not drawn", styleName.getString(), cms_maximumFrameNesting));
		return;
	}
	std::shared_ptr<FrameStyleData const> style = findFrameStyle(styleName);
	if (!style)
		style = ms_defaultFrameStyle;
	if (!style)
		return;
	++ms_frameNesting;
	// Restores the count on every way out of the call, including an exception thrown while
	// drawing.
	struct Leave
	{
		~Leave() { --ms_frameNesting; }
	} const leave;
	renderFrame(*style, renderer, x, y, width, height, opacity);
}

// Takes the style itself, with no nesting check and no fallback; the coordinates become floats for
// both drawing paths.
void UiFrameStyleTable::renderFrame(FrameStyleData const & style, UiRenderer & renderer, int const x, int const y, int const width, int const height, float const opacity)
{
	float const fx = static_cast<float>(x);
	float const fy = static_cast<float>(y);
	float const fw = static_cast<float>(width);
	float const fh = static_cast<float>(height);
	if (style.singleImage)
		renderSingleImage(style, renderer, fx, fy, fw, fh, opacity);
	else
		renderNineImages(style, renderer, fx, fy, fw, fh, opacity);
}

LocalEventContext * UiFrameStyleTable::getLocalEventContext()
{
	return ms_frameStyleEventContext.get();
}
