#ifndef INCLUDED_SubEffectModifierKinds_H
#define INCLUDED_SubEffectModifierKinds_H

#include "shared/clientEffect/SubEffectModifier.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/subEffectTemplate/TrackObjectKind.h"
#include "shared/math/FloatArgb.h"

#include <vector>

// The modifier kinds of the non-camera tracks. Those without data of their own are the
// common form "SFXM" alone; the others wrap it as each says. Modifiers are shared by every
// effect made from their template: what must happen once is recorded in the sub-effect.
namespace SubEffectModifierValues
{
	// |time - start| / |end - start| clamped to 0..1; a window of no length (and so every
	// single-shot modifier) gives 1, the end value.
	float getInterpolationFactor(float windowStart, float windowEnd, float time);
	// Channel by channel s + trunc((e - s) * t), kept to its byte.
	PackedArgb interpolateBytes(PackedArgb start, PackedArgb end, float t);
}

// Makes the effect create the sub-effect and keeps it alive while active; nothing more.
class ActivateSubEffectModifier : public TrackObjectKind<ActivateSubEffectModifier, SubEffectModifier, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;
};

// Once per effect: raises "AnimationEventEvent" on the effect's root object with an entry
// chosen at random by weight.
//
//   FORM "SMAE" > FORM "0002" > "SFXM", CHUNK "DATA": bool endAnimationOnKill, then one CHUNK
//   "ENTR" per entry: float eventWeight, eventToStart, eventToStop, bool restartEvent
class AnimationEventSubEffectModifier : public TrackObjectKind<AnimationEventSubEffectModifier, OwnFormTrackObject<SubEffectModifier>, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;

	struct Entry
	{
		float eventWeight = 1.0f;
		CrcString eventToStart;
		CrcString eventToStop;
		bool restartEvent = false;
	};

	AnimationEventSubEffectModifier();

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	// Warns for every name of an entry that the animation-event table lacks.
	void validate(CrcString const & context) const override;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;

	// By a draw u in [0, 1): the first entry after whose weight the rest of totalWeight × u
	// is not above 0; the default entry when there is none.
	Entry const & chooseEntry(float u) const;
	std::vector<Entry> const & getEntries() const;
	void setEntries(std::vector<Entry> const & entries);
	float getTotalWeight() const;
	bool getEndAnimationOnKill() const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;
	void refresh() override;

private:
	std::vector<Entry> m_entries;
	float m_totalWeight;
	bool m_endAnimationOnKill;
};

// Only activates: the sub-effect adds its modifier when made and removes it when stopped.
class AnimationStateModifierSubEffectModifier : public TrackObjectKind<AnimationStateModifierSubEffectModifier, SubEffectModifier, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;
};

// Every frame: keeps the appearance's child at its hardpoint.
class AppearanceSubEffectModifier : public TrackObjectKind<AppearanceSubEffectModifier, SubEffectModifier, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;
};

// Every frame: the colour multiplier between the start and end values.
//
//   FORM "SFMC" > FORM "0000" > "SFXM", CHUNK "DATA": uint32 startColor, float
//   startIntensity, float startAlpha, uint32 endColor, float endIntensity, float endAlpha
class ColorMultiplierSubEffectModifier : public TrackObjectKind<ColorMultiplierSubEffectModifier, OwnFormTrackObject<SubEffectModifier>, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;

	ColorMultiplierSubEffectModifier();

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;

	// The colour times the intensity, its alpha then replaced (the packed alpha is dropped).
	void setStart(PackedArgb color, float intensity, float alpha);
	void setEnd(PackedArgb color, float intensity, float alpha);
	FloatArgb const & getStartMultiplier() const;
	FloatArgb const & getEndMultiplier() const;
	FloatArgb getMultiplier(float windowStart, float windowEnd, float time) const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;
	void refresh() override;

private:
	PackedArgb m_startColor;
	float m_startIntensity;
	float m_startAlpha;
	FloatArgb m_startMultiplier;
	PackedArgb m_endColor;
	float m_endIntensity;
	float m_endAlpha;
	FloatArgb m_endMultiplier;
};

// Once per effect: hands its event to the effect's data source.
//
//   FORM "GESE" > FORM "0000" > "SFXM", CHUNK "DATA": eventName, context
class GameEventSubEffectModifier : public TrackObjectKind<GameEventSubEffectModifier, OwnFormTrackObject<SubEffectModifier>, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;

	GameEventSubEffectModifier();

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;

	CrcString const & getEventName() const;
	CrcString const & getContext() const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;

private:
	CrcString m_eventName;
	CrcString m_context;
};

// Every frame: the highlight's colour between the start and end colours, byte by byte.
//
//   FORM "SFMH" > FORM "0000" > "SFXM", FORM "SCLR" > CHUNK "0000": uint32 startColor,
//   uint32 endColor
class HighlightSubEffectModifier : public TrackObjectKind<HighlightSubEffectModifier, OwnFormTrackObject<SubEffectModifier>, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;

	HighlightSubEffectModifier();

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;

	PackedArgb getStartColor() const;
	PackedArgb getEndColor() const;
	void setColors(PackedArgb startColor, PackedArgb endColor);
	FloatArgb getColor(float windowStart, float windowEnd, float time) const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;

private:
	PackedArgb m_startColor;
	PackedArgb m_endColor;
};

// Every frame: the light's colour (byte by byte, optionally cycling) and intensity.
//
//   FORM "SEML" > FORM "0001" > "SFXM", FORM "SCLR" > CHUNK "0000": int32 startColor, int32
//   endColor (the packed colours' bits), bool colorCycle, float cycleFrequency, float
//   startIntensity, float endIntensity
class LightSubEffectModifier : public TrackObjectKind<LightSubEffectModifier, OwnFormTrackObject<SubEffectModifier>, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;

	LightSubEffectModifier();

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;

	PackedArgb getStartColor() const;
	PackedArgb getEndColor() const;
	bool getColorCycle() const;
	float getCycleFrequency() const;
	void setColorCycle(bool colorCycle, float cycleFrequency);
	// The interpolation factor, after cycling the time when the cycle is on.
	float getFactor(float windowStart, float windowEnd, float time) const;
	PackedArgb getColor(float t) const;
	float getIntensity(float t) const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;

private:
	PackedArgb m_startColor;
	PackedArgb m_endColor;
	bool m_colorCycle;
	float m_cycleFrequency;
	float m_startIntensity;
	float m_endIntensity;
};

// Every frame: keeps the object's child at its hardpoint.
class ObjectSubEffectModifier : public TrackObjectKind<ObjectSubEffectModifier, SubEffectModifier, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;
};

// Every frame: moves a 3-D sound with the effect.
class SoundSubEffectModifier : public TrackObjectKind<SoundSubEffectModifier, SubEffectModifier, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;
};

#endif
