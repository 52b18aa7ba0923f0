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
	void reload() override;

	std::shared_ptr<UiImage> getImage() const;

private:
	std::shared_ptr<UiImage> m_image;
};

#endif
