/*
 * Implements the sub-effect modifier kinds outside the camera track: for each kind, its registered
 * names, its editor description through DataEncoder, its own chunks in data files, and apply,
 * which acts on the sub-effect it is handed. Kinds that drive a sub-effect find it by exact type
 * and do nothing for any other kind; the animation-event and game-event kinds act only on their
 * first application to a sub-effect. Values derived from the stored fields (the total weight, the
 * colour multipliers) are cached and rebuilt by refresh, which decode and the setters call after
 * changing the fields. The window helpers turn a time inside a window into a factor in [0, 1] and
 * blend colours byte by byte.
 */
#include "shared/clientEffect/subEffectTemplate/SubEffectModifierKinds.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/SubEffect.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/clientEffect/subEffectObject/SubEffectObjects.h"
#include "shared/graphics/Light.h"
#include "shared/data/DataEncoder.h"
#include "shared/random/Random.h"
#include "shared/skeletalAnimation/AnimationEventTable.h"
#include "shared/skeletalAnimation/SkeletalAppearanceEvents.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace SubEffectModifierKindsNamespace
{
	// The sub-effect as the kind a modifier drives, or null: each kind is final, so its exact
	// type is the test, without the search of a dynamic_cast, frame after frame.
	template <typename Kind>
	Kind * subEffectOfKind(SubEffect & subEffect)
	{
		// typeid equality matches only the most derived type, so a subclass of a kind would fail
		// the test; requiring the kind to be final keeps the exact-type test equal to an is-a
		// test.
		static_assert(std::is_final_v<Kind>, "only a final kind is known by its exact type");
		return typeid(subEffect) == typeid(Kind) ? static_cast<Kind *>(&subEffect) : nullptr;
	}

	// Shared by several kinds: "0000" serves as a version tag and also as the chunk tag inside the
	// "SCLR" forms of the highlight and light kinds.
	Tag const cms_modifierTag0000 = makeTag("0000");
	Tag const cms_modifierTagData = makeTag("DATA");
	Tag const cms_modifierTagSclr = makeTag("SCLR");

	// Returned by reference from chooseEntry when the list is empty or the scan runs past the end,
	// so it lives at namespace scope and outlives every call.
	AnimationEventSubEffectModifier::Entry const cms_modifierDefaultEntry;

	// R, G and B are the colour scaled by intensity, while A is replaced outright by alpha, so the
	// colour's own alpha byte and the intensity have no effect on the result's alpha.
	FloatArgb computeMultiplier(PackedArgb const color, float const intensity, float const alpha)
	{
		FloatArgb multiplier = FloatArgb(color) * intensity;
		multiplier.setA(alpha);
		return multiplier;
	}

	// Acting once per effect: the sub-effect remembers the modifiers it has had.
	bool isFirstApplication(SubEffectModifier const & modifier, SubEffect & subEffect)
	{
		// markModifierApplied's result is taken as true only the first time; it is keyed by the
		// modifier's address, so each modifier instance counts separately on the same sub-effect.
		return subEffect.markModifierApplied(&modifier);
	}
}

using namespace SubEffectModifierKindsNamespace;

// |time − windowStart| / |windowEnd − windowStart|, clamped to [0, 1]. For a window of 2 to 6,
// time 3 gives 0.25; time 1 also gives 0.25, because both differences are absolute; time 8 gives
// 1.5 and clamps to 1. For a zero-length window, time equal to windowStart gives 0/0, which is NaN
// and becomes 1, and any other time gives infinity, which clamps to 1.
float SubEffectModifierValues::getInterpolationFactor(float const windowStart, float const windowEnd, float const time)
{
	float const t = std::fabs(time - windowStart) / std::fabs(windowEnd - windowStart);
	// std::clamp returns a NaN unchanged because both of its comparisons are false, so NaN has to
	// be caught before the clamp.
	if (std::isnan(t))
		return 1.0f;
	return std::clamp(t, 0.0f, 1.0f);
}

