/*
 * Keeps two queues of short texts for one object: texts waiting to appear and texts already
 * rising. AddOverheadTextEvent fills the waiting queue, alter ages and moves texts along, and
 * DrawOverheadTextEvent hands the rising texts to the renderer above the object. The events reach
 * the property only between addedToWorld and removedFromWorld. Timing and layout come from the
 * shared template. A speed factor, kept between 1 and the maximum, scales how fast every rising
 * text ages and climbs.
 */
#include "shared/clientEffect/property/OverheadTextProperty.h"

#include "shared/clientEffect/property/OverheadTextPropertyTemplate.h"
#include "shared/clientEffect/property/OverheadTextTable.h"
#include "shared/graphics/Camera.h"
#include "shared/graphics/Font.h"
#include "shared/property/AddOverheadTextEvent.h"
#include "shared/property/DrawOverheadTextEvent.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <cstdint>

namespace OverheadTextPropertyNamespace
{
	char const * const cms_overheadTextPropertyName = "OverheadTextProperty";
	uint32 const cms_overheadTextPropertyId = Crc::calculate(cms_overheadTextPropertyName);
	// The pace gained per second of waiting, and lost per second once nothing waits.
	float const cms_overheadTextPropertySpeedFactorRate = 0.1f;
	// Far beyond any screen.
	int32 const cms_overheadTextPropertyPixelLimit = 1 << 20;

	// The template's numbers come from a data file: a value that is not a number, or too
	// large for a pixel count, converts to the nearest bound rather than to nothing defined.
	int32 toWholeNumber(float const value, int32 const low, int32 const high)
	{
		// The negated comparisons also send NaN to the low bound. Example: 300 with bounds 0 and
		// 255 gives 255, and 12.9 truncates to 12.
		if (!(value > static_cast<float>(low)))
			return low;
		if (!(value < static_cast<float>(high)))
			return high;
		return static_cast<int32>(value);
	}
}

using namespace OverheadTextPropertyNamespace;

bool OverheadTextProperty::TextData::update(float const dt, float const fadeTime, float const riseSpeed)
{
	timeLeft -= dt;
	// A text whose time is up is dropped before any fade or rise, so it is never drawn on its last
	// step.
	if (timeLeft <= 0.0f)
		return false;
	// This branch needs timeLeft above 0, so a fadeTime of 0 or less never reaches the division.
	// Example: fadeTime 1 and timeLeft 0.5 give 127.5, stored as alpha 127.
	if (timeLeft <= fadeTime)
		color.setA(static_cast<uint8>(toWholeNumber(timeLeft * 255.0f / fadeTime, 0, 255)));
	offset += riseSpeed * dt;
	return true;
}

// ======================================================================

uint32 OverheadTextProperty::getClassPropertyId()
{
	return cms_overheadTextPropertyId;
}

OverheadTextProperty::OverheadTextProperty(Object & owner, std::shared_ptr<OverheadTextPropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate),
	m_pendingTexts(),
	m_activeTexts(),
	m_speedFactor(1.0f)
{
}

OverheadTextProperty::~OverheadTextProperty() = default;

uint32 OverheadTextProperty::getPropertyId() const
{
	return cms_overheadTextPropertyId;
}

char const * OverheadTextProperty::getPropertyName() const
{
	return cms_overheadTextPropertyName;
}

bool OverheadTextProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cms_overheadTextPropertyId;
}

bool OverheadTextProperty::needsAlter() const
{
	return true;
}

void OverheadTextProperty::addedToWorld()
{
	Object & owner = getOwner();
	AddOverheadTextEvent::get().subscribe(owner, this, &OverheadTextProperty::onAddOverheadText);
	DrawOverheadTextEvent::get().subscribe(owner, this, &OverheadTextProperty::onDrawOverheadText);
}

void OverheadTextProperty::removedFromWorld()
{
	Object & owner = getOwner();
	AddOverheadTextEvent::get().unsubscribe(owner, this, &OverheadTextProperty::onAddOverheadText);
	DrawOverheadTextEvent::get().unsubscribe(owner, this, &OverheadTextProperty::onDrawOverheadText);
}

