#include "shared/icon/Icon.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/userInterface/UiButtonStyleHelpers.h"
#include "shared/userInterface/UiImage.h"

#include <set>
#include <vector>

namespace IconNamespace
{
	Tag const cms_iconFormTag = makeTag("ICON");
	Tag const cms_iconVersion0000 = makeTag("0000");
	char const * const cms_encodedImageEntry = "Image";
}

using namespace IconNamespace;

Icon::Icon(CrcString const & fileName) :
	FileResource(fileName),
	m_image()
{
	reload();
}

Icon::~Icon() = default;

void Icon::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	reader->enterForm(cms_iconFormTag);
	if (reader->getCurrentTag() != cms_iconVersion0000)
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->enterForm(cms_iconVersion0000);
	std::shared_ptr<UiImage> const image = std::make_shared<UiImage>(*reader);
	reader->exitForm();
	reader->exitForm();

	checkNotReachedFrom(*image);
	m_image = image;
}

// The first load of an icon that names itself, through its image or its layers, ends in the
// resource list's cycle report; a reload or a decode finds itself in the list's cache instead,
// so the icons it reaches are followed here, or drawing it would never end.
void Icon::checkNotReachedFrom(UiImage const & image) const
{
	std::set<Icon const *> visited;
	std::vector<UiImage const *> images(1, &image);
	while (!images.empty())
	{
		UiImage const * const next = images.back();
		images.pop_back();
		if (!next)
			continue;
		if (next->getImageType() == UiImage::IT_icon && next->getIcon())
		{
			Icon const * const icon = next->getIcon().get();
			FATAL(icon == this, ("Icon: %s refers back to itself through its image", getName().getString()));
			if (visited.insert(icon).second)
				images.push_back(icon->getImage().get());
		}
		for (UiImage::Layer const & layer : next->getLayers())
			images.push_back(layer.image.get());
	}
}

std::shared_ptr<UiImage> Icon::getImage() const
{
	return m_image;
}

void Icon::validate() const
{
	if (m_image)
		m_image->validate(CrcString::empty, getFileName(), CrcString::empty, false);
}

void Icon::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_iconFormTag);
	writer.insertForm(cms_iconVersion0000);
	if (m_image)
		m_image->save(writer);
	else
		UiImage().save(writer);
	writer.exitForm();
	writer.exitForm();
}

// An icon belongs to no domain: its image offers the labels of none.
void Icon::encodeData(DataEncoder & encoder) const
{
	if (m_image)
		UiButtonStyleHelpers::encodeImage(encoder, cms_encodedImageEntry, *m_image, CrcString::empty);
	else
		UiButtonStyleHelpers::encodeImage(encoder, cms_encodedImageEntry, UiImage(), CrcString::empty);
}

void Icon::decodeData(DataEncoder const & encoder)
{
	std::shared_ptr<UiImage> const image = m_image ? std::make_shared<UiImage>(*m_image) : std::make_shared<UiImage>();
	UiButtonStyleHelpers::decodeImage(encoder, cms_encodedImageEntry, *image);
	checkNotReachedFrom(*image);
	m_image = image;
}