// Each channel is s + trunc((e − s) × t), masked to a byte. For example, s 255, e 0 and t 0.5 give
// delta −255; −127.5 truncates to −127, and 255 − 127 = 128. With t in [0, 1] the sum stays
// between s and e, so the mask does not change the value.
PackedArgb SubEffectModifierValues::interpolateBytes(PackedArgb const start, PackedArgb const end, float const t)
{
	auto const channel = [t](uint8 const s, uint8 const e) {
		int const delta = static_cast<int>(e) - static_cast<int>(s);
		// The conversion truncates toward zero, as trunc would: delta * t lies within a byte's
		// reach for every t from getInterpolationFactor.
		return static_cast<uint8>((static_cast<int>(s) + static_cast<int>(static_cast<float>(delta) * t)) & 0xff);
	};
	return PackedArgb(channel(start.getA(), end.getA()), channel(start.getR(), end.getR()), channel(start.getG(), end.getG()), channel(start.getB(), end.getB()));
}

// ======================================================================

char const * const ActivateSubEffectModifier::cms_name = "ActivateSubEffectModifier";
char const * const ActivateSubEffectModifier::cms_alias = "SubEffectModifierActivate";

void ActivateSubEffectModifier::apply(ClientEffectObject &, SubEffect &, float, float, float)
{
}

// ======================================================================

char const * const AnimationEventSubEffectModifier::cms_name = "AnimationEventSubEffectModifier";
char const * const AnimationEventSubEffectModifier::cms_alias = "SubEffectModifierAnimationEvent";

AnimationEventSubEffectModifier::AnimationEventSubEffectModifier() :
	m_entries(),
	m_totalWeight(0.0f),
	m_endAnimationOnKill(false)
{
	setSingleShot(true);
}

// Each entry becomes a list element whose start and stop events are picked from the event table's
// names; the template with "(new)" is what a newly added element starts from. decode reads back
// only weight, the two events and Restart, so the "animationEvent" selection in each element
// serves only as a label.
void AnimationEventSubEffectModifier::encode(DataEncoder & encoder) const
{
	SubEffectModifier::encode(encoder);
	std::vector<CrcString> const & eventNames = AnimationEventTable::getEvents();
	DataEncoder elementTemplate;
	elementTemplate.setStringSelection("animationEvent", {CrcString("(new)")}, CrcString());
	std::vector<DataEncoder> elements;
	for (Entry const & entry : m_entries)
	{
		DataEncoder element;
		element.setStringSelection("animationEvent", {CrcString("(animationEvent)")}, CrcString("(animationEvent)"));
		element.setFloat("weight", entry.eventWeight);
		element.setStringSelection("animationToStart", eventNames, entry.eventToStart);
		element.setStringSelection("animationToStop", eventNames, entry.eventToStop);
		element.setBoolean("Restart", entry.restartEvent);
		elements.push_back(element);
	}
	DataEncoder own;
	own.setBoolean("endAnimationsOnKill", m_endAnimationOnKill);
	own.setList("AnimationEvents", elementTemplate, elements);
	encoder.setSubEncoder("AnimationEventModifier", own);
}

// A missing sub-encoder keeps the current settings, and a missing list keeps the current entries;
// a present list replaces the entries wholesale. refresh runs on every path, so m_totalWeight
// matches the entries after any decode.
void AnimationEventSubEffectModifier::decode(DataEncoder const & encoder)
{
	SubEffectModifier::decode(encoder);
	DataEncoder own;
	if (encoder.getSubEncoder("AnimationEventModifier", own))
	{
		own.getBoolean("endAnimationsOnKill", m_endAnimationOnKill);
		std::vector<DataEncoder> elements;
		if (own.getList("AnimationEvents", elements))
		{
			m_entries.clear();
			for (DataEncoder const & element : elements)
			{
				Entry entry;
				element.getFloat("weight", entry.eventWeight);
				element.getStringSelection("animationToStart", entry.eventToStart);
				element.getStringSelection("animationToStop", entry.eventToStop);
				element.getBoolean("Restart", entry.restartEvent);
				m_entries.push_back(entry);
			}
		}
	}
	refresh();
}

