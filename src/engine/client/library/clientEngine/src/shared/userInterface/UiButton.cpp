/*
 * Implements a push button core that reads and writes form "BUTT", mirrors its settings through
 * DataEncoder sub-encoders, and tracks one touch through processInput. Its look comes from
 * getStyle: the inline style while the style name is empty, otherwise the style table's entry,
 * looked up on each call. The hover and click sounds are cached from the style in use by
 * resolveSounds, which the reader constructor, decode and the style setters call; any other change
 * to a style leaves the cached sounds as they were. The touch id is -1 while no touch is tracked,
 * and m_pressed tells whether the tracked touch is over the button.
 */
#include "shared/userInterface/UiButton.h"

#include "shared/audio/Audio.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/userInterface/UiButtonStyle.h"
#include "shared/userInterface/UiButtonStyleTable.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiText.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>

namespace UiButtonNamespace
{
	Tag const cms_buttonFormTag = makeTag("BUTT");
	Tag const cms_buttonVersion0000 = makeTag("0000");
	Tag const cms_buttonVersion0001 = makeTag("0001");
	Tag const cms_buttonVersion0002 = makeTag("0002");
	Tag const cms_buttonVersion0003 = makeTag("0003");
	Tag const cms_buttonDataTag = makeTag("DATA");

	char const * const cms_buttonStyleNameField = "ButtonStyleName";
	char const * const cms_buttonPassthroughField = "Event passthrough";
	char const * const cms_buttonOwnPropertiesName = "Button Properties";
	char const * const cms_buttonInlineStyleName = "ButtonStyle";
	char const * const cms_buttonTextName = "Text";

	std::shared_ptr<SoundTemplate const> fetchButtonSound(CrcString const & name)
	{
		// An empty name gives no sound and skips the fetch.
		return name.isEmpty() ? std::shared_ptr<SoundTemplate const>() : SoundTemplateList::fetch(name);
	}

	void playButtonSound(std::shared_ptr<SoundTemplate const> const & sound)
	{
		// The sound is null when the style names none.
		Audio::playOneShot(0, sound, true);
	}

	void warnButton3dSound(std::shared_ptr<SoundTemplate const> const & sound, char const * const format, CrcString const & ownerName, CrcString const & elementName)
	{
		// Warns only when a sound is set and is 3d; the format takes the owner, the element and
		// the sound's file name.
		WARNING(sound && sound->is3d(), (format, ownerName.getString(), elementName.getString(), sound->getFileName().getString()));
	}
}

using namespace UiButtonNamespace;

// The inline style and the label start as empty objects, so both pointers are set from the start;
// -1 marks that no touch is tracked.
UiButton::UiButton() :
	m_styleName(),
	m_inlineStyle(std::make_shared<UiButtonStyle>()),
	m_text(std::make_shared<UiText>()),
	m_hoverSound(),
	m_clickSound(),
	m_touchId(-1),
	m_pressed(false),
	m_eventPassthrough(false)
{
}

UiButton::UiButton(DataFileReadInterface & reader) :
	UiButton()
{
	load(reader);
	// Sounds are resolved after load, because load replaces the style data they come from.
	resolveSounds();
}

UiButton::~UiButton() = default;

