/*
 * Implements a checkbox control whose checked look comes from a boolean parameter label and whose
 * tap sends that label back as a UI event. load, decodeData and the style setters each end by
 * calling refreshClickSound, so m_clickSound always follows the style getStyle returns at that
 * moment. processInput follows a single touch through m_trackedTouch from touch-began to
 * touch-ended. encodeData and decodeData carry the same three sub-encoders, and the inline style's
 * sub-encoder is only written or read while the style name is empty. save always writes version
 * "0004", while loadVersion accepts "0002", "0003" and "0004".
 */
#include "shared/userInterface/CheckboxUiControl.h"

#include "shared/audio/Audio.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/graphics/Font.h"
#include "shared/userInterface/UiCheckboxStyle.h"
#include "shared/userInterface/UiCheckboxStyleTable.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiText.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>

namespace CheckboxUiControlNamespace
{
	Tag const cms_checkboxVersion0002 = makeTag("0002");
	Tag const cms_checkboxVersion0003 = makeTag("0003");
	Tag const cms_checkboxVersion0004 = makeTag("0004");
	Tag const cms_checkboxDataTag = makeTag("DATA");

	char const * const cms_checkLabelField = "Check Label (boolean)";
	char const * const cms_checkboxStyleNameField = "CheckboxStyleName";
	char const * const cms_checkboxPropertiesSubEncoder = "Checkbox Properties";
	char const * const cms_checkboxStyleSubEncoder = "CheckboxStyle";
	char const * const cms_checkboxTextSubEncoder = "Text";

	// Value of m_trackedTouch while no touch is being followed; it is set in the constructor and
	// again after each tracked touch ends.
	int32 const cms_noTouch = -1;
}

using namespace CheckboxUiControlNamespace;

Tag const CheckboxUiControl::cms_tag = makeTag("CBXC");

void CheckboxUiControl::install()
{
	UiControlFactory::installKind<CheckboxUiControl>("CheckboxUiControl");
}

CheckboxUiControl::CheckboxUiControl() :
	UiControl("CheckboxUiControl"),
	m_checkLabel(),
	m_styleName(),
	m_inlineStyle(std::make_shared<UiCheckboxStyle>()),
	m_text(std::make_shared<UiText>()),
	m_clickSound(),
	m_trackedTouch(cms_noTouch)
{
}

CheckboxUiControl::~CheckboxUiControl() = default;

// ----------------------------------------------------------------------

void CheckboxUiControl::load(DataFileReadInterface & reader)
{
	// The version is the tag of the form inside "CBXC". It is read before that form is entered, so
	// that loadVersion can choose the layout.
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	reader.enterForm(version);
	loadVersion(reader, version);
	reader.exitForm();
	reader.exitForm();
	// Loading can replace both the style name and the inline style, so the cached click sound is
	// fetched again only after both are final.
	refreshClickSound();
}

void CheckboxUiControl::loadVersion(DataFileReadInterface & reader, Tag const version)
{
	if (version == cms_checkboxVersion0002)
	{
		// In version "0002" the two images and the caption come before the "DATA" chunk; in later
		// versions the chunk comes first.
		std::shared_ptr<UiImage> const image = std::make_shared<UiImage>(reader);
		std::shared_ptr<UiImage> const checkedImage = std::make_shared<UiImage>(reader);
		m_text = std::make_shared<UiText>(reader);
		reader.enterChunk(cms_checkboxDataTag);
		CrcString textStyle;
		reader.readString(textStyle);
		// This byte is read and then dropped; reading it keeps the reader in line for the two
		// strings that follow.
		static_cast<void>(reader.readUint8());
		CrcString clickSound;
		reader.readString(clickSound);
		reader.readString(m_checkLabel);
		reader.exitChunk();
		// The name is cleared so that getStyle returns the inline style built on the next line
		// from the two images, the text style and the click sound.
		m_styleName = CrcString();
		m_inlineStyle = std::make_shared<UiCheckboxStyle>(image, checkedImage, textStyle, clickSound);
		return;
	}
	if (version != cms_checkboxVersion0003 && version != cms_checkboxVersion0004)
		DataFileUtilities::reportUnknownVersionTag(reader);

	reader.enterChunk(cms_checkboxDataTag);
	reader.readString(m_checkLabel);
	reader.readString(m_styleName);
	reader.exitChunk();
	// Version "0003" always stores the inline style form. Version "0004" stores it only when the
	// name is empty, as save writes it. With a name set, m_inlineStyle keeps what it already held.
	if (version == cms_checkboxVersion0003 || m_styleName.isEmpty())
		m_inlineStyle = std::make_shared<UiCheckboxStyle>(reader);
	m_text = std::make_shared<UiText>(reader);
}