void AnimationEventSubEffectModifier::validate(CrcString const & context) const
{
	SubEffectModifier::validate(context);
	// Validation messages get "context|TypeName", so a failure names both where the modifier sits
	// and its kind.
	CrcString const text(context.getStdString() + "|" + getTypeName().getStdString());
	for (Entry const & entry : m_entries)
	{
		AnimationEventTable::validate(entry.eventToStart, text);
		AnimationEventTable::validate(entry.eventToStop, text);
	}
}

void AnimationEventSubEffectModifier::apply(ClientEffectObject & effect, SubEffect & subEffect, float, float, float)
{
	// The sub-effect is marked before the root check, so if the root object is missing on the
	// first application, no event fires for that sub-effect on later calls either.
	if (!isFirstApplication(*this, subEffect))
		return;
	std::shared_ptr<Object> const root = effect.getRootObject();
	if (!root)
		return;
	// A uniform random value picks one entry by weight; the chosen start event fires on the root,
	// with restartEvent passed through.
	Entry const & entry = chooseEntry(Random::randomUnit());
	AnimationEventEvent::get().fire(*root, entry.eventToStart, entry.restartEvent);
	// Only when endAnimationOnKill is set, and only for an animation-event sub-effect, is the
	// started event recorded on that sub-effect.
	if (m_endAnimationOnKill)
		if (AnimationEventSubEffect * const animationEvent = subEffectOfKind<AnimationEventSubEffect>(subEffect))
			animationEvent->addStartedEvent(entry.eventToStart);
}

// Weighted choice: x = totalWeight × u, and each entry's weight is subtracted until x is no longer
// positive. With weights 1 and 3 (total 4) and u 0.5, x = 2; after the first entry x = 1, which is
// still positive, and after the second x = −2, so the second entry is returned. With u 0, the
// first entry is returned even if its weight is 0.
AnimationEventSubEffectModifier::Entry const & AnimationEventSubEffectModifier::chooseEntry(float const u) const
{
	if (m_entries.empty())
		return cms_modifierDefaultEntry;
	float x = m_totalWeight * u;
	for (Entry const & entry : m_entries)
	{
		x -= entry.eventWeight;
		// The negated test also returns the current entry when x is NaN, instead of scanning to
		// the end and returning the default entry.
		if (!(x > 0.0f))
			return entry;
	}
	// Reached only when the weights sum to less than x, for example when u exceeds 1, rounding
	// leaves a small positive remainder, or weights are negative.
	return cms_modifierDefaultEntry;
}

std::vector<AnimationEventSubEffectModifier::Entry> const & AnimationEventSubEffectModifier::getEntries() const
{
	return m_entries;
}

void AnimationEventSubEffectModifier::setEntries(std::vector<Entry> const & entries)
{
	m_entries = entries;
	refresh();
}

float AnimationEventSubEffectModifier::getTotalWeight() const
{
	return m_totalWeight;
}

bool AnimationEventSubEffectModifier::getEndAnimationOnKill() const
{
	return m_endAnimationOnKill;
}

Tag AnimationEventSubEffectModifier::getFormTag() const
{
	return makeTag("SMAE");
}

Tag AnimationEventSubEffectModifier::getNewestVersion() const
{
	return makeTag("0002");
}

