/*
 * Draws one image whose canvas rectangle and texture coordinates move linearly from start values
 * to end values over the clip's span. The four rectangles are written in a DATA chunk followed by
 * the image's own save, and they are read back in the same order. In the editor they appear as
 * named sub-encoders with one field per corner. render turns the interpolated canvas rectangle
 * into a screen position and size using the scales and offsets passed down.
 */
#include "shared/cutscene/ImageClip.h"

#include "shared/cutscene/ClipFactory.h"
#include "shared/userInterface/UiButtonStyleHelpers.h"
#include "shared/userInterface/UiImage.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

#include <algorithm>
#include <cmath>

namespace ImageClipNamespace
{
	Tag const cms_imageClipVersion0000 = makeTag("0000");
	Tag const cms_imageClipDataTag = makeTag("DATA");

	char const * const cms_imageName = "Image";
	char const * const cms_startExtentName = "StartExtent";
	char const * const cms_startUvsName = "StartUvs";
	char const * const cms_endExtentName = "EndExtent";
	char const * const cms_endUvsName = "EndUvs";
	// Extents and uvs use different corner names in the encoder, but both map in order to x0, y0,
	// x1 and y1 of Rectangle2d.
	char const * const cms_extentCorners[4] = {"x0", "y0", "x1", "y1"};
	char const * const cms_uvCorners[4] = {"u0", "v0", "u1", "v1"};

	float interpolateClipValue(float const start, float const end, float const u)
	{
		// A u of 0 gives the start value and 1 gives the end value; from 0 to 100 at u 0.25 the
		// result is 25.
		return start + (end - start) * u;
	}

	Rectangle2d interpolateClipValue(Rectangle2d const & start, Rectangle2d const & end, float const u)
	{
		return Rectangle2d(interpolateClipValue(start.getX0(), end.getX0(), u), interpolateClipValue(start.getY0(), end.getY0(), u), interpolateClipValue(start.getX1(), end.getX1(), u), interpolateClipValue(start.getY1(), end.getY1(), u));
	}

	// A sub-encoder of the rectangle's four corners under the names given.
	void encodeClipRectangle(DataEncoder & encoder, char const * const name, Rectangle2d const & rectangle, char const * const (&corners)[4])
	{
		DataEncoder sub;
		sub.setFloat(corners[0], rectangle.getX0());
		sub.setFloat(corners[1], rectangle.getY0());
		sub.setFloat(corners[2], rectangle.getX1());
		sub.setFloat(corners[3], rectangle.getY1());
		encoder.setSubEncoder(name, sub);
	}

	void decodeClipRectangle(DataEncoder const & encoder, char const * const name, Rectangle2d & rectangle, char const * const (&corners)[4])
	{
		DataEncoder sub;
		// With no sub-encoder of that name, the rectangle is left as it is.
		if (!encoder.getSubEncoder(name, sub))
			return;
		// Each corner starts at its current value before getFloat is asked for it.
		float values[4] = {rectangle.getX0(), rectangle.getY0(), rectangle.getX1(), rectangle.getY1()};
		for (int corner = 0; corner < 4; ++corner)
			sub.getFloat(corners[corner], values[corner]);
		rectangle = Rectangle2d(values[0], values[1], values[2], values[3]);
	}
}

using namespace ImageClipNamespace;

Tag const ImageClip::cms_tag = makeTag("IMGC");

void ImageClip::install()
{
	ClipFactory::installKind<ImageClip>("ImageClip");
}

ImageClip::ImageClip() :
	Clip("ImageClip"),
	m_image(std::make_shared<UiImage>()),
	m_startExtent(0.0f, 0.0f, 100.0f, 100.0f),
	m_startUvs(0.0f, 0.0f, 1.0f, 1.0f),
	m_endExtent(0.0f, 0.0f, 100.0f, 100.0f),
	m_endUvs(0.0f, 0.0f, 1.0f, 1.0f)
{
}

ImageClip::~ImageClip() = default;

Tag ImageClip::getTag() const
{
	return cms_tag;
}

void ImageClip::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writeClip(writer);
	writer.insertForm(cms_imageClipVersion0000);
	writer.insertChunk(cms_imageClipDataTag);
	// The order here is the one read expects: start extent, start uvs, end extent, end uvs, then
	// the image.
	DataFileUtilities::writeRectangle(writer, m_startExtent, cms_startExtentName);
	DataFileUtilities::writeRectangle(writer, m_startUvs, cms_startUvsName);
	DataFileUtilities::writeRectangle(writer, m_endExtent, cms_endExtentName);
	DataFileUtilities::writeRectangle(writer, m_endUvs, cms_endUvsName);
	writer.exitChunk();
	m_image->save(writer);
	writer.exitForm();
	writer.exitForm();
}

