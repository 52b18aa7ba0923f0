/*
 * Reads DDS files: it checks the fixed header against the file's length, then decodes DXT1 or DXT5
 * blocks in software into B, G, R, A levels, uploads uncompressed levels whose bit count and masks
 * GL takes as they are, or converts other masked layouts to R, G, B, A bytes. load checks the
 * header and picks a path by the FourCC flag; each path sums every claimed level's bytes with
 * getTotalLevelBytes and refuses the file before it touches the Image or the Upload. At most
 * cms_maximumNumberOfLevels levels are uploaded, each read where the one before it ended. install
 * registers load for files that begin with "DDS ".
 */
#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader_DDS.h"

#include "shared/graphics/textureLoader/DxtDecoder.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace OpenGl_FF_TextureLoader_DDSNamespace
{
	typedef OpenGl_FF_TextureLoader Loader;

	// The fields read from the 128-byte header, little-endian; caps 2 at 112 is the last.
	int const cms_headerSizeOffset = 4;
	int const cms_heightOffset = 12;
	int const cms_widthOffset = 16;
	int const cms_mipmapCountOffset = 28;
	int const cms_pixelFormatFlagsOffset = 80;
	int const cms_fourCcOffset = 84;
	int const cms_bitCountOffset = 88;
	int const cms_redMaskOffset = 92;
	int const cms_greenMaskOffset = 96;
	int const cms_blueMaskOffset = 100;
	int const cms_alphaMaskOffset = 104;
	int const cms_capsOffset = 108;
	int const cms_caps2Offset = 112;
	// 116 is caps 2's offset plus its 4 bytes: the least a file needs before readHeader may run.
	int const cms_headerFieldsLength = 116;

	// When this pixel format flag is set, the levels are taken as DXT blocks named by the FourCC.
	uint32 const cms_fourCcFlag = 0x4;
	uint32 const cms_capsComplex = 0x8;
	// A cube map is recognised only when caps has the complex bit and caps 2 the cube-map bit.
	uint32 const cms_caps2CubeMap = 0x200;

	struct Header
	{
		uint32 headerSize;
		uint32 height;
		uint32 width;
		uint32 mipmapCount;
		uint32 pixelFormatFlags;
		uint8 fourCc[4];
		uint32 bitCount;
		uint32 redMask;
		uint32 greenMask;
		uint32 blueMask;
		uint32 alphaMask;
		uint32 caps;
		uint32 caps2;
	};

	// Reads without bounds checks: load first makes sure the file holds cms_headerFieldsLength
	// bytes.
	Header readHeader(uint8 const * const bytes)
	{
		Header header;
		header.headerSize = Loader::readLittleEndian32(bytes + cms_headerSizeOffset);
		header.height = Loader::readLittleEndian32(bytes + cms_heightOffset);
		header.width = Loader::readLittleEndian32(bytes + cms_widthOffset);
		header.mipmapCount = Loader::readLittleEndian32(bytes + cms_mipmapCountOffset);
		header.pixelFormatFlags = Loader::readLittleEndian32(bytes + cms_pixelFormatFlagsOffset);
		// The FourCC stays as raw bytes, compared with memcmp in loadDxt.
		memcpy(header.fourCc, bytes + cms_fourCcOffset, sizeof(header.fourCc));
		header.bitCount = Loader::readLittleEndian32(bytes + cms_bitCountOffset);
		header.redMask = Loader::readLittleEndian32(bytes + cms_redMaskOffset);
		header.greenMask = Loader::readLittleEndian32(bytes + cms_greenMaskOffset);
		header.blueMask = Loader::readLittleEndian32(bytes + cms_blueMaskOffset);
		header.alphaMask = Loader::readLittleEndian32(bytes + cms_alphaMaskOffset);
		header.caps = Loader::readLittleEndian32(bytes + cms_capsOffset);
		header.caps2 = Loader::readLittleEndian32(bytes + cms_caps2Offset);
		return header;
	}

	// The uncompressed formats GL takes as they are, tried in this order; a mask given as
	// cms_any is not tested.
	int64 const cms_any = -1;

	struct NativeFormat
	{
		uint32 bitCount;
		// Masks are int64 so that cms_any, -1, can never equal a 32-bit mask read from the file.
		int64 redMask;
		int64 greenMask;
		int64 blueMask;
		int64 alphaMask;
		Loader::PixelFormat format;
	};

	// The first row that fits wins, so order matters: a 16-bit file with red mask 0xff and alpha
	// mask 0xff00 is taken as luminance-alpha before any 16-bit colour row is tried.
	NativeFormat const cms_nativeFormats[] = {
		{32, 0xff, 0xff00, 0xff0000, 0xff000000, Loader::PF_rgba8888},
		{32, 0xff0000, 0xff00, 0xff, 0xff000000, Loader::PF_bgra8888},
		{24, 0xff, 0xff00, 0xff0000, 0, Loader::PF_rgb888},
		{16, 0xff, cms_any, cms_any, 0xff00, Loader::PF_luminanceAlpha88},
		{16, cms_any, cms_any, cms_any, 0, Loader::PF_rgb565},
		{16, cms_any, cms_any, cms_any, 0x8000, Loader::PF_rgba5551},
		{16, cms_any, cms_any, cms_any, 0xf000, Loader::PF_rgba4444},
		{8, cms_any, cms_any, cms_any, 0xff, Loader::PF_alpha8},
		{8, cms_any, cms_any, cms_any, 0, Loader::PF_luminance8},
	};

	bool fits(int64 const expected, uint32 const mask)
	{
		return expected == cms_any || expected == static_cast<int64>(mask);
	}

	bool findNativeFormat(Header const & header, Loader::PixelFormat & format)
	{
		// The bit count must match exactly, and every mask not given as cms_any must equal the
		// header's.
		for (NativeFormat const & native : cms_nativeFormats)
			if (header.bitCount == native.bitCount && fits(native.redMask, header.redMask) && fits(native.greenMask, header.greenMask) && fits(native.blueMask, header.blueMask) && fits(native.alphaMask, header.alphaMask))
			{
				format = native.format;
				return true;
			}
		return false;
	}

	// One channel of a converted format: its mask's lowest set bit and the run of set bits
	// from there.
	class Channel
	{
	public:
		// The 5:6:5 green mask 0x7e0 gives shift 5 and width 6. A zero mask keeps width 0, which
		// extract reads as a full channel.
		explicit Channel(uint32 const mask) :
			m_mask(mask),
			m_shift(0),
			m_width(0)
		{
			if (mask == 0)
				return;
			// Ends because the mask is nonzero, so some bit below 32 is set.
			while (((mask >> m_shift) & 1) == 0)
				++m_shift;
			// Counts only the contiguous run of set bits; the bound keeps every shift below 32.
			while (m_shift + m_width < 32 && ((mask >> (m_shift + m_width)) & 1) != 0)
				++m_width;
		}

		// Widened to 8 bits by repeating the value's bits from the top; a missing channel is
		// full. A channel wider than 8 bits keeps its top 8, where the repeating would shift
		// by a negative count.
		uint8 extract(uint32 const pixel) const
		{
			if (m_width == 0)
				return 255;
			uint32 const value = (pixel & m_mask) >> m_shift;
			// A 10-bit channel keeps its top 8 bits by a shift right of 2.
			if (m_width >= 8)
				return static_cast<uint8>(value >> (m_width - 8));
			uint32 widened = value;
			int remaining = 8 - m_width;
			// Repeats the value while a whole copy still fits: a 1-bit value of 1 becomes 0x7f
			// before the last step.
			while (remaining > m_width)
			{
				widened = (widened << m_width) | value;
				remaining -= m_width;
			}
			// The last step fills the low bits with the value's top bits: 6-bit 63 gives (63 << 2)
			// | (63 >> 4) = 255, and 5-bit 31 gives (31 << 3) | (31 >> 2) = 255.
			widened = (widened << remaining) | (value >> (m_width - remaining));
			return static_cast<uint8>(widened);
		}

	private:
		uint32 m_mask;
		int m_shift;
		int m_width;
	};

	// Each pixel is a little-endian integer of bytesPerPixel bytes; the result is R, G, B, A.
	void convertLevel(Header const & header, int const bytesPerPixel, uint8 const * source, int const width, int const height, uint8 * target)
	{
		// The channel order sets the output bytes R, G, B, A; a header with no alpha mask gives
		// alpha 255, opaque.
		Channel const channels[4] = {Channel(header.redMask), Channel(header.greenMask), Channel(header.blueMask), Channel(header.alphaMask)};
		size_t const pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
		for (size_t i = 0; i < pixels; ++i)
		{
			uint32 pixel = 0;
			// Assembles the little-endian pixel; loadUncompressed keeps bytesPerPixel at 4 or
			// less, so it fits in 32 bits.
			for (int byte = 0; byte < bytesPerPixel; ++byte)
				pixel |= static_cast<uint32>(source[byte]) << (8 * byte);
			source += bytesPerPixel;
			for (Channel const & channel : channels)
				*target++ = channel.extract(pixel);
		}
	}

	// data and dataBytes are the bytes after the header; width and height have passed
	// isTextureSize.
	bool loadUncompressed(CrcString const & name, Header const & header, uint8 const * const data, uint64 const dataBytes, int const width, int const height, uint64 const levels, Loader::Upload & upload, Loader::Image & image)
	{
		Loader::PixelFormat nativeFormat = Loader::PF_rgba8888;
		bool const native = findNativeFormat(header, nativeFormat);
		// Native formats have the table's bit counts; only a converted one needs this range, which
		// keeps bytesPerPixel between 1 and 4.
		if (!native && (header.bitCount < 1 || header.bitCount > 32))
			return Loader::refuse("dds", name, "its bit count is not between 1 and 32");
		// A converted pixel takes whole bytes: 12 bits round up to 2.
		int const bytesPerPixel = native ? Loader::getBytesPerPixel(nativeFormat) : static_cast<int>((header.bitCount + 7) / 8);
		uint64 const totalBytes = Loader::getTotalLevelBytes(width, height, levels, [bytesPerPixel](int const w, int const h) { return static_cast<uint64>(w) * static_cast<uint64>(h) * static_cast<uint64>(bytesPerPixel); });
		// Refused before the Image is written, so a refused file leaves it as it was; the total
		// counts every claimed level, uploaded or not.
		if (totalBytes > dataBytes)
			return Loader::refuse("dds", name, "its levels run past the end of the file");

		if (!native)
			REPORT_INFORMATION(("dds texture load (%s): not in native format", name.getString()));
		image.width = width;
		image.height = height;
		// hasMipmaps follows the claimed count, even when the levels past 15 are not uploaded.
		image.hasMipmaps = levels > 1;

		uint8 const * levelData = data;
		for (int level = 0; level < Loader::getNumberOfUploadedLevels(levels); ++level)
		{
			int const w = Loader::getLevelSide(width, level);
			int const h = Loader::getLevelSide(height, level);
			size_t const levelBytes = static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(bytesPerPixel);
			// Native levels go up unchanged; others are converted into a w x h x 4 buffer first
			// and go up as R, G, B, A.
			if (native)
				Loader::uploadLevel(upload, level, nativeFormat, w, h, levelData, image);
			else
			{
				std::unique_ptr<uint8[]> const converted(new uint8[static_cast<size_t>(w) * static_cast<size_t>(h) * 4]);
				convertLevel(header, bytesPerPixel, levelData, w, h, converted.get());
				Loader::uploadLevel(upload, level, Loader::PF_rgba8888, w, h, converted.get(), image);
			}
			// Advances by the file's bytes for the level, not the converted size, so the next
			// level is read where the file has it.
			levelData += levelBytes;
		}
		return true;
	}

	bool loadDxt(CrcString const & name, Header const & header, uint8 const * const data, uint64 const dataBytes, int const width, int const height, uint64 const levels, Loader::Upload & upload, Loader::Image & image)
	{
		REPORT_INFORMATION(("texture %s not in native format", name.getString()));
		bool const dxt1 = memcmp(header.fourCc, "DXT1", 4) == 0;
		bool const dxt5 = memcmp(header.fourCc, "DXT5", 4) == 0;
		// Kept on purpose: a format no loader decodes ends the program, as it always has.
		FATAL(!dxt1 && !dxt5, ("dds texture load (%s): unsupported format", name.getString()));
		// A DXT1 block is 8 bytes and a DXT5 block 16, each for 4 x 4 pixels: a 6 x 6 DXT1 level
		// takes 2 x 2 blocks, 32 bytes.
		int const blockBytes = dxt1 ? DxtDecoder::cms_dxt1BlockBytes : DxtDecoder::cms_dxt5BlockBytes;
		uint64 const totalBytes = Loader::getTotalLevelBytes(width, height, levels, [blockBytes](int const w, int const h) {
			return static_cast<uint64>(DxtDecoder::getBlocksCovering(w)) * static_cast<uint64>(DxtDecoder::getBlocksCovering(h)) * static_cast<uint64>(blockBytes);
		});
		if (totalBytes > dataBytes)
			return Loader::refuse("dds", name, "its levels run past the end of the file");

		image.width = width;
		image.height = height;
		image.hasMipmaps = levels > 1;

		uint8 const * levelData = data;
		for (int level = 0; level < Loader::getNumberOfUploadedLevels(levels); ++level)
		{
			int const w = Loader::getLevelSide(width, level);
			int const h = Loader::getLevelSide(height, level);
			int const blocksWide = DxtDecoder::getBlocksCovering(w);
			int const blocksHigh = DxtDecoder::getBlocksCovering(h);
			size_t const decodedRowBytes = static_cast<size_t>(blocksWide) * 4 * 4;
			// Decoded as whole blocks: a 6 x 6 level gives a buffer 8 pixels wide and 8 rows high,
			// 32 bytes to a row.
			std::unique_ptr<uint8[]> const decoded(new uint8[decodedRowBytes * static_cast<size_t>(blocksHigh) * 4]);
			if (dxt1)
				DxtDecoder::decodeDxt1(levelData, blocksWide, blocksHigh, decoded.get());
			else
				DxtDecoder::decodeDxt5(levelData, blocksWide, blocksHigh, decoded.get());

			// The level's own rows, packed: rows only move towards the start, so in place.
			size_t const rowBytes = static_cast<size_t>(w) * 4;
			// Row 0 is already in place; for a 6-wide level row r moves from r x 32 to r x 24,
			// which ends before the next unmoved row begins, so rows moved in order overwrite
			// nothing still needed.
			if (rowBytes != decodedRowBytes)
				for (int row = 1; row < h; ++row)
					memmove(decoded.get() + static_cast<size_t>(row) * rowBytes, decoded.get() + static_cast<size_t>(row) * decodedRowBytes, rowBytes);

			// The decoder's B, G, R, A bytes go up as PF_bgra8888.
			Loader::uploadLevel(upload, level, Loader::PF_bgra8888, w, h, decoded.get(), image);
			// The source advances by the blocks the level holds, the same count getTotalLevelBytes
			// summed.
			levelData += static_cast<size_t>(blocksWide) * static_cast<size_t>(blocksHigh) * static_cast<size_t>(blockBytes);
		}
		return true;
	}
}