// The version is ignored: a "DATA" chunk holding the flag, then any number of "ENTR" chunks, one
// per entry, until enterChunk reports that no further chunk was entered. The read order within
// each chunk must match writeOwn.
void AnimationEventSubEffectModifier::readOwn(DataFileReadInterface & reader, Tag)
{
	reader.enterChunk(cms_modifierTagData);
	m_endAnimationOnKill = reader.readBool();
	reader.exitChunk();
	m_entries.clear();
	while (reader.enterChunk(makeTag("ENTR"), true))
	{
		Entry entry;
		entry.eventWeight = reader.readFloat();
		reader.readString(entry.eventToStart);
		reader.readString(entry.eventToStop);
		entry.restartEvent = reader.readBool();
		reader.exitChunk();
		m_entries.push_back(entry);
	}
}

void AnimationEventSubEffectModifier::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_modifierTagData);
	writer.writeBool(m_endAnimationOnKill, "endAnimationOnKill");
	writer.exitChunk();
	for (Entry const & entry : m_entries)
	{
		writer.insertChunk(makeTag("ENTR"));
		writer.writeFloat(entry.eventWeight, "eventWeight");
		writer.writeString(entry.eventToStart, "eventToStart");
		writer.writeString(entry.eventToStop, "eventToStop");
		writer.writeBool(entry.restartEvent, "restartEvent");
		writer.exitChunk();
	}
}

// chooseEntry scales its random value by this sum, so it must be rebuilt after every change to the
// entries; setEntries and decode both call this.
void AnimationEventSubEffectModifier::refresh()
{
	m_totalWeight = 0.0f;
	for (Entry const & entry : m_entries)
		m_totalWeight += entry.eventWeight;
}

// ======================================================================

char const * const AnimationStateModifierSubEffectModifier::cms_name = "AnimationStateModifierSubEffectModifier";
char const * const AnimationStateModifierSubEffectModifier::cms_alias = nullptr;

void AnimationStateModifierSubEffectModifier::apply(ClientEffectObject &, SubEffect &, float, float, float)
{
}

// ======================================================================

char const * const AppearanceSubEffectModifier::cms_name = "AppearanceSubEffectModifier";
char const * const AppearanceSubEffectModifier::cms_alias = "SubEffectModifierAppearance";

void AppearanceSubEffectModifier::apply(ClientEffectObject &, SubEffect & subEffect, float, float, float)
{
	if (AppearanceSubEffect * const appearance = subEffectOfKind<AppearanceSubEffect>(subEffect))
		appearance->updateTransform();
}

// ======================================================================

char const * const ColorMultiplierSubEffectModifier::cms_name = "ColorMultiplierSubEffectModifier";
char const * const ColorMultiplierSubEffectModifier::cms_alias = "SubEffectModifierColorMultiplier";

// The cached multipliers start at 1 in every channel; setStart, setEnd and decode rebuild them
// from the colour, intensity and alpha through refresh.
ColorMultiplierSubEffectModifier::ColorMultiplierSubEffectModifier() :
	m_startColor(PackedArgb::white),
	m_startIntensity(1.0f),
	m_startAlpha(1.0f),
	m_startMultiplier(1.0f, 1.0f, 1.0f, 1.0f),
	m_endColor(PackedArgb::white),
	m_endIntensity(1.0f),
	m_endAlpha(1.0f),
	m_endMultiplier(1.0f, 1.0f, 1.0f, 1.0f)
{
}

void ColorMultiplierSubEffectModifier::encode(DataEncoder & encoder) const
{
	SubEffectModifier::encode(encoder);
	DataEncoder own;
	own.setColor("startColor", m_startColor);
	own.setFloat("startIntensity", m_startIntensity);
	own.setFloat("startAlpha", m_startAlpha);
	own.setColor("endColor", m_endColor);
	own.setFloat("endIntensity", m_endIntensity);
	own.setFloat("endAlpha", m_endAlpha);
	encoder.setSubEncoder("ColorMultiplierModifier", own);
}

void ColorMultiplierSubEffectModifier::decode(DataEncoder const & encoder)
{
	SubEffectModifier::decode(encoder);
	DataEncoder own;
	if (encoder.getSubEncoder("ColorMultiplierModifier", own))
	{
		own.getColor("startColor", m_startColor);
		own.getFloat("startIntensity", m_startIntensity);
		own.getFloat("startAlpha", m_startAlpha);
		own.getColor("endColor", m_endColor);
		own.getFloat("endIntensity", m_endIntensity);
		own.getFloat("endAlpha", m_endAlpha);
	}
	refresh();
}