void ImageClip::read(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	readClip(reader);
	if (reader.getCurrentTag() != cms_imageClipVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_imageClipVersion0000);
	reader.enterChunk(cms_imageClipDataTag);
	m_startExtent = DataFileUtilities::readRectangle(reader);
	m_startUvs = DataFileUtilities::readRectangle(reader);
	m_endExtent = DataFileUtilities::readRectangle(reader);
	m_endUvs = DataFileUtilities::readRectangle(reader);
	reader.exitChunk();
	// A new image built from the reader replaces the old pointer; anyone still holding the
	// previous one from getImage keeps that object.
	m_image = std::make_shared<UiImage>(reader);
	reader.exitForm();
	reader.exitForm();
}

void ImageClip::render(Cutscene const &, UiRenderer & renderer, float const time, float const scaleX, float const scaleY, float const alpha, float const offsetX, float const offsetY)
{
	float const duration = getDuration();
	// A zero, negative or NaN duration draws nothing, which also keeps the division below away
	// from zero.
	if (!(duration > 0.0f) || !isActiveAt(time))
		return;
	// Starting at 2.0 s with a duration of 4.0, a time of 3.0 gives a u of 0.25; the clamp keeps u
	// between 0 and 1.
	float const u = std::clamp((time - getAbsoluteStartTime()) / duration, 0.0f, 1.0f);
	Rectangle2d const extent = interpolateClipValue(m_startExtent, m_endExtent, u);
	Rectangle2d const uvs = interpolateClipValue(m_startUvs, m_endUvs, u);
	// The position comes from corner x0, y0, and the size uses absolute spans. An extent of (10,
	// 20, 110, 70) at scale 2 with no offset gives position (20, 40) and size (200, 100).
	Vector2d const position(extent.getX0() * scaleX + offsetX, extent.getY0() * scaleY + offsetY);
	Vector2d const size(std::fabs(extent.getX1() - extent.getX0()) * scaleX, std::fabs(extent.getY1() - extent.getY0()) * scaleY);
	// The clip's fade and the alpha passed down multiply, so 0.5 and 0.8 give 0.4.
	m_image->render(renderer, position, size, uvs, 0, 0, 0.0f, getFadeAlpha(time) * alpha);
}

void ImageClip::encodeData(DataEncoder & encoder) const
{
	UiButtonStyleHelpers::encodeImage(encoder, cms_imageName, *m_image, CrcString::empty);
	encodeClipRectangle(encoder, cms_startExtentName, m_startExtent, cms_extentCorners);
	encodeClipRectangle(encoder, cms_endExtentName, m_endExtent, cms_extentCorners);
	encodeClipRectangle(encoder, cms_startUvsName, m_startUvs, cms_uvCorners);
	encodeClipRectangle(encoder, cms_endUvsName, m_endUvs, cms_uvCorners);
}

void ImageClip::decodeData(DataEncoder const & encoder)
{
	UiButtonStyleHelpers::decodeImage(encoder, cms_imageName, *m_image);
	decodeClipRectangle(encoder, cms_startExtentName, m_startExtent, cms_extentCorners);
	decodeClipRectangle(encoder, cms_endExtentName, m_endExtent, cms_extentCorners);
	decodeClipRectangle(encoder, cms_startUvsName, m_startUvs, cms_uvCorners);
	decodeClipRectangle(encoder, cms_endUvsName, m_endUvs, cms_uvCorners);
}

void ImageClip::validate(CrcString const & cutsceneName) const
{
	// The image's checks run under a context built by getValidationContext from the cutscene's
	// name, with "Image" as the field.
	m_image->validate(CrcString::empty, CrcString(getValidationContext(cutsceneName).c_str()), CrcString(cms_imageName), false);
}

std::shared_ptr<UiImage> const & ImageClip::getImage() const
{
	return m_image;
}

Rectangle2d const & ImageClip::getStartExtent() const
{
	return m_startExtent;
}

Rectangle2d const & ImageClip::getStartUvs() const
{
	return m_startUvs;
}

Rectangle2d const & ImageClip::getEndExtent() const
{
	return m_endExtent;
}

Rectangle2d const & ImageClip::getEndUvs() const
{
	return m_endUvs;
}
