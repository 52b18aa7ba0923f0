/*
 * Reads and writes the image control's form, keeping the rotation in radians in memory while files
 * and encoder records hold degrees. The control draws its one image stretched over its rectangle.
 * load and decodeData fill the rotation and image that render, validate and getImages later read.
 * The constructor, load and setImage each leave m_image non-null, so those calls can dereference
 * it without checks. Input and page scaling are ignored.
 */
#include "shared/userInterface/ImageUiControl.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/math/Math.h"
#include "shared/math/Rectangle2d.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiImage.h"

namespace ImageUiControlNamespace
{
	Tag const cms_imageControlVersion0003 = makeTag("0003");
	Tag const cms_imageControlVersion0004 = makeTag("0004");
	Tag const cms_imageControlDataTag = makeTag("DATA");
}

using namespace ImageUiControlNamespace;

Tag const ImageUiControl::cms_tag = makeTag("IMGC");

void ImageUiControl::install()
{
	UiControlFactory::installKind<ImageUiControl>("ImageUiControl");
}

ImageUiControl::ImageUiControl() :
	UiControl("ImageUiControl"),
	m_rotation(0.0f),
	m_image(std::make_shared<UiImage>())
{
}

void ImageUiControl::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// After the report the form is still entered, and reading goes on with the version 0003
	// layout, since only 0004 adds the DATA chunk.
	if (version != cms_imageControlVersion0003 && version != cms_imageControlVersion0004)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	// Reset here so a 0003 file, which carries no rotation, does not keep a previous value.
	m_rotation = 0.0f;
	if (version == cms_imageControlVersion0004)
	{
		reader.enterChunk(cms_imageControlDataTag);
		m_rotation = Math::degreesToRadians(reader.readFloat());
		reader.exitChunk();
	}
	m_image = std::make_shared<UiImage>(reader);
	reader.exitForm();
	reader.exitForm();
}

void ImageUiControl::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// Always writes the newest layout, so a loaded 0003 file is saved back as 0004 with its
	// rotation.
	writer.insertForm(cms_imageControlVersion0004);
	writer.insertChunk(cms_imageControlDataTag);
	writer.writeFloat(Math::radiansToDegrees(m_rotation), "Rotation");
	writer.exitChunk();
	m_image->save(writer);
	writer.exitForm();
	writer.exitForm();
}

std::shared_ptr<UiImage> const & ImageUiControl::getImage() const
{
	return m_image;
}

void ImageUiControl::setImage(std::shared_ptr<UiImage> const & image)
{
	// A null argument becomes a fresh empty image, so render and the other calls never meet a null
	// pointer.
	m_image = image ? image : std::make_shared<UiImage>();
}

float ImageUiControl::getRotation() const
{
	return m_rotation;
}

void ImageUiControl::setRotation(float const radians)
{
	m_rotation = radians;
}

Tag ImageUiControl::getTag() const
{
	return cms_tag;
}

bool ImageUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface &, std::string const &) const
{
	return containsPagePoint(x, y);
}

void ImageUiControl::sizeToImage()
{
	int width = getWidth();
	int height = getHeight();
	// The current size is passed in as the starting values, so any dimension getSourceSize leaves
	// unwritten keeps the control's size.
	m_image->getSourceSize(width, height);
	setSize(width, height);
}

bool ImageUiControl::processInput(WindowEvent const &, UiParameterInterface &, std::string const &)
{
	return false;
}

void ImageUiControl::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	// Nothing is drawn for an empty image, or when resolving it against the parameters and suffix
	// yields null.
	if (m_image->isEmpty())
		return;
	std::shared_ptr<UiImage const> const image = m_image->resolve(parameterInterface, suffix);
	if (!image)
		return;
	IntRectangle const local = getLocalRectangle();
	Vector2d const position(origin.x + static_cast<float>(local.getX0()), origin.y + static_cast<float>(local.getY0()));
	// The whole source (0 to 1 on both axes) is stretched to the control's size at origin plus its
	// local corner, and turned by m_rotation.
	image->render(renderer, position, Vector2d(static_cast<float>(getWidth()), static_cast<float>(getHeight())), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, m_rotation, 1.0f);
}

void ImageUiControl::decodeData(DataEncoder const & encoder)
{
	// degrees starts at 0, so if getFloat leaves it untouched the rotation becomes zero.
	float degrees = 0.0f;
	encoder.getFloat("Rotation", degrees);
	m_rotation = Math::degreesToRadians(degrees);
}

void ImageUiControl::encodeData(DataEncoder & encoder, CrcString const &) const
{
	encoder.setFloat("Rotation", Math::radiansToDegrees(m_rotation));
}

void ImageUiControl::validate(CrcString const & pageName, CrcString const & domain) const
{
	m_image->validate(domain, pageName, CrcString(getPath()), false);
}

void ImageUiControl::getImages(Images & images) const
{
	images.push_back(m_image);
}

void ImageUiControl::scale(float, float)
{
}
