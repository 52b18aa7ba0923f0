/*
 * Builds a vertex layout from flags and texture-coordinate dimensions, given directly, read from a
 * "VBF " form, or copied with some flags taken away. Each path ends in computeLayout, which
 * derives the key, every offset, the vertex size and the texture-coordinate size from m_flags,
 * m_numberOfTextureCoordinateSets and the dimensions. Any change to those fields must be followed
 * by a call to it.
 */
#include "shared/graphics/VertexBufferFormat.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"

namespace VertexBufferFormatNamespace
{
	Tag const cms_vertexFormatFormTag = makeTag("VBF ");
	Tag const cms_vertexFormatVersion0001 = makeTag("0001");

	// Bytes of the component of each flag bit, in layout order.
	int const cms_vertexComponentSizes[VertexBufferFormat::cms_numberOfFlags] = {12, 4, 12, 12, 12, 4, 4, 4, 16};

	// Each texture coordinate takes 16 bits, so a set of dimension 3 takes 6 bytes.
	int const cms_bytesPerTextureCoordinate = 2;

	void checkTextureCoordinateDimension(int const dimension)
	{
		FATAL(dimension < 1 || dimension > 4, ("Invalid texture coordinate dimension %d", dimension));
	}
}

using namespace VertexBufferFormatNamespace;

VertexBufferFormat::VertexBufferFormat(uint32 const flags, int const numberOfTextureCoordinateSets,
	int const dimension0, int const dimension1, int const dimension2, int const dimension3,
	int const dimension4, int const dimension5, int const dimension6, int const dimension7) :
	m_flags(flags),
	m_numberOfTextureCoordinateSets(numberOfTextureCoordinateSets),
	m_textureCoordinateSetDimensions{dimension0, dimension1, dimension2, dimension3, dimension4, dimension5, dimension6, dimension7},
	m_key(0),
	m_offsets{},
	m_vertexSize(0),
	m_textureCoordinateSize(0)
{
	FATAL(numberOfTextureCoordinateSets < 0 || numberOfTextureCoordinateSets > cms_maximumNumberOfTextureCoordinateSets, ("Invalid number of texture coordinate sets %d", numberOfTextureCoordinateSets));
	for (int set = 0; set < cms_maximumNumberOfTextureCoordinateSets; ++set)
	{
		// Sets beyond the count are zeroed, whatever was passed, so they add no bytes and never
		// reach the key.
		if (set < numberOfTextureCoordinateSets)
			checkTextureCoordinateDimension(m_textureCoordinateSetDimensions[set]);
		else
			m_textureCoordinateSetDimensions[set] = 0;
	}
	computeLayout();
}

VertexBufferFormat::VertexBufferFormat(DataFileReadInterface & reader) :
	VertexBufferFormat()
{
	load(reader);
}

VertexBufferFormat::VertexBufferFormat(VertexBufferFormat const & other, uint32 const flagsToRemove) :
	VertexBufferFormat(other)
{
	m_flags &= ~flagsToRemove;
	computeLayout();
}

void VertexBufferFormat::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_vertexFormatFormTag);
	if (reader.getCurrentTag() != cms_vertexFormatVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);

	reader.enterChunk(cms_vertexFormatVersion0001);
	uint32 flags = 0;
	// Byte i of the chunk sets bit i, in the order of the Flags enum: the first byte is position
	// and the ninth is extra16.
	for (int bit = 0; bit < cms_numberOfFlags; ++bit)
		if (reader.readInt8() != 0)
			flags |= 1u << bit;

	// The form can name up to 127 sets; a format holds eight.
	int const numberOfSets = reader.readInt8();
	if (numberOfSets < 0 || numberOfSets > cms_maximumNumberOfTextureCoordinateSets)
		DataFileError::throwFormatError("%s: %d texture coordinate sets, at most %d are supported, path=[%s]", reader.getFileName().getString(), numberOfSets, cms_maximumNumberOfTextureCoordinateSets, reader.getCurrentPath().c_str());

	// The values are read into locals and stored only after the chunk and form are left, so a
	// format error thrown above leaves this format as it was.
	int dimensions[cms_maximumNumberOfTextureCoordinateSets] = {};
	for (int set = 0; set < numberOfSets; ++set)
	{
		dimensions[set] = reader.readInt8();
		checkTextureCoordinateDimension(dimensions[set]);
	}
	reader.exitChunk();
	reader.exitForm();

	m_flags = flags;
	m_numberOfTextureCoordinateSets = numberOfSets;
	for (int set = 0; set < cms_maximumNumberOfTextureCoordinateSets; ++set)
		m_textureCoordinateSetDimensions[set] = dimensions[set];
	computeLayout();
}

int VertexBufferFormat::getTextureCoordinateSetDimension(int const set) const
{
	FATAL(set < 0 || set >= cms_maximumNumberOfTextureCoordinateSets, ("texture coordinate set %d out of range (>= 0, < %d)", set, cms_maximumNumberOfTextureCoordinateSets));
	return m_textureCoordinateSetDimensions[set];
}

void VertexBufferFormat::refuseTextureCoordinateSet(int const set)
{
	ErrorReporter::setFileAndLine(__FILE__, __LINE__);
	// Out of line, so the inline offset getter stays small; the message says <= because that
	// getter also accepts set 8, the end.
	ErrorReporter::fatal("texture coordinate set %d out of range (>= 0, <= %d)", set, cms_maximumNumberOfTextureCoordinateSets);
}

void VertexBufferFormat::computeLayout()
{
	// Four bits hold the set count (0 to 8), then two bits per set hold the dimension minus one.
	// Position and normal (0x011) with one set of dimension 2 give 0x111, then (0x111 << 2) | 1 =
	// 0x445.
	m_key = (static_cast<uint64>(m_flags) << 4) | static_cast<uint64>(m_numberOfTextureCoordinateSets);
	for (int set = 0; set < m_numberOfTextureCoordinateSets; ++set)
	{
		checkTextureCoordinateDimension(m_textureCoordinateSetDimensions[set]);
		m_key = (m_key << 2) | static_cast<uint64>(m_textureCoordinateSetDimensions[set] - 1);
	}

	// The position is always at 0; the components of bits 1 to 8 follow whatever is present.
	int offset = 0;
	// With position, normal and color0 set: positionW, vector0, vector1 and normal sit at 12,
	// color0 at 24, and color1, extra4, extra16 and the first set at 28.
	for (int bit = 0; bit < cms_numberOfFlags; ++bit)
	{
		if (bit > 0)
			m_offsets[cms_positionWOffset + bit - 1] = offset;
		if (m_flags & (1u << bit))
			offset += cms_vertexComponentSizes[bit];
	}
	for (int set = 0; set < cms_maximumNumberOfTextureCoordinateSets; ++set)
	{
		m_offsets[cms_textureCoordinateSet0Offset + set] = offset;
		offset += m_textureCoordinateSetDimensions[set] * cms_bytesPerTextureCoordinate;
	}
	m_offsets[cms_textureCoordinateSet0Offset + cms_maximumNumberOfTextureCoordinateSets] = offset;

	// Add one set of dimension 2 to that example and the vertex is 32 bytes, 4 of them texture
	// coordinates. Sets past the count have dimension 0, so slot 8 equals the vertex size as well.
	m_vertexSize = m_offsets[cms_textureCoordinateSet0Offset + m_numberOfTextureCoordinateSets];
	m_textureCoordinateSize = m_vertexSize - m_offsets[cms_textureCoordinateSet0Offset];
}
