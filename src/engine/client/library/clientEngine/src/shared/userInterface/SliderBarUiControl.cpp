/*
 * Implements a slider that maps a finger's position along its bar to a value in 0..1, sends it
 * under the control's float label, and draws a knob where that label's current value places it.
 * Input and drawing share only the label and the tracked touch id: processInput only sends events,
 * and render only reads the parameter back. The hover knob image replaces the normal one while a
 * finger is tracked. Images and properties travel through the "SLIC" form or the editor encoder.
 */
#include "shared/userInterface/SliderBarUiControl.h"

#include "shared/userInterface/UiButtonStyleHelpers.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>
#include <cmath>

namespace SliderBarUiControlNamespace
{
	Tag const cms_sliderBarVersion1 = makeTag("0001");
	Tag const cms_sliderBarVersion2 = makeTag("0002");
	Tag const cms_sliderBarDataTag = makeTag("DATA");
	// Touch id meaning no finger is tracked; processInput tests for it explicitly, so an event
	// carrying this id is never taken for the tracked finger.
	int32 const cms_sliderNoTouch = -1;

	// Entry names shared by encodeData and decodeData; the field names also label the values
	// written by save.
	char const * const cms_barImageEntry = "Bar Image";
	char const * const cms_sliderImageEntry = "Slider Image";
	char const * const cms_hoverSliderImageEntry = "Hover Slider Image";
	char const * const cms_sliderBarPropertiesEntry = "SliderBar Properties";
	char const * const cms_sliderVerticalField = "Vertical";
	char const * const cms_sliderWidthField = "Slider Width";
	char const * const cms_sliderHeightField = "Slider Height";
	char const * const cms_sliderLabelField = "Label (float)";

}

using namespace SliderBarUiControlNamespace;

Tag const SliderBarUiControl::cms_tag = makeTag("SLIC");

void SliderBarUiControl::install()
{
	UiControlFactory::installKind<SliderBarUiControl>("SliderBarUiControl");
}

// The knob defaults to 20 by 20 pixels, horizontal, with no finger tracked.
SliderBarUiControl::SliderBarUiControl() :
	UiControl("SliderBarUiControl"),
	m_vertical(false),
	m_barImage(std::make_shared<UiImage>()),
	m_sliderImage(std::make_shared<UiImage>()),
	m_hoverSliderImage(std::make_shared<UiImage>()),
	m_sliderWidth(20),
	m_sliderHeight(20),
	m_label(),
	m_trackedTouch(cms_sliderNoTouch)
{
}

SliderBarUiControl::~SliderBarUiControl() = default;

// ----------------------------------------------------------------------
// The form "SLIC"

void SliderBarUiControl::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// Version 0001 has no orientation byte, so m_vertical keeps its current value (false for a new
	// control); both versions share the rest of the layout. An unknown version is reported and its
	// form is entered anyway.
	if (version != cms_sliderBarVersion1 && version != cms_sliderBarVersion2)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	m_barImage->load(reader);
	m_sliderImage->load(reader);
	m_hoverSliderImage->load(reader);
	reader.enterChunk(cms_sliderBarDataTag);
	if (version == cms_sliderBarVersion2)
		m_vertical = reader.readInt8() != 0;
	m_sliderWidth = reader.readInt32();
	m_sliderHeight = reader.readInt32();
	reader.readString(m_label);
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}

void SliderBarUiControl::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// Always writes version 0002, so a control loaded from 0001 is saved back with the orientation
	// byte.
	writer.insertForm(cms_sliderBarVersion2);
	m_barImage->save(writer);
	m_sliderImage->save(writer);
	m_hoverSliderImage->save(writer);
	writer.insertChunk(cms_sliderBarDataTag);
	writer.writeInt8(m_vertical ? 1 : 0, cms_sliderVerticalField);
	writer.writeInt32(m_sliderWidth, cms_sliderWidthField);
	writer.writeInt32(m_sliderHeight, cms_sliderHeightField);
	writer.writeString(m_label, cms_sliderLabelField);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