// Runs on every call, with no first-application check: the colour follows the window factor
// throughout the window.
void ColorMultiplierSubEffectModifier::apply(ClientEffectObject & effect, SubEffect & subEffect, float const windowStart, float const windowEnd, float const time)
{
	if (ColorMultiplierSubEffect * const colorMultiplier = subEffectOfKind<ColorMultiplierSubEffect>(subEffect))
		colorMultiplier->setColor(effect, getMultiplier(windowStart, windowEnd, time));
}

void ColorMultiplierSubEffectModifier::setStart(PackedArgb const color, float const intensity, float const alpha)
{
	m_startColor = color;
	m_startIntensity = intensity;
	m_startAlpha = alpha;
	refresh();
}

void ColorMultiplierSubEffectModifier::setEnd(PackedArgb const color, float const intensity, float const alpha)
{
	m_endColor = color;
	m_endIntensity = intensity;
	m_endAlpha = alpha;
	refresh();
}

FloatArgb const & ColorMultiplierSubEffectModifier::getStartMultiplier() const
{
	return m_startMultiplier;
}

FloatArgb const & ColorMultiplierSubEffectModifier::getEndMultiplier() const
{
	return m_endMultiplier;
}

// Blends the two cached multipliers by the window factor; with a factor of 0.25, the result lies a
// quarter of the way from the start multiplier to the end multiplier.
FloatArgb ColorMultiplierSubEffectModifier::getMultiplier(float const windowStart, float const windowEnd, float const time) const
{
	return FloatArgb::linearInterpolate(m_startMultiplier, m_endMultiplier, SubEffectModifierValues::getInterpolationFactor(windowStart, windowEnd, time));
}

Tag ColorMultiplierSubEffectModifier::getFormTag() const
{
	return makeTag("SFMC");
}

Tag ColorMultiplierSubEffectModifier::getNewestVersion() const
{
	return cms_modifierTag0000;
}

// The chunk order is start colour, intensity and alpha, then the same three for the end, matching
// writeOwn field for field.
void ColorMultiplierSubEffectModifier::readOwn(DataFileReadInterface & reader, Tag)
{
	reader.enterChunk(cms_modifierTagData);
	m_startColor = PackedArgb(reader.readUint32());
	m_startIntensity = reader.readFloat();
	m_startAlpha = reader.readFloat();
	m_endColor = PackedArgb(reader.readUint32());
	m_endIntensity = reader.readFloat();
	m_endAlpha = reader.readFloat();
	reader.exitChunk();
}

void ColorMultiplierSubEffectModifier::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_modifierTagData);
	writer.writeUint32(m_startColor.getArgb(), "startColor");
	writer.writeFloat(m_startIntensity, "startIntensity");
	writer.writeFloat(m_startAlpha, "startAlpha");
	writer.writeUint32(m_endColor.getArgb(), "endColor");
	writer.writeFloat(m_endIntensity, "endIntensity");
	writer.writeFloat(m_endAlpha, "endAlpha");
	writer.exitChunk();
}

void ColorMultiplierSubEffectModifier::refresh()
{
	m_startMultiplier = computeMultiplier(m_startColor, m_startIntensity, m_startAlpha);
	m_endMultiplier = computeMultiplier(m_endColor, m_endIntensity, m_endAlpha);
}

// ======================================================================

char const * const GameEventSubEffectModifier::cms_name = "GameEventSubEffectModifier";
char const * const GameEventSubEffectModifier::cms_alias = nullptr;

GameEventSubEffectModifier::GameEventSubEffectModifier() :
	m_eventName(),
	m_context()
{
	setSingleShot(true);
}

