#ifndef INCLUDED_Icon_H
#define INCLUDED_Icon_H

#include "shared/resource/FileResource.h"

#include <memory>

class UiImage;

// A small named picture file (".icn") holding one user-interface image.
class Icon : public FileResource
{
public:
	explicit Icon(CrcString const & fileName);
	~Icon() override;

	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	// The image's entries under the field "Image". Decoding makes a new image (holders of the
	// old one keep it), as a reload does.
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	void reload() override;

	std::shared_ptr<UiImage> getImage() const;

private:
	// Fatal when the image leads back to this icon, through icons or layers.
	void checkNotReachedFrom(UiImage const & image) const;

	std::shared_ptr<UiImage> m_image;
};

#endif