// ----------------------------------------------------------------------

Tag SliderBarUiControl::getTag() const
{
	return cms_tag;
}

bool SliderBarUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface &, std::string const &) const
{
	return containsPagePoint(x, y);
}

float SliderBarUiControl::getValueAt(int32 const x, int32 const y) const
{
	IntRectangle const page = getPageRectangle();
	// In float: a point far off a wide page must not overflow the difference.
	float const along = m_vertical ? static_cast<float>(y) - static_cast<float>(page.getY0()) : static_cast<float>(x) - static_cast<float>(page.getX0());
	// The length is at least 1, so a bar of zero or negative size yields 0 or 1 and never divides
	// by zero.
	float const length = static_cast<float>(std::max(m_vertical ? getHeight() : getWidth(), 1));
	// Example: a horizontal bar whose page rectangle starts at x 100 and is 200 wide reads 0.25
	// for a touch at x 150, and 1 for x 350, where 1.25 is clamped.
	return std::clamp(along / length, 0.0f, 1.0f);
}

bool SliderBarUiControl::processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix)
{
	switch (event.kind)
	{
	case WindowEvent::K_resetInput:
		m_trackedTouch = cms_sliderNoTouch;
		return false;

	case WindowEvent::K_touchBegan:
		if (!containsPagePoint(event.x, event.y))
			return false;
		// A second finger on the bar takes over from the first.
		m_trackedTouch = event.touchId;
		// The value is sent at touch-down, so a tap alone sets it, and the event is consumed.
		sendUiEvent(parameterInterface, m_label, suffix, getValueAt(event.x, event.y));
		return true;

	case WindowEvent::K_touchMoved:
		// Moves and lifts of any finger but the tracked one fall through unconsumed.
		if (event.touchId != m_trackedTouch || m_trackedTouch == cms_sliderNoTouch)
			return false;
		sendUiEvent(parameterInterface, m_label, suffix, getValueAt(event.x, event.y));
		return true;

	case WindowEvent::K_touchEnded:
		if (event.touchId != m_trackedTouch || m_trackedTouch == cms_sliderNoTouch)
			return false;
		// Tracking is cleared before the last value is sent, so the next render draws the normal
		// knob again.
		m_trackedTouch = cms_sliderNoTouch;
		sendUiEvent(parameterInterface, m_label, suffix, getValueAt(event.x, event.y));
		return true;

	default:
		return false;
	}
}

void SliderBarUiControl::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	IntRectangle const local = getLocalRectangle();
	int32 const width = getWidth();
	int32 const height = getHeight();

	// The bar image fills the whole control, placed at its local corner moved by the origin.
	UiButtonStyleHelpers::drawImage(renderer, parameterInterface, suffix, *m_barImage, origin + Vector2d(static_cast<float>(local.getX0()), static_cast<float>(local.getY0())), Vector2d(static_cast<float>(width), static_cast<float>(height)));

	// Whole pixels, halves truncated toward zero; in 64 bits and float, so that no rectangle
	// or value from page data can overflow.
	float const value = parameterInterface.getFloatWithSuffix(m_label, suffix);
	int64 const x0 = local.getX0();
	int64 const y0 = local.getY0();
	int64 const halfWidth = m_sliderWidth / 2;
	int64 const halfHeight = m_sliderHeight / 2;
	// Example, horizontal: origin (0, 0), local x from 10 to 110 (width 100), y from 0 to 20, a 20
	// by 20 knob and value 0.5 give x = 10 - 10 + 50 = 50 and y = 10 - 10 = 0, centring the knob
	// half way along the bar. An odd knob size of 21 halves to 10.
	float x = std::trunc(origin.x);
	float y = std::trunc(origin.y);
	if (m_vertical)
	{
		x += static_cast<float>((x0 + local.getX1()) / 2 - halfWidth);
		y += static_cast<float>(y0 - halfHeight) + std::trunc(static_cast<float>(height) * value);
	}
	else
	{
		x += static_cast<float>(x0 - halfWidth) + std::trunc(static_cast<float>(width) * value);
		y += static_cast<float>((y0 + local.getY1()) / 2 - halfHeight);
	}

	// The hover knob is used only while a finger is tracked and only if that image has content.
	bool const hover = m_trackedTouch != cms_sliderNoTouch && !m_hoverSliderImage->isEmpty();
	UiButtonStyleHelpers::drawImage(renderer, parameterInterface, suffix, hover ? *m_hoverSliderImage : *m_sliderImage, Vector2d(x, y), Vector2d(static_cast<float>(m_sliderWidth), static_cast<float>(m_sliderHeight)));
}