void CheckboxUiControl::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cms_checkboxVersion0004);
	writer.insertChunk(cms_checkboxDataTag);
	writer.writeString(m_checkLabel, cms_checkLabelField);
	writer.writeString(m_styleName, cms_checkboxStyleNameField);
	writer.exitChunk();
	// Written only under the same empty-name rule that loadVersion uses to read it back.
	if (m_styleName.isEmpty())
		m_inlineStyle->write(writer);
	m_text->write(writer);
	writer.exitForm();
	writer.exitForm();
}

// ----------------------------------------------------------------------

Tag CheckboxUiControl::getTag() const
{
	return cms_tag;
}

// The caption beside the box counts too. Its area is worked out from the control's own offset
// and size, not its page rectangle, as the stored pages expect: it lines up with the box for
// a control hung at its parent's top-left corner.
bool CheckboxUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface & parameterInterface, std::string const & suffix) const
{
	if (containsPagePoint(x, y))
		return true;

	int const selfAnchorX = getSelfAnchorX();
	// With self anchor 0 the caption starts at the box's right edge; otherwise it is placed from
	// the box's left offset minus its width. For example, offset x 10 and width 32 give 42 in the
	// first case and -22 in the second. makeRectangle then aligns the rectangle by the same self
	// anchor.
	int32 const anchorX = selfAnchorX == 0 ? getOffsetX() + getWidth() : getOffsetX() - getWidth();
	// Vertical middle of the box: offset y 5 and height 20 give 15. VA_center centres one font
	// line height on it.
	int32 const anchorY = getOffsetY() + getHeight() / 2;
	Font const & font = *UiTextStyleTable::getFont(getStyle()->getTextStyleName());
	int32 const width = UiRenderer::getTextWidth(font, m_text->getText(parameterInterface, suffix).c_str());
	return UiRenderer::makeRectangle(anchorX, anchorY, width, font.getLineHeight(), selfAnchorX, UiRenderer::VA_center).contains(x, y);
}

void CheckboxUiControl::sizeToImage()
{
	// The size comes from the inline style even while a named style is in use.
	int width = 0;
	int height = 0;
	m_inlineStyle->getSourceSize(width, height);
	setSize(width, height);
}

// A touch is the checkbox's when it began on the box; it is consumed wherever it ends, and
// only an end on the box plays the sound and sends the label.
bool CheckboxUiControl::processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix)
{
	if (event.kind == WindowEvent::K_touchBegan)
	{
		// A touch that begins off the box returns false, so it stays free for other controls.
		if (!containsPagePoint(event.x, event.y))
			return false;
		// A second touch-began on the box replaces the touch being followed.
		m_trackedTouch = event.touchId;
		return true;
	}
	if (event.kind == WindowEvent::K_touchEnded && event.touchId == m_trackedTouch)
	{
		// Cleared before the position test, so an end off the box still releases the touch and is
		// consumed.
		m_trackedTouch = cms_noTouch;
		if (containsPagePoint(event.x, event.y))
		{
			if (m_clickSound)
				Audio::playOneShot(0, m_clickSound, true);
			// The control never flips the value itself; it only sends the label, and render shows
			// the new value once the label answers differently.
			sendUiEvent(parameterInterface, m_checkLabel, suffix, 0.0f);
		}
		return true;
	}
	return false;
}

void CheckboxUiControl::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	// Read again on every frame, because the control stores no checked state.
	bool const checked = parameterInterface.getBooleanWithSuffix(m_checkLabel, suffix);
	IntRectangle const local = getLocalRectangle();
	Vector2d const position(static_cast<float>(local.getX0()) + origin.x, static_cast<float>(local.getY0()) + origin.y);
	getStyle()->render(renderer, parameterInterface, suffix, position, Vector2d(static_cast<float>(getWidth()), static_cast<float>(getHeight())), checked, *m_text);
}

// ----------------------------------------------------------------------

void CheckboxUiControl::decodeData(DataEncoder const & encoder)
{
	DataEncoder properties;
	encoder.getSubEncoder(cms_checkboxPropertiesSubEncoder, properties);
	properties.getStringSelection(cms_checkLabelField, m_checkLabel);
	CrcString styleName;
	properties.getStringSelection(cms_checkboxStyleNameField, styleName);
	// A changed style name replaces the inline style with a default one, and any style sub-encoder
	// sent in the same decode is ignored. If the name is unchanged and set, the style is left
	// alone.
	if (styleName != m_styleName)
	{
		m_styleName = styleName;
		m_inlineStyle = std::make_shared<UiCheckboxStyle>();
	}
	else if (m_styleName.isEmpty())
	{
		DataEncoder styleEncoder;
		if (encoder.getSubEncoder(cms_checkboxStyleSubEncoder, styleEncoder))
			m_inlineStyle->decode(styleEncoder);
	}
	DataEncoder textEncoder;
	if (encoder.getSubEncoder(cms_checkboxTextSubEncoder, textEncoder))
		m_text->decode(textEncoder);
	refreshClickSound();
}

