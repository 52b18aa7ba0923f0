#ifndef INCLUDED_OverheadTextProperty_H
#define INCLUDED_OverheadTextProperty_H

#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"
#include "shared/property/Property.h"

#include <deque>
#include <memory>
#include <string>

class Camera;
class OverheadTextPropertyTemplate;
class UiRenderer;

// Combat numbers and other short texts that float up from an object. While the object is in
// the world, "AddOverheadTextEvent" queues a text of a kind the overhead-text table shows, in
// the kind's colour; each alter lets the shown texts rise and age (fading over their last
// seconds) and shows the oldest waiting text once the newest shown one has risen a line; and
// "DrawOverheadTextEvent" queues the shown texts, oldest (highest) first, above the object.
// While texts wait, everything rises and ages faster, and the pace drifts back to normal
// once the queue is empty.
//
// The texts come from the servers' messages: at most 32 wait (a newer one pushes out the
// oldest waiting one) and the pace is at most 8 times normal, so a flood of them can grow
// neither memory nor speed without limit.
class OverheadTextProperty : public Property
{
public:
	static int const cms_maximumPendingTexts = 32;
	static constexpr float cms_maximumSpeedFactor = 8.0f;

	// One text on its way.
	struct TextData
	{
		float timeLeft = 0.0f;
		PackedArgb color;
		// Screen pixels risen.
		float offset = 0.0f;
		std::string text;

		// Ages the text by dt seconds; false once its time is up. Over the last fadeTime
		// seconds its alpha falls linearly to 0.
		bool update(float dt, float fadeTime, float riseSpeed);
	};

	typedef std::deque<TextData> Texts;

	// The CRC-32C of "OverheadTextProperty".
	static uint32 getClassPropertyId();

	OverheadTextProperty(Object & owner, std::shared_ptr<OverheadTextPropertyTemplate const> const & propertyTemplate);
	~OverheadTextProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void addedToWorld() override;
	void removedFromWorld() override;
	// Every frame: 0.
	float alter(float elapsedSeconds) override;

	// Oldest first.
	Texts const & getPendingTexts() const;
	Texts const & getActiveTexts() const;
	float getSpeedFactor() const;

	void onAddOverheadText(uint32 kindId, std::string const & text);
	void onDrawOverheadText(UiRenderer & renderer, Camera const & camera);

private:
	std::shared_ptr<OverheadTextPropertyTemplate const> const m_template;
	Texts m_pendingTexts;
	Texts m_activeTexts;
	float m_speedFactor;
};

#endif