void GameEventSubEffectModifier::encode(DataEncoder & encoder) const
{
	SubEffectModifier::encode(encoder);
	DataEncoder own;
	own.setString("eventName", m_eventName);
	own.setString("context", m_context);
	encoder.setSubEncoder("GameEventModifier", own);
}

void GameEventSubEffectModifier::decode(DataEncoder const & encoder)
{
	SubEffectModifier::decode(encoder);
	DataEncoder own;
	// Without its sub-encoder the modifier keeps its event name and context.
	if (!encoder.getSubEncoder("GameEventModifier", own))
		return;
	own.getString("eventName", m_eventName);
	own.getString("context", m_context);
}

// Nothing when the data source has gone.
void GameEventSubEffectModifier::apply(ClientEffectObject & effect, SubEffect & subEffect, float, float, float)
{
	// As with the animation-event kind, the sub-effect is marked first, so the game event is
	// offered at most once per sub-effect, even if no data source is present then.
	if (!isFirstApplication(*this, subEffect))
		return;
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = effect.getClientDataInterface();
	if (clientData)
		clientData->handleGameEvent(m_eventName, m_context);
}

CrcString const & GameEventSubEffectModifier::getEventName() const
{
	return m_eventName;
}

CrcString const & GameEventSubEffectModifier::getContext() const
{
	return m_context;
}

Tag GameEventSubEffectModifier::getFormTag() const
{
	return makeTag("GESE");
}

Tag GameEventSubEffectModifier::getNewestVersion() const
{
	return cms_modifierTag0000;
}

void GameEventSubEffectModifier::readOwn(DataFileReadInterface & reader, Tag)
{
	reader.enterChunk(cms_modifierTagData);
	reader.readString(m_eventName);
	reader.readString(m_context);
	reader.exitChunk();
}

void GameEventSubEffectModifier::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_modifierTagData);
	writer.writeString(m_eventName, "eventName");
	writer.writeString(m_context, "context");
	writer.exitChunk();
}

// ======================================================================

char const * const HighlightSubEffectModifier::cms_name = "HighlightSubEffectModifier";
char const * const HighlightSubEffectModifier::cms_alias = "SubEffectModifierHighlight";

// Given the (A, R, G, B) byte order used in interpolateBytes, the defaults run from opaque red to
// opaque green.
HighlightSubEffectModifier::HighlightSubEffectModifier() :
	m_startColor(255, 255, 0, 0),
	m_endColor(255, 0, 255, 0)
{
	setLocalPlayer(true);
}

void HighlightSubEffectModifier::encode(DataEncoder & encoder) const
{
	SubEffectModifier::encode(encoder);
	DataEncoder own;
	own.setColor("startColor", m_startColor);
	own.setColor("endColor", m_endColor);
	encoder.setSubEncoder("HighlightModifier", own);
}

void HighlightSubEffectModifier::decode(DataEncoder const & encoder)
{
	SubEffectModifier::decode(encoder);
	DataEncoder own;
	if (!encoder.getSubEncoder("HighlightModifier", own))
		return;
	own.getColor("startColor", m_startColor);
	own.getColor("endColor", m_endColor);
}

void HighlightSubEffectModifier::apply(ClientEffectObject &, SubEffect & subEffect, float const windowStart, float const windowEnd, float const time)
{
	// Runs on every call; only a highlight sub-effect takes the colour.
	if (HighlightSubEffect * const highlight = subEffectOfKind<HighlightSubEffect>(subEffect))
		highlight->setColor(getColor(windowStart, windowEnd, time));
}

PackedArgb HighlightSubEffectModifier::getStartColor() const
{
	return m_startColor;
}

PackedArgb HighlightSubEffectModifier::getEndColor() const
{
	return m_endColor;
}

void HighlightSubEffectModifier::setColors(PackedArgb const startColor, PackedArgb const endColor)
{
	m_startColor = startColor;
	m_endColor = endColor;
}