// ----------------------------------------------------------------------

void SliderBarUiControl::getImages(Images & images) const
{
	// The three images in the order bar, knob, hover knob.
	images.push_back(m_barImage);
	images.push_back(m_sliderImage);
	images.push_back(m_hoverSliderImage);
}

void SliderBarUiControl::validate(CrcString const & pageName, CrcString const & domain) const
{
	CrcString const path(getPath());
	m_barImage->validate(domain, pageName, path, false);
	m_sliderImage->validate(domain, pageName, path, false);
	m_hoverSliderImage->validate(domain, pageName, path, false);
	// Only a warning: loading and drawing go on with the unknown label.
	WARNING(!UiParameterTable::hasLabel(UiParameterTable::T_float, domain, m_label), ("SliderBarUiControl::validate(%s): '%s' uses unknown float parameter '%s'", pageName.getString(), path.getString(), m_label.getString()));
}

void SliderBarUiControl::encodeData(DataEncoder & encoder, CrcString const & domain) const
{
	UiButtonStyleHelpers::encodeImage(encoder, cms_barImageEntry, *m_barImage, domain);
	UiButtonStyleHelpers::encodeImage(encoder, cms_sliderImageEntry, *m_sliderImage, domain);
	UiButtonStyleHelpers::encodeImage(encoder, cms_hoverSliderImageEntry, *m_hoverSliderImage, domain);

	DataEncoder properties;
	properties.setBoolean(cms_sliderVerticalField, m_vertical);
	properties.setInteger(cms_sliderWidthField, m_sliderWidth);
	properties.setInteger(cms_sliderHeightField, m_sliderHeight);
	// The label is offered as a choice among the domain's float labels.
	properties.setStringSelection(cms_sliderLabelField, UiParameterTable::getLabelChoices(UiParameterTable::T_float, domain), m_label);
	encoder.setSubEncoder(cms_sliderBarPropertiesEntry, properties);
}

void SliderBarUiControl::decodeData(DataEncoder const & encoder)
{
	UiButtonStyleHelpers::decodeImage(encoder, cms_barImageEntry, *m_barImage);
	UiButtonStyleHelpers::decodeImage(encoder, cms_sliderImageEntry, *m_sliderImage);
	UiButtonStyleHelpers::decodeImage(encoder, cms_hoverSliderImageEntry, *m_hoverSliderImage);

	DataEncoder properties;
	// Images are decoded first, so they apply even when the properties sub-encoder is missing;
	// each missing field keeps its current value.
	if (!encoder.getSubEncoder(cms_sliderBarPropertiesEntry, properties))
		return;
	properties.getBoolean(cms_sliderVerticalField, m_vertical);
	int value = 0;
	if (properties.getInteger(cms_sliderWidthField, value))
		m_sliderWidth = value;
	if (properties.getInteger(cms_sliderHeightField, value))
		m_sliderHeight = value;
	properties.getStringSelection(cms_sliderLabelField, m_label);
}

void SliderBarUiControl::scale(float, float)
{
}
