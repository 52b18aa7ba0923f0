#ifndef INCLUDED_UiCheckboxStyle_H
#define INCLUDED_UiCheckboxStyle_H

#include "shared/core/CrcString.h"
#include "shared/math/Vector2d.h"

#include <memory>
#include <string>
#include <vector>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class UiImage;
class UiParameterInterface;
class UiRenderer;
class UiText;

// The look of a checkbox: the box unchecked and checked, the text style of its label and the
// sound its users play on a click. Stored as form "CSTY" holding form "0000": two forms
// "IMAG" and chunk "DATA" with the two names.
class UiCheckboxStyle
{
public:
	UiCheckboxStyle();
	// From a reader at its form "CSTY".
	explicit UiCheckboxStyle(DataFileReadInterface & reader);
	// An empty image pointer becomes a new Empty image.
	UiCheckboxStyle(std::shared_ptr<UiImage> const & image, std::shared_ptr<UiImage> const & checkedImage, CrcString const & textStyle, CrcString const & clickSound);
	~UiCheckboxStyle();

	void write(DataFileWriteInterface & writer) const;
	// Sub-encoders "Image", "Checked Image" and "CheckboxStyle Properties".
	void encode(DataEncoder & encoder, CrcString const & domain) const;
	void decode(DataEncoder const & encoder);
	// Warnings only.
	void validate(CrcString const & domain, CrcString const & ownerName, CrcString const & elementName, bool allowEmpty) const;

	// The box of the state over the rectangle (none when checked and there is no checked
	// image) and the label left-aligned at its right edge.
	void render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & position, Vector2d const & size, bool checked, UiText & text) const;

	// Appends the image and the checked image.
	void getImages(std::vector<std::shared_ptr<UiImage const>> & images) const;
	void getSourceSize(int & width, int & height) const;

	std::shared_ptr<UiImage> const & getImage() const;
	std::shared_ptr<UiImage> const & getCheckedImage() const;
	CrcString const & getTextStyleName() const;
	CrcString const & getClickSoundName() const;

private:
	std::shared_ptr<UiImage> m_image;
	std::shared_ptr<UiImage> m_checkedImage;
	CrcString m_textStyle;
	CrcString m_clickSound;
};

#endif