// Interpolated in whole bytes, then widened; the colour-multiplier kind instead blends floats and
// can exceed 1 through intensity.
FloatArgb HighlightSubEffectModifier::getColor(float const windowStart, float const windowEnd, float const time) const
{
	return FloatArgb(SubEffectModifierValues::interpolateBytes(m_startColor, m_endColor, SubEffectModifierValues::getInterpolationFactor(windowStart, windowEnd, time)));
}

Tag HighlightSubEffectModifier::getFormTag() const
{
	return makeTag("SFMH");
}

Tag HighlightSubEffectModifier::getNewestVersion() const
{
	return cms_modifierTag0000;
}

// Two uint32 colours in chunk "0000" inside form "SCLR"; the version tag is ignored.
void HighlightSubEffectModifier::readOwn(DataFileReadInterface & reader, Tag)
{
	reader.enterForm(cms_modifierTagSclr);
	reader.enterChunk(cms_modifierTag0000);
	m_startColor = PackedArgb(reader.readUint32());
	m_endColor = PackedArgb(reader.readUint32());
	reader.exitChunk();
	reader.exitForm();
}

void HighlightSubEffectModifier::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_modifierTagSclr);
	writer.insertChunk(cms_modifierTag0000);
	writer.writeUint32(m_startColor.getArgb(), "startColor");
	writer.writeUint32(m_endColor.getArgb(), "endColor");
	writer.exitChunk();
	writer.exitForm();
}

// ======================================================================

char const * const LightSubEffectModifier::cms_name = "LightSubEffectModifier";
char const * const LightSubEffectModifier::cms_alias = "SubEffectModifierLight";

LightSubEffectModifier::LightSubEffectModifier() :
	m_startColor(255, 0, 255, 0),
	m_endColor(PackedArgb::white),
	m_colorCycle(false),
	m_cycleFrequency(60.0f),
	m_startIntensity(1.0f),
	m_endIntensity(1.0f)
{
}

void LightSubEffectModifier::encode(DataEncoder & encoder) const
{
	SubEffectModifier::encode(encoder);
	DataEncoder own;
	own.setColor("startColor", m_startColor);
	own.setColor("endColor", m_endColor);
	own.setFloat("startIntensity", m_startIntensity);
	own.setFloat("endIntensity", m_endIntensity);
	own.setBoolean("colorCycle", m_colorCycle);
	own.setFloat("cycleFrequency", m_cycleFrequency);
	encoder.setSubEncoder("LightModifier", own);
}

void LightSubEffectModifier::decode(DataEncoder const & encoder)
{
	SubEffectModifier::decode(encoder);
	DataEncoder own;
	if (!encoder.getSubEncoder("LightModifier", own))
		return;
	own.getColor("startColor", m_startColor);
	own.getColor("endColor", m_endColor);
	own.getFloat("startIntensity", m_startIntensity);
	own.getFloat("endIntensity", m_endIntensity);
	own.getBoolean("colorCycle", m_colorCycle);
	own.getFloat("cycleFrequency", m_cycleFrequency);
}

// Colour and intensity share one factor, so they move through the window together; a light
// sub-effect without a light is skipped.
void LightSubEffectModifier::apply(ClientEffectObject &, SubEffect & subEffect, float const windowStart, float const windowEnd, float const time)
{
	LightSubEffect * const lightSubEffect = subEffectOfKind<LightSubEffect>(subEffect);
	if (!lightSubEffect || !lightSubEffect->getLight())
		return;
	float const t = getFactor(windowStart, windowEnd, time);
	lightSubEffect->getLight()->setColor(getColor(t));
	lightSubEffect->getLight()->setIntensity(getIntensity(t));
}

PackedArgb LightSubEffectModifier::getStartColor() const
{
	return m_startColor;
}

PackedArgb LightSubEffectModifier::getEndColor() const
{
	return m_endColor;
}

bool LightSubEffectModifier::getColorCycle() const
{
	return m_colorCycle;
}