float OverheadTextProperty::alter(float const elapsedSeconds)
{
	OverheadTextPropertyTemplate const & data = *m_template;
	// Scaling the frame time, rather than the rise speed, makes a text both rise and expire
	// faster, so a backlog clears sooner.
	float const dt = m_speedFactor * elapsedSeconds;
	float const fadeTime = data.getFadeTime();
	float const riseSpeed = data.getRiseSpeed();
	// Expired texts are removed before the promotion check, so a newest text that just expired
	// leaves the list empty and lets the next one in.
	m_activeTexts.erase(std::remove_if(m_activeTexts.begin(), m_activeTexts.end(), [=](TextData & text) { return !text.update(dt, fadeTime, riseSpeed); }), m_activeTexts.end());

	// One text a frame, once the newest shown one has risen a line.
	if (!m_pendingTexts.empty())
	{
		std::shared_ptr<Font> const & font = UiTextStyleTable::getFont(data.getTextStyleName());
		// Without a font the line height counts only the spacing. With the default spacing of 0,
		// that lets a text through as soon as the newest one has risen above 0.
		float const lineHeight = static_cast<float>((font ? font->getLineHeight() : 0) + data.getLineSpacing());
		// Example: a 16-pixel line at 10 pixels a second and factor 1 spaces texts about 1.6
		// seconds apart. The newly shown text starts at offset 0 and first ages on the next alter.
		if (m_activeTexts.empty() || m_activeTexts.back().offset > lineHeight)
		{
			m_activeTexts.push_back(std::move(m_pendingTexts.front()));
			m_pendingTexts.pop_front();
		}
	}

	// Checked after the promotion, so the text just shown does not count as waiting.
	if (!m_pendingTexts.empty())
		m_speedFactor = std::min(cms_maximumSpeedFactor, m_speedFactor + cms_overheadTextPropertySpeedFactorRate * elapsedSeconds);
	else
		m_speedFactor = std::max(1.0f, m_speedFactor - cms_overheadTextPropertySpeedFactorRate * elapsedSeconds);

	// The base alter still runs, and its result is capped at 0.
	return std::min(Property::alter(elapsedSeconds), 0.0f);
}

OverheadTextProperty::Texts const & OverheadTextProperty::getPendingTexts() const
{
	return m_pendingTexts;
}

OverheadTextProperty::Texts const & OverheadTextProperty::getActiveTexts() const
{
	return m_activeTexts;
}

float OverheadTextProperty::getSpeedFactor() const
{
	return m_speedFactor;
}

void OverheadTextProperty::onAddOverheadText(uint32 const kindId, std::string const & text)
{
	OverheadTextTable::OverheadTextType const & type = OverheadTextTable::getType(kindId);
	// Unknown kinds get the table's default row, which is not enabled, so they are dropped here
	// too.
	if (!type.enabled)
		return;
	// Dropping the oldest before adding keeps the queue at no more than 32. The newest text always
	// gets in.
	if (m_pendingTexts.size() >= static_cast<size_t>(cms_maximumPendingTexts))
		m_pendingTexts.pop_front();
	TextData & added = m_pendingTexts.emplace_back();
	// The lifetime is taken when the text is queued, so a template reload does not change texts
	// already waiting.
	added.timeLeft = m_template->getTextLifetime();
	added.color = type.color;
	added.offset = 0.0f;
	added.text = text;
}

void OverheadTextProperty::onDrawOverheadText(UiRenderer & renderer, Camera const & camera)
{
	if (m_activeTexts.empty())
		return;
	OverheadTextPropertyTemplate const & data = *m_template;
	Vector const anchor = getOwner().getPosition_w() + Vector(0.0f, data.getHeightOffset(), 0.0f);
	int x = 0;
	int y = 0;
	// If the anchor does not project to the screen, none of the texts are drawn this frame.
	if (!camera.project_w(anchor, x, y))
		return;
	std::shared_ptr<Font> const & font = UiTextStyleTable::getFont(data.getTextStyleName());
	uint32 const blendMode = UiBlendModeTable::getDefaultFontBlendMode();
	// Computed in 64 bits so that subtracting a large pixel offset from the screen y cannot
	// overflow.
	int64 const top = static_cast<int64>(y) - data.getPixelOffset();
	for (TextData const & text : m_activeTexts)
	{
		// Example: y 300, pixel offset 20 and offset 15.7 give 280 − 15 = 265. Older texts have
		// risen further, so they sit higher.
		int64 const textY = std::clamp<int64>(top - toWholeNumber(text.offset, -cms_overheadTextPropertyPixelLimit, cms_overheadTextPropertyPixelLimit), INT32_MIN, INT32_MAX);
		// The text's own alpha is passed again as a 0 to 1 opacity, so the fade also reaches the
		// renderer's opacity.
		renderer.addText(font, blendMode, x, static_cast<int32>(textY), text.text.c_str(), text.color, UiRenderer::HA_center, UiRenderer::VA_center, false, PackedArgb(0u), static_cast<float>(text.color.getA()) / 255.0f);
	}
}