void CheckboxUiControl::encodeData(DataEncoder & encoder, CrcString const & domain) const
{
	DataEncoder properties;
	// Only boolean labels of the given domain are offered as choices.
	properties.setStringSelection(cms_checkLabelField, UiParameterTable::getLabelChoices(UiParameterTable::T_boolean, domain), m_checkLabel);
	properties.setStringSelection(cms_checkboxStyleNameField, UiCheckboxStyleTable::getStyleNames(), m_styleName);
	encoder.setSubEncoder(cms_checkboxPropertiesSubEncoder, properties);
	// The inline style is only offered for editing while no named style is chosen, which matches
	// decodeData.
	if (m_styleName.isEmpty())
	{
		DataEncoder styleEncoder;
		m_inlineStyle->encode(styleEncoder, domain);
		encoder.setSubEncoder(cms_checkboxStyleSubEncoder, styleEncoder);
	}
	DataEncoder textEncoder;
	m_text->encode(textEncoder, domain);
	encoder.setSubEncoder(cms_checkboxTextSubEncoder, textEncoder);
}

void CheckboxUiControl::validate(CrcString const & pageName, CrcString const & domain) const
{
	std::string const path = getPath();
	CrcString const element(path.c_str());
	WARNING(!UiParameterTable::hasLabel(UiParameterTable::T_boolean, domain, m_checkLabel), ("CheckboxUiControl::validate(%s): '%s' uses unknown boolean parameter '%s'", pageName.getString(), path.c_str(), m_checkLabel.getString()));
	if (!m_styleName.isEmpty())
	{
		std::vector<CrcString> const & names = UiCheckboxStyleTable::getStyleNames();
		WARNING(std::find(names.begin(), names.end(), m_styleName) == names.end(), ("CheckboxUiControl::validate(%s): '%s' uses unknown checkbox style '%s'", pageName.getString(), path.c_str(), m_styleName.getString()));
	}
	// The inline style is checked even while a named style replaces it.
	m_inlineStyle->validate(domain, pageName, element, true);
	m_text->validate(domain, pageName, element, true);
	// Click sounds are played as one-shots, so a 3d template is flagged here.
	WARNING(m_clickSound && m_clickSound->is3d(), ("CheckboxUiControl::validate(%s): '%s' uses 3d sound '%s' for click", pageName.getString(), path.c_str(), m_clickSound->getFileName().getString()));
}

void CheckboxUiControl::getImages(Images & images) const
{
	m_inlineStyle->getImages(images);
}

// The box keeps its size, whatever factors are passed.
void CheckboxUiControl::scale(float, float)
{
}

// ----------------------------------------------------------------------

CrcString const & CheckboxUiControl::getCheckLabel() const
{
	return m_checkLabel;
}

void CheckboxUiControl::setCheckLabel(CrcString const & checkLabel)
{
	m_checkLabel = checkLabel;
}

CrcString const & CheckboxUiControl::getStyleName() const
{
	return m_styleName;
}

std::shared_ptr<UiCheckboxStyle const> CheckboxUiControl::getStyle() const
{
	if (m_styleName.isEmpty())
		return m_inlineStyle;
	return UiCheckboxStyleTable::findStyle(m_styleName);
}

std::shared_ptr<UiCheckboxStyle> const & CheckboxUiControl::getInlineStyle() const
{
	return m_inlineStyle;
}

std::shared_ptr<UiText> const & CheckboxUiControl::getText() const
{
	return m_text;
}

std::shared_ptr<SoundTemplate const> const & CheckboxUiControl::getClickSound() const
{
	return m_clickSound;
}

void CheckboxUiControl::setStyleName(CrcString const & styleName)
{
	m_styleName = styleName;
	refreshClickSound();
}

void CheckboxUiControl::setInlineStyle(std::shared_ptr<UiCheckboxStyle> const & style)
{
	// A null argument is replaced by a default style. This keeps m_inlineStyle non-null, which
	// sizeToImage, save and getImages dereference without checking.
	m_inlineStyle = style ? style : std::make_shared<UiCheckboxStyle>();
	refreshClickSound();
}

void CheckboxUiControl::setText(std::shared_ptr<UiText> const & text)
{
	// m_text gets the same treatment, because hitTest, render and save dereference it.
	m_text = text ? text : std::make_shared<UiText>();
}

void CheckboxUiControl::refreshClickSound()
{
	CrcString const & name = getStyle()->getClickSoundName();
	// An empty sound name leaves a null sound, and processInput then plays nothing on a tap.
	m_clickSound = name.isEmpty() ? std::shared_ptr<SoundTemplate const>() : SoundTemplateList::fetch(name);
}