void UiButton::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_buttonFormTag);
	Tag const version = reader.getCurrentTag();
	if (version == cms_buttonVersion0000)
	{
		reader.enterForm(version);
		// Version "0000" stored two images, then the label, then four names in chunk "DATA", which
		// become the text style, hover text style, hover sound and click sound in the order of the
		// style constructor's parameters.
		std::shared_ptr<UiImage> const image = std::make_shared<UiImage>(reader);
		std::shared_ptr<UiImage> const hoverImage = std::make_shared<UiImage>(reader);
		m_text = std::make_shared<UiText>(reader);
		CrcString names[4];
		reader.enterChunk(cms_buttonDataTag);
		for (CrcString & name : names)
			reader.readString(name);
		reader.exitChunk();
		m_inlineStyle = std::make_shared<UiButtonStyle>(image, hoverImage, names[0], names[1], names[2], names[3]);
		reader.exitForm();
	}
	else if (version == cms_buttonVersion0001 || version == cms_buttonVersion0002 || version == cms_buttonVersion0003)
	{
		reader.enterForm(version);
		reader.enterChunk(cms_buttonDataTag);
		reader.readString(m_styleName);
		// Only "0003" carries the passthrough flag; older versions keep the default false.
		if (version == cms_buttonVersion0003)
			m_eventPassthrough = reader.readBool();
		reader.exitChunk();
		// "0001" always stores an inline style; "0002" and "0003" store one only when the style
		// name is empty, as write does, so with a name set the inline style stays empty.
		if (version == cms_buttonVersion0001 || m_styleName.isEmpty())
			m_inlineStyle = std::make_shared<UiButtonStyle>(reader);
		m_text = std::make_shared<UiText>(reader);
		reader.exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

void UiButton::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_buttonFormTag);
	// Always written as "0003"; with a style name set the inline style is not written, so its
	// contents are lost on save.
	writer.insertForm(cms_buttonVersion0003);
	writer.insertChunk(cms_buttonDataTag);
	writer.writeString(m_styleName, cms_buttonStyleNameField);
	writer.writeBool(m_eventPassthrough, cms_buttonPassthroughField);
	writer.exitChunk();
	if (m_styleName.isEmpty())
		m_inlineStyle->write(writer);
	m_text->write(writer);
	writer.exitForm();
	writer.exitForm();
}

void UiButton::encode(DataEncoder & encoder, CrcString const & domain) const
{
	DataEncoder properties;
	// The style table's names are offered as the choices for the style field.
	properties.setStringSelection(cms_buttonStyleNameField, UiButtonStyleTable::getStyleNames(), m_styleName);
	properties.setBoolean(cms_buttonPassthroughField, m_eventPassthrough);
	encoder.setSubEncoder(cms_buttonOwnPropertiesName, properties);
	if (m_styleName.isEmpty())
	{
		DataEncoder style;
		m_inlineStyle->encode(style, domain);
		encoder.setSubEncoder(cms_buttonInlineStyleName, style);
	}
	DataEncoder text;
	m_text->encode(text, domain);
	encoder.setSubEncoder(cms_buttonTextName, text);
}

void UiButton::decode(DataEncoder const & encoder)
{
	DataEncoder properties;
	if (encoder.getSubEncoder(cms_buttonOwnPropertiesName, properties))
	{
		// Works on a copy so that a changed name can be seen: a new name, empty included, resets
		// the inline style and skips the "ButtonStyle" sub-encoder for this call. E.g. changing
		// "a" to "" gives an empty inline style even when "ButtonStyle" is present.
		CrcString styleName = m_styleName;
		static_cast<void>(properties.getString(cms_buttonStyleNameField, styleName));
		static_cast<void>(properties.getBoolean(cms_buttonPassthroughField, m_eventPassthrough));
		if (styleName != m_styleName)
		{
			m_styleName = styleName;
			m_inlineStyle = std::make_shared<UiButtonStyle>();
		}
		else if (m_styleName.isEmpty())
		{
			DataEncoder style;
			if (encoder.getSubEncoder(cms_buttonInlineStyleName, style))
				m_inlineStyle->decode(style);
		}
	}
	DataEncoder text;
	if (encoder.getSubEncoder(cms_buttonTextName, text))
		m_text->decode(text);
	// Either the name or the inline style may have changed, and the sounds follow the style in
	// use.
	resolveSounds();
}

void UiButton::validate(CrcString const & domain, CrcString const & ownerName, CrcString const & elementName, bool const allowEmpty) const
{
	if (!m_styleName.isEmpty())
	{
		std::vector<CrcString> const & names = UiButtonStyleTable::getStyleNames();
		WARNING(std::find(names.begin(), names.end(), m_styleName) == names.end(), ("UiButton::validate(%s): '%s' uses unknown button style '%s'", ownerName.getString(), elementName.getString(), m_styleName.getString()));
	}
	// The inline style is checked even while a named style is in use.
	m_inlineStyle->validate(domain, ownerName, elementName, allowEmpty);
	m_text->validate(domain, ownerName, elementName, allowEmpty);
	warnButton3dSound(m_hoverSound, "UiButton::validate(%s): '%s' uses 3d sound '%s' for hover", ownerName, elementName);
	warnButton3dSound(m_clickSound, "UiButton::validate(%s): '%s' uses 3d sound '%s' for click", ownerName, elementName);
}