float LightSubEffectModifier::getCycleFrequency() const
{
	return m_cycleFrequency;
}

void LightSubEffectModifier::setColorCycle(bool const colorCycle, float const cycleFrequency)
{
	m_colorCycle = colorCycle;
	m_cycleFrequency = cycleFrequency;
}

// With cycling on, the scaled time wraps within the window's length. For a window of 0 to 2,
// frequency 60 and time 0.05, 60 × 0.05 = 3, which wraps to 1, giving a factor of 0.5. A
// zero-length window makes fmod return NaN, and the factor becomes 1.
float LightSubEffectModifier::getFactor(float const windowStart, float const windowEnd, float time) const
{
	if (m_colorCycle)
		time = std::fmod(m_cycleFrequency * time, std::fabs(windowEnd - windowStart));
	return SubEffectModifierValues::getInterpolationFactor(windowStart, windowEnd, time);
}

PackedArgb LightSubEffectModifier::getColor(float const t) const
{
	return SubEffectModifierValues::interpolateBytes(m_startColor, m_endColor, t);
}

float LightSubEffectModifier::getIntensity(float const t) const
{
	// Linear from start to end intensity; with t in [0, 1] from getFactor, the result stays
	// between the two.
	return m_startIntensity + (m_endIntensity - m_startIntensity) * t;
}

Tag LightSubEffectModifier::getFormTag() const
{
	return makeTag("SEML");
}

Tag LightSubEffectModifier::getNewestVersion() const
{
	return makeTag("0001");
}

// The chunk stores the colours as int32; the casts on both sides keep the same 32-bit pattern. The
// field order is fixed, and writeOwn matches it.
void LightSubEffectModifier::readOwn(DataFileReadInterface & reader, Tag)
{
	reader.enterForm(cms_modifierTagSclr);
	reader.enterChunk(cms_modifierTag0000);
	m_startColor = PackedArgb(static_cast<uint32>(reader.readInt32()));
	m_endColor = PackedArgb(static_cast<uint32>(reader.readInt32()));
	m_colorCycle = reader.readBool();
	m_cycleFrequency = reader.readFloat();
	m_startIntensity = reader.readFloat();
	m_endIntensity = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();
}

void LightSubEffectModifier::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_modifierTagSclr);
	writer.insertChunk(cms_modifierTag0000);
	writer.writeInt32(static_cast<int32>(m_startColor.getArgb()), "startColor");
	writer.writeInt32(static_cast<int32>(m_endColor.getArgb()), "endColor");
	writer.writeBool(m_colorCycle, "colorCycle");
	writer.writeFloat(m_cycleFrequency, "cycleFrequency");
	writer.writeFloat(m_startIntensity, "startIntensity");
	writer.writeFloat(m_endIntensity, "endIntensity");
	writer.exitChunk();
	writer.exitForm();
}

// ======================================================================

char const * const ObjectSubEffectModifier::cms_name = "ObjectSubEffectModifier";
char const * const ObjectSubEffectModifier::cms_alias = nullptr;

void ObjectSubEffectModifier::apply(ClientEffectObject &, SubEffect & subEffect, float, float, float)
{
	// Runs on every call: an object sub-effect refreshes its transform, and any other kind is left
	// alone.
	if (ObjectSubEffect * const object = subEffectOfKind<ObjectSubEffect>(subEffect))
		object->updateTransform();
}

// ======================================================================

char const * const SoundSubEffectModifier::cms_name = "SoundSubEffectModifier";
char const * const SoundSubEffectModifier::cms_alias = "SubEffectModifierSound";

void SoundSubEffectModifier::apply(ClientEffectObject &, SubEffect & subEffect, float, float, float)
{
	// Runs on every call, updating a sound sub-effect and nothing else.
	if (SoundSubEffect * const sound = subEffectOfKind<SoundSubEffect>(subEffect))
		sound->update();
}