using namespace OpenGl_FF_TextureLoader_DDSNamespace;

void OpenGl_FF_TextureLoader_DDS::install()
{
	// The magic is the 4 bytes "DDS " at offset 0.
	OpenGl_FF_TextureLoader::registerLoader(OpenGl_FF_TextureLoader::Entry{0, 4, "DDS ", &OpenGl_FF_TextureLoader_DDS::load});
}

// Every claim of the header is checked against the file before anything is read or made.
bool OpenGl_FF_TextureLoader_DDS::load(CrcString const & name, uint8 const * const bytes, int const size, OpenGl_FF_TextureLoader::Upload & upload, OpenGl_FF_TextureLoader::Image & image)
{
	// Every field readHeader reads lies below this length.
	if (size < cms_headerFieldsLength)
		return Loader::refuse("dds", name, "the file is shorter than its header");
	Header const header = readHeader(bytes);
	// The 4 magic bytes come before the header; adding in uint64 keeps a header size near 2^32
	// from wrapping.
	uint64 const dataStart = 4 + static_cast<uint64>(header.headerSize);
	if (dataStart > static_cast<uint64>(size))
		return Loader::refuse("dds", name, "the file is shorter than its header");
	// Tested on the raw 32-bit fields, so the casts to int below stay in range.
	if (!Loader::isTextureSize(header.width, header.height))
		return Loader::refuse("dds", name, "its width or height is not a texture size");

	int const width = static_cast<int>(header.width);
	int const height = static_cast<int>(header.height);
	// A count of 0 or 1 is a single level; the max below turns 0 into 1.
	bool const hasMipmaps = header.mipmapCount > 1;
	// Kept on purpose: these end the program, as they always have.
	FATAL((header.caps & cms_capsComplex) != 0 && (header.caps2 & cms_caps2CubeMap) != 0, ("dds texture load (%s): cube maps unsupported", name.getString()));
	FATAL(hasMipmaps && (!Loader::isPowerOfTwo(width) || !Loader::isPowerOfTwo(height)), ("dds texture load (%s): mipmapped textures must be power of 2", name.getString()));
	// A count past the full chain is read as it stands: the levels beyond are 1 x 1.
	uint64 const levels = std::max<uint64>(header.mipmapCount, 1);

	uint8 const * const data = bytes + dataStart;
	// Not negative: dataStart was checked against size.
	uint64 const dataBytes = static_cast<uint64>(size) - dataStart;
	// The FourCC flag alone chooses the DXT path; the bit count and masks are then not looked at.
	if ((header.pixelFormatFlags & cms_fourCcFlag) != 0)
		return loadDxt(name, header, data, dataBytes, width, height, levels, upload, image);
	return loadUncompressed(name, header, data, dataBytes, width, height, levels, upload, image);
}
