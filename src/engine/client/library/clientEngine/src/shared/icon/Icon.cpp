#include "shared/icon/Icon.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/userInterface/UiImage.h"

#include <set>

namespace IconNamespace
{
	Tag const cms_iconFormTag = makeTag("ICON");
	Tag const cms_iconVersion0000 = makeTag("0000");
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

	// The first load of an icon that names itself ends in the resource list's cycle report;
	// a reload finds itself in the list's cache instead, so the chain is followed here, or
	// drawing and measuring it would never end.
	std::set<Icon const *> visited;
	for (std::shared_ptr<UiImage> link = image; link && link->getImageType() == UiImage::IT_icon && link->getIcon();)
	{
		Icon const * const icon = link->getIcon().get();
		FATAL(icon == this, ("Icon::reload: %s refers back to itself through its image", getName().getString()));
		if (!visited.insert(icon).second)
			break;
		link = icon->getImage();
	}

	m_image = image;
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
