#ifndef INCLUDED_CheckboxUiControl_H
#define INCLUDED_CheckboxUiControl_H

#include "shared/userInterface/UiControl.h"

#include <memory>

class SoundTemplate;
class UiCheckboxStyle;
class UiText;

// One boolean label of the page's parameter interface shown as a box with a caption beside
// it. It keeps no checked state of its own: it draws whatever the label answers, and a tap
// (a touch that began on the box and ends on it) plays the style's click sound and sends the
// same label as a UI event, so that whoever answers the label flips it. Its look is a named
// style of UiCheckboxStyleTable, or the style stored inside it when the name is empty.
//
// Form "CBXC" holds one version form: "0004" (written) chunk "DATA" (label, style name), the
// inline style's form "CSTY" only when the name is empty, the caption's form "TEXT"; "0003"
// always holds the inline style; "0002" holds two images, the caption and a chunk "DATA"
// naming the text style and the click sound, from which the inline style is built.
class CheckboxUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	// Registers "CBXC" and the remove step "CheckboxUiControl".
	static void install();

	CheckboxUiControl();
	~CheckboxUiControl() override;

	void load(DataFileReadInterface & reader);

	Tag getTag() const override;
	bool hitTest(int32 x, int32 y, UiParameterInterface & parameterInterface, std::string const & suffix) const override;
	void sizeToImage() override;
	bool processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix) override;
	void render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin) override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder, CrcString const & domain) const override;
	void save(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & pageName, CrcString const & domain) const override;
	void getImages(Images & images) const override;
	void scale(float factorX, float factorY) override;

	CrcString const & getCheckLabel() const;
	void setCheckLabel(CrcString const & checkLabel);
	CrcString const & getStyleName() const;
	// The inline style when the name is empty, else the table's style of that name (its
	// default style for an unknown one); looked up on every use.
	std::shared_ptr<UiCheckboxStyle const> getStyle() const;
	std::shared_ptr<UiCheckboxStyle> const & getInlineStyle() const;
	std::shared_ptr<UiText> const & getText() const;
	std::shared_ptr<SoundTemplate const> const & getClickSound() const;
	// Each fetches the click sound of the style in use again.
	void setStyleName(CrcString const & styleName);
	void setInlineStyle(std::shared_ptr<UiCheckboxStyle> const & style);
	void setText(std::shared_ptr<UiText> const & text);

private:
	void loadVersion(DataFileReadInterface & reader, Tag version);
	void refreshClickSound();

	CrcString m_checkLabel;
	CrcString m_styleName;
	std::shared_ptr<UiCheckboxStyle> m_inlineStyle;
	std::shared_ptr<UiText> m_text;
	std::shared_ptr<SoundTemplate const> m_clickSound;
	int32 m_trackedTouch;
};

#endif
