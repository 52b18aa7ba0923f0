#ifndef INCLUDED_VertexBufferFormat_H
#define INCLUDED_VertexBufferFormat_H

#include "shared/core/Types.h"

class DataFileReadInterface;

// How one vertex is laid out: a set of components in a fixed order, then up to eight
// texture-coordinate sets of one to four coordinates each. Components follow each other
// without gaps; a component that is absent takes no bytes. Colours are four bytes R, G, B, A;
// texture coordinates are signed 16-bit values with 12 fraction bits (4096 is 1.0).
//
// The key is the layout in one number (the flags, the number of sets and each set's
// dimension), so equal layouts have equal keys and buffers can be shared per layout.
//
// Form "VBF " > CHUNK "0001": nine int8 flags (bits 0 to 8, non-zero sets the bit), int8
// number of sets, then one int8 dimension per set. A number of sets outside 0 to 8 is a
// format error naming the file; a dimension outside 1 to 4 is fatal.
class VertexBufferFormat
{
public:
	enum Flags
	{
		VBF_position = 0x001,
		VBF_positionW = 0x002,
		VBF_vector0 = 0x004,
		VBF_vector1 = 0x008,
		VBF_normal = 0x010,
		VBF_color0 = 0x020,
		VBF_color1 = 0x040,
		VBF_extra4 = 0x080,
		VBF_extra16 = 0x100
	};

	static int const cms_numberOfFlags = 9;
	static int const cms_maximumNumberOfTextureCoordinateSets = 8;

	// The sets beyond the number given have dimension 0.
	explicit VertexBufferFormat(uint32 flags = 0, int numberOfTextureCoordinateSets = 0,
		int dimension0 = 0, int dimension1 = 0, int dimension2 = 0, int dimension3 = 0,
		int dimension4 = 0, int dimension5 = 0, int dimension6 = 0, int dimension7 = 0);
	explicit VertexBufferFormat(DataFileReadInterface & reader);
	// A copy without the given flags, laid out again.
	VertexBufferFormat(VertexBufferFormat const & other, uint32 flagsToRemove);
	VertexBufferFormat(VertexBufferFormat const &) = default;
	VertexBufferFormat & operator=(VertexBufferFormat const &) = default;

	// Reads the form "VBF " at the reader into this format.
	void load(DataFileReadInterface & reader);

	uint32 getFlags() const { return m_flags; }
	bool hasFlags(uint32 flags) const { return (m_flags & flags) == flags; }
	int getNumberOfTextureCoordinateSets() const { return m_numberOfTextureCoordinateSets; }
	// Fatal outside 0 to 7.
	int getTextureCoordinateSetDimension(int set) const;
	uint64 getKey() const { return m_key; }

	int getPositionOffset() const { return 0; }
	int getPositionWOffset() const { return m_offsets[cms_positionWOffset]; }
	int getVector0Offset() const { return m_offsets[cms_vector0Offset]; }
	int getVector1Offset() const { return m_offsets[cms_vector1Offset]; }
	int getNormalOffset() const { return m_offsets[cms_normalOffset]; }
	int getColor0Offset() const { return m_offsets[cms_color0Offset]; }
	int getColor1Offset() const { return m_offsets[cms_color1Offset]; }
	int getExtra4Offset() const { return m_offsets[cms_extra4Offset]; }
	int getExtra16Offset() const { return m_offsets[cms_extra16Offset]; }
	// Set 8 is the end of the last set; fatal outside 0 to 8. Inline: every texture
	// coordinate a vertex stream writes asks for it.
	int getTextureCoordinateSetOffset(int const set) const
	{
		if (static_cast<unsigned>(set) > static_cast<unsigned>(cms_maximumNumberOfTextureCoordinateSets))
			refuseTextureCoordinateSet(set);
		return m_offsets[cms_textureCoordinateSet0Offset + set];
	}

	int getVertexSize() const { return m_vertexSize; }
	int getTextureCoordinateSize() const { return m_textureCoordinateSize; }

private:
	// Places in the offset table: the components of flag bits 1 to 8, then the sets and the end.
	enum
	{
		cms_positionWOffset,
		cms_vector0Offset,
		cms_vector1Offset,
		cms_normalOffset,
		cms_color0Offset,
		cms_color1Offset,
		cms_extra4Offset,
		cms_extra16Offset,
		cms_textureCoordinateSet0Offset,
		cms_numberOfOffsets = cms_textureCoordinateSet0Offset + cms_maximumNumberOfTextureCoordinateSets + 1
	};

	void computeLayout();
	[[noreturn]] static void refuseTextureCoordinateSet(int set);

	uint32 m_flags;
	int32 m_numberOfTextureCoordinateSets;
	int32 m_textureCoordinateSetDimensions[cms_maximumNumberOfTextureCoordinateSets];
	uint64 m_key;
	int32 m_offsets[cms_numberOfOffsets];
	int32 m_vertexSize;
	int32 m_textureCoordinateSize;
};

#endif