bool UiButton::processInput(WindowEvent const & event, bool const inside, int & outcome)
{
	// Stays O_none unless a case below sets it.
	outcome = O_none;
	switch (event.kind)
	{
	case WindowEvent::K_resetInput:
		// O_released is reported only when the button was pressed; tracking is always cleared and
		// the event is never consumed.
		if (m_pressed)
			outcome = O_released;
		m_touchId = -1;
		m_pressed = false;
		return false;

	case WindowEvent::K_touchBegan:
	{
		if (!inside)
			return false;
		bool const wasPressed = m_pressed;
		m_touchId = event.touchId;
		m_pressed = true;
		if (!wasPressed)
		{
			playButtonSound(m_hoverSound);
			outcome = O_pressed;
		}
		return !m_eventPassthrough;
	}

	case WindowEvent::K_touchEnded:
		// Ends of untracked touches are ignored.
		if (m_touchId < 0 || event.touchId != m_touchId)
			return false;
		// Tracking is cleared before the inside check, so a touch ending outside drops the press
		// with O_none and no O_released.
		m_touchId = -1;
		m_pressed = false;
		if (!inside)
			return false;
		playButtonSound(m_clickSound);
		outcome = O_clicked;
		return !m_eventPassthrough;

	case WindowEvent::K_touchMoved:
	{
		// Moves of other touches are ignored; for the tracked touch, pressed follows whether the
		// point is inside, with O_pressed and the hover sound on coming back in and O_released on
		// leaving; moves are never consumed.
		if (m_touchId < 0 || event.touchId != m_touchId)
			return false;
		bool const wasPressed = m_pressed;
		m_pressed = inside;
		if (!wasPressed && inside)
		{
			playButtonSound(m_hoverSound);
			outcome = O_pressed;
		}
		else if (wasPressed && !inside)
			outcome = O_released;
		return false;
	}

	default:
		return false;
	}
}

void UiButton::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & position, Vector2d const & size) const
{
	// The pressed state picks the hover look inside the style's render.
	getStyle()->render(renderer, parameterInterface, suffix, position, size, m_pressed, *m_text);
}

void UiButton::getImages(std::vector<std::shared_ptr<UiImage const>> & images) const
{
	m_inlineStyle->getImages(images);
}

void UiButton::getSourceSize(int & width, int & height) const
{
	m_inlineStyle->getSourceSize(width, height);
}

std::shared_ptr<UiButtonStyle const> UiButton::getStyle() const
{
	if (m_styleName.isEmpty())
		return m_inlineStyle;
	return UiButtonStyleTable::findStyle(m_styleName);
}

void UiButton::resolveSounds()
{
	std::shared_ptr<UiButtonStyle const> const style = getStyle();
	// The sounds come from the style in use, so a named style's sounds replace the inline style's.
	m_hoverSound = fetchButtonSound(style->getHoverSoundName());
	m_clickSound = fetchButtonSound(style->getClickSoundName());
}

CrcString const & UiButton::getStyleName() const
{
	return m_styleName;
}

std::shared_ptr<UiButtonStyle> const & UiButton::getInlineStyle() const
{
	return m_inlineStyle;
}

std::shared_ptr<UiText> const & UiButton::getText() const
{
	return m_text;
}

bool UiButton::isPressed() const
{
	return m_pressed;
}

int32 UiButton::getTouchId() const
{
	return m_touchId;
}

bool UiButton::isEventPassthrough() const
{
	return m_eventPassthrough;
}

std::shared_ptr<SoundTemplate const> const & UiButton::getHoverSound() const
{
	return m_hoverSound;
}

std::shared_ptr<SoundTemplate const> const & UiButton::getClickSound() const
{
	return m_clickSound;
}

void UiButton::setStyleName(CrcString const & styleName)
{
	m_styleName = styleName;
	resolveSounds();
}

void UiButton::setInlineStyle(std::shared_ptr<UiButtonStyle> const & style)
{
	// A null style is replaced by an empty one, so write, getImages and getSourceSize can always
	// dereference it.
	m_inlineStyle = style ? style : std::make_shared<UiButtonStyle>();
	resolveSounds();
}

void UiButton::setText(std::shared_ptr<UiText> const & text)
{
	// A null label is replaced by an empty one; no sounds depend on the label, so none are
	// resolved.
	m_text = text ? text : std::make_shared<UiText>();
}

void UiButton::setEventPassthrough(bool const eventPassthrough)
{
	m_eventPassthrough = eventPassthrough;
}
