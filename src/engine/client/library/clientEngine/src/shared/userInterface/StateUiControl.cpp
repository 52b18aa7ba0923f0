/*
 * Implements a control that cycles through named states, each naming one of its children. Among
 * the state children only the current state's child is shown, while children named by no state are
 * always drawn and offered input. A tap applies the affected-state list, plays the target's click
 * sound, sends its event, advances the target by one with wrap-around and publishes it through
 * UiStateRegistry, whose listener feeds onUiStateChanged. Update events slide the current child
 * out to its closed offset, switch to the target, then slide the new child back to 0. Children get
 * input only at rest, and the target's image is drawn over them.
 */
#include "shared/userInterface/StateUiControl.h"

#include "shared/userInterface/UiButtonStyleHelpers.h"
#include "shared/audio/Audio.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiParameterTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>
#include <cmath>

namespace StateUiControlNamespace
{
	Tag const cms_stateVersion = makeTag("0004");
	Tag const cms_stateDataTag = makeTag("DATA");
	Tag const cms_stateEntryTag = makeTag("STAT");
	int32 const cms_stateNoTouch = -1;

	// Field names shared by the labels save writes, encodeData and decodeData; the entry names
	// below exist only in the editor encoder.
	char const * const cms_stateScrollSpeedField = "scroll speed";
	char const * const cms_stateNameField = "name";
	char const * const cms_stateClosedOffsetXField = "closed offset x";
	char const * const cms_stateClosedOffsetYField = "closed offset y";
	char const * const cms_stateHoverSoundField = "hover sound";
	char const * const cms_stateClickSoundField = "click sound";
	char const * const cms_stateEventField = "Event";

	char const * const cms_stateStatesEntry = "states";
	char const * const cms_stateStateEntry = "state";
	char const * const cms_stateMakeDefaultEntry = "make default";
	char const * const cms_stateStateImageEntry = "state image";
	char const * const cms_stateHoverImageEntry = "hover image";
	char const * const cms_stateHoverSoundTemplateEntry = "hover sound template";
	char const * const cms_stateClickSoundTemplateEntry = "click sound template";
	char const * const cms_stateVisibleStateEntry = "visible state (Editor Only)";

	Rectangle2d const cms_stateWholeImage(0.0f, 0.0f, 1.0f, 1.0f);

	std::shared_ptr<SoundTemplate const> fetchStateSound(CrcString const & fileName)
	{
		// An empty name gives a null template, which getStateSoundName and playStateSound both
		// treat as no sound.
		return fileName.isEmpty() ? std::shared_ptr<SoundTemplate const>() : SoundTemplateList::fetch(fileName);
	}

	CrcString getStateSoundName(std::shared_ptr<SoundTemplate const> const & sound)
	{
		return sound ? sound->getName() : CrcString();
	}

	void playStateSound(std::shared_ptr<SoundTemplate const> const & sound)
	{
		if (sound)
			Audio::playOneShot(0, sound, true);
	}

	// Moves a slide component toward a closed offset, upward for a closed offset of 0 or
	// more and downward otherwise, without passing it.
	float slideStateOut(float const offset, float const closed, float const step)
	{
		// Example: closed -30, offset -25 and step 10 give max(-30, -35) = -30, exactly the closed
		// value, which advanceSlide tests for equality.
		return closed >= 0.0f ? std::min(closed, offset + step) : std::max(closed, offset - step);
	}

	// Moves a slide component back to 0 without passing it.
	float slideStateIn(float const offset, float const step)
	{
		// Example: offset 4 and step 10 give 0, and offset -4 gives 0 as well.
		return offset > 0.0f ? std::max(0.0f, offset - step) : std::min(0.0f, offset + step);
	}
}

using namespace StateUiControlNamespace;

Tag const StateUiControl::cms_tag = makeTag("STAC");

void StateUiControl::install()
{
	UiControlFactory::installKind<StateUiControl>("StateUiControl");
}

// The default speed is 500 offset units per elapsed second; the listener is bound to this control
// and calls onUiStateChanged.
StateUiControl::StateUiControl() :
	UiControl("StateUiControl"),
	m_states(),
	m_affectedStates(),
	m_scrollSpeed(500.0f),
	m_current(0),
	m_target(0),
	m_slideOffsetX(0.0f),
	m_slideOffsetY(0.0f),
	m_trackedTouch(cms_stateNoTouch),
	m_pressed(false),
	m_initialised(false),
	m_stateListener(UiStateRegistry::Listener::make<StateUiControl, &StateUiControl::onUiStateChanged>(this))
{
}

StateUiControl::~StateUiControl() = default;

// ----------------------------------------------------------------------
// The form "STAC"

void StateUiControl::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// An unknown version is reported and form 0004 is entered anyway.
	if (reader.getCurrentTag() != cms_stateVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_stateVersion);

	reader.enterChunk(cms_stateDataTag);
	m_scrollSpeed = reader.readFloat();
	// The affected-state list is stored inside the data chunk, right after the speed.
	m_affectedStates.read(reader);
	reader.exitChunk();

	// Every remaining child form is read as one STAT state and appended in file order.
	while (!reader.isAtEndOfForm())
		loadState(reader);

	reader.exitForm();
	reader.exitForm();
}

void StateUiControl::loadState(DataFileReadInterface & reader)
{
	// Field order must match save: name, both closed offsets, hover and click sound names, event,
	// then the state and hover images as nested forms.
	State state;
	reader.enterForm(cms_stateEntryTag);
	reader.enterChunk(cms_stateDataTag);
	reader.readString(state.name);
	state.closedOffsetX = reader.readFloat();
	state.closedOffsetY = reader.readFloat();
	CrcString soundName;
	reader.readString(soundName);
	state.hoverSound = fetchStateSound(soundName);
	reader.readString(soundName);
	state.clickSound = fetchStateSound(soundName);
	reader.readString(state.event);
	reader.exitChunk();
	state.stateImage = std::make_shared<UiImage>(reader);
	state.hoverImage = std::make_shared<UiImage>(reader);
	reader.exitForm();
	m_states.push_back(state);
}

void StateUiControl::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cms_stateVersion);
	writer.insertChunk(cms_stateDataTag);
	writer.writeFloat(m_scrollSpeed, cms_stateScrollSpeedField);
	m_affectedStates.write(writer);
	writer.exitChunk();
	for (State const & state : m_states)
	{
		writer.insertForm(cms_stateEntryTag);
		writer.insertChunk(cms_stateDataTag);
		writer.writeString(state.name, cms_stateNameField);
		writer.writeFloat(state.closedOffsetX, cms_stateClosedOffsetXField);
		writer.writeFloat(state.closedOffsetY, cms_stateClosedOffsetYField);
		// A state without a sound writes an empty name, which loadState turns back into no sound.
		writer.writeString(getStateSoundName(state.hoverSound), cms_stateHoverSoundField);
		writer.writeString(getStateSoundName(state.clickSound), cms_stateClickSoundField);
		writer.writeString(state.event, cms_stateEventField);
		writer.exitChunk();
		state.stateImage->save(writer);
		state.hoverImage->save(writer);
		writer.exitForm();
	}
	writer.exitForm();
	writer.exitForm();
}

// ----------------------------------------------------------------------

Tag StateUiControl::getTag() const
{
	return cms_tag;
}

bool StateUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface &, std::string const &) const
{
	return containsPagePoint(x, y);
}

bool StateUiControl::childrenHandledByBase() const
{
	return false;
}

int StateUiControl::getNumberOfStates() const
{
	return static_cast<int>(m_states.size());
}

int StateUiControl::getCurrentState() const
{
	return m_current;
}

int StateUiControl::getTargetState() const
{
	return m_target;
}

bool StateUiControl::isAtRest() const
{
	// At rest means no switch pending and the current child back at offset 0.
	return m_current == m_target && m_slideOffsetX == 0.0f && m_slideOffsetY == 0.0f;
}

int StateUiControl::clampIndex(int32 const index) const
{
	// Example: with 3 states, -2 gives 0 and 7 gives 2; with none, every index gives 0, so render
	// and tap check for an empty list before indexing.
	return std::clamp(static_cast<int>(index), 0, std::max(getNumberOfStates() - 1, 0));
}

bool StateUiControl::isHiddenStateChild(UiControl const & child) const
{
	// The first state with the child's name decides: its child is hidden unless that state is the
	// current one. A child named by no state is never hidden.
	for (int i = 0; i < getNumberOfStates(); ++i)
		if (child.getName() == m_states[i].name)
			return i != m_current;
	return false;
}

void StateUiControl::onUiStateChanged(CrcString const & stateName, int32 const index)
{
	// Changes for other names are ignored; the index is clamped so it cannot address past
	// m_states.
	if (stateName == getName())
		m_target = clampIndex(index);
}

// ----------------------------------------------------------------------

void StateUiControl::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	// On the first render after construction or a K_added event, current and target both take the
	// registry's index, so the control appears in its state without sliding.
	if (!m_initialised)
	{
		m_initialised = true;
		m_current = m_target = clampIndex(UiStateRegistry::getStateIndex(getName()));
	}

	IntRectangle const local = getLocalRectangle();
	Vector2d const position = origin + Vector2d(static_cast<float>(local.getX0()), static_cast<float>(local.getY0()));
	bool const hasStates = !m_states.empty();
	for (std::shared_ptr<UiControl> const & child : getChildren())
	{
		// The current state's child carries the slide offset; other state children are hidden, and
		// children named by no state are drawn in place.
		if (hasStates && child->getName() == m_states[m_current].name)
			child->renderTree(renderer, parameterInterface, suffix, position + Vector2d(m_slideOffsetX, m_slideOffsetY));
		else if (!isHiddenStateChild(*child))
			child->renderTree(renderer, parameterInterface, suffix, position);
	}

	if (!hasStates)
		return;
	// The overlay belongs to the target state, so it changes at the tap even while the old child
	// is still sliding out; while pressed, the hover image is used if it has content.
	State const & target = m_states[m_target];
	std::shared_ptr<UiImage> const & image = m_pressed && !target.hoverImage->isEmpty() ? target.hoverImage : target.stateImage;
	if (!image->isEmpty())
		image->render(renderer, position, Vector2d(static_cast<float>(getWidth()), static_cast<float>(getHeight())), cms_stateWholeImage, 0, 0, 0.0f, 1.0f);
}

// ----------------------------------------------------------------------

bool StateUiControl::processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix)
{
	// An invisible control ignores every event, updates included, so a slide pauses while hidden
	// and the children get no input.
	if (!isVisible(parameterInterface, suffix))
		return false;

	switch (event.kind)
	{
	case WindowEvent::K_added:
		// Forces the registry sync at the next render.
		m_initialised = false;
		break;

	case WindowEvent::K_update:
		advanceSlide(event.elapsedSeconds);
		break;

	case WindowEvent::K_resetInput:
		m_trackedTouch = cms_stateNoTouch;
		m_pressed = false;
		break;

	case WindowEvent::K_touchBegan:
		if (containsPagePoint(event.x, event.y))
		{
			// A touch starting on the control is consumed here; a second finger replaces the first
			// as tracked, and the hover sound plays only on the change to pressed.
			m_trackedTouch = event.touchId;
			if (!m_pressed)
			{
				m_pressed = true;
				playHoverSound();
			}
			return true;
		}
		break;

	case WindowEvent::K_touchMoved:
		if (m_trackedTouch != cms_stateNoTouch && event.touchId == m_trackedTouch)
		{
			bool const wasPressed = m_pressed;
			// Pressed follows whether the tracked finger is on the control, so the hover sound
			// replays each time it comes back on.
			m_pressed = containsPagePoint(event.x, event.y);
			if (m_pressed && !wasPressed)
				playHoverSound();
		}
		break;

	case WindowEvent::K_touchEnded:
		if (m_trackedTouch != cms_stateNoTouch && event.touchId == m_trackedTouch)
		{
			m_trackedTouch = cms_stateNoTouch;
			m_pressed = false;
			// Only a lift on the control taps; a lift elsewhere just clears the press and, at
			// rest, goes on to the children.
			if (containsPagePoint(event.x, event.y))
			{
				tap(parameterInterface, suffix);
				return true;
			}
		}
		break;

	default:
		break;
	}

	// The children only while the control is at rest: never during a slide.
	if (!isAtRest())
		return false;
	return offerChildren(event, parameterInterface, suffix);
}

void StateUiControl::advanceSlide(float const elapsedTime)
{
	if (m_states.empty())
		return;

	// Example: speed 500 and 0.02 seconds give a step of 10.
	float const step = m_scrollSpeed * elapsedTime;
	// A speed of 0 or less (or none at all) would never reach the closed offset and would
	// keep the children from input for good: such a control switches at once.
	if (!(m_scrollSpeed > 0.0f))
	{
		m_current = m_target;
		m_slideOffsetX = 0.0f;
		m_slideOffsetY = 0.0f;
		return;
	}

	// No switch pending: both components return toward 0.
	if (m_current == m_target)
	{
		m_slideOffsetX = slideStateIn(m_slideOffsetX, step);
		m_slideOffsetY = slideStateIn(m_slideOffsetY, step);
		return;
	}

	State const & leaving = m_states[m_current];
	m_slideOffsetX = slideStateOut(m_slideOffsetX, leaving.closedOffsetX, step);
	m_slideOffsetY = slideStateOut(m_slideOffsetY, leaving.closedOffsetY, step);
	// Example: the leaving state closes at (-30, 0) with steps of 10, so X goes 0, -10, -20, -30.
	// The current state then becomes the target and the offsets jump to the target's closed
	// offset, from which later updates bring them back to 0. A closed offset of (0, 0) switches on
	// the first update.
	if (m_slideOffsetX == leaving.closedOffsetX && m_slideOffsetY == leaving.closedOffsetY)
	{
		m_current = m_target;
		m_slideOffsetX = m_states[m_target].closedOffsetX;
		m_slideOffsetY = m_states[m_target].closedOffsetY;
	}
}

void StateUiControl::playHoverSound() const
{
	// The hover sound comes from the target state, the one the next tap acts on.
	if (!m_states.empty())
		playStateSound(m_states[m_target].hoverSound);
}

void StateUiControl::tap(UiParameterInterface & parameterInterface, std::string const & suffix)
{
	// The affected states apply even when the control has no states.
	m_affectedStates.apply();
	if (m_states.empty())
		return;

	// Sound and event come from the target before it advances; with 3 states a target of 2 wraps
	// to 0.
	State const & target = m_states[m_target];
	playStateSound(target.clickSound);
	if (!target.event.isEmpty())
		sendUiEvent(parameterInterface, target.event, suffix, 0.0f);
	// The registry tells every control of this name, this one included.
	m_target = (m_target + 1) % getNumberOfStates();
	UiStateRegistry::setStateIndex(getName(), m_target);
}

bool StateUiControl::offerChildren(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix)
{
	// Children are tried from last to first, hidden state children skipped, and the first one that
	// handles the event ends the loop.
	Children const children = getChildren();
	bool handled = false;
	for (auto child = children.rbegin(); child != children.rend() && !handled; ++child)
		if (!isHiddenStateChild(**child))
			handled = (*child)->dispatchInput(event, parameterInterface, suffix);
	return handled;
}

// ----------------------------------------------------------------------

void StateUiControl::collectStates(States & states) const
{
	// Each control reports its own name as a state name.
	states.insert(getName());
}

void StateUiControl::collectAffectedStates(AffectedStates & states) const
{
	std::vector<UiStateRegistry::AffectedStateList::Reference> references;
	// References are collected relative to this control's path and returned as name and owner-path
	// pairs.
	m_affectedStates.collect(references, getPath());
	for (UiStateRegistry::AffectedStateList::Reference const & reference : references)
		states.push_back(AffectedState{reference.name, reference.ownerPath});
}

void StateUiControl::validate(CrcString const & pageName, CrcString const &) const
{
	WARNING(getChildren().empty(), ("StateUiControl::validate(%s): '%s' contains no children", pageName.getString(), getPath().c_str()));
}

void StateUiControl::getImages(Images & images) const
{
	for (State const & state : m_states)
	{
		images.push_back(state.stateImage);
		images.push_back(state.hoverImage);
	}
}

void StateUiControl::scale(float const factorX, float const factorY)
{
	// The speed follows the vertical factor only.
	m_scrollSpeed *= factorY;
	for (State & state : m_states)
	{
		// Offsets round half up to whole pixels: -15 times 1.5 is -22.5, and floor(-22.0) gives
		// -22.
		state.closedOffsetX = std::floor(state.closedOffsetX * factorX + 0.5f);
		state.closedOffsetY = std::floor(state.closedOffsetY * factorY + 0.5f);
	}
}

// ----------------------------------------------------------------------

void StateUiControl::encodeData(DataEncoder & encoder, CrcString const & domain) const
{
	encoder.setFloat(cms_stateScrollSpeedField, m_scrollSpeed);

	std::vector<CrcString> const events = UiParameterTable::getEventChoices(domain);
	DataEncoder elementTemplate;
	// The template for new list elements holds only an empty state name, and decodeData drops
	// elements whose name stays empty.
	elementTemplate.setString(cms_stateStateEntry, CrcString());
	std::vector<DataEncoder> elements;
	std::vector<CrcString> names;
	for (State const & state : m_states)
	{
		DataEncoder & element = elements.emplace_back();
		element.setString(cms_stateStateEntry, state.name);
		// Make default is always written false and is not stored: decodeData moves a state marked
		// with it to index 0.
		element.setBoolean(cms_stateMakeDefaultEntry, false);
		element.setFloat(cms_stateClosedOffsetXField, state.closedOffsetX);
		element.setFloat(cms_stateClosedOffsetYField, state.closedOffsetY);
		UiButtonStyleHelpers::encodeImage(element, cms_stateStateImageEntry, *state.stateImage, domain);
		UiButtonStyleHelpers::encodeImage(element, cms_stateHoverImageEntry, *state.hoverImage, domain);
		UiButtonStyleHelpers::encodeSound(element, cms_stateHoverSoundTemplateEntry, getStateSoundName(state.hoverSound));
		UiButtonStyleHelpers::encodeSound(element, cms_stateClickSoundTemplateEntry, getStateSoundName(state.clickSound));
		element.setStringSelection(cms_stateEventField, events, state.event);
		names.push_back(state.name);
	}
	encoder.setList(cms_stateStatesEntry, elementTemplate, elements);
	m_affectedStates.encode(encoder);
	// The visible-state choice lists every state name and shows the target's.
	encoder.setStringSelection(cms_stateVisibleStateEntry, names, m_states.empty() ? CrcString() : m_states[m_target].name);
}

void StateUiControl::decodeData(DataEncoder const & encoder)
{
	encoder.getFloat(cms_stateScrollSpeedField, m_scrollSpeed);

	std::vector<DataEncoder> elements;
	if (encoder.getList(cms_stateStatesEntry, elements))
	{
		std::vector<State> states;
		for (DataEncoder const & element : elements)
		{
			State state;
			// Elements without a name, or with an empty one, are dropped.
			if (!element.getString(cms_stateStateEntry, state.name) || state.name.isEmpty())
				continue;
			element.getFloat(cms_stateClosedOffsetXField, state.closedOffsetX);
			element.getFloat(cms_stateClosedOffsetYField, state.closedOffsetY);
			state.stateImage = std::make_shared<UiImage>();
			state.hoverImage = std::make_shared<UiImage>();
			UiButtonStyleHelpers::decodeImage(element, cms_stateStateImageEntry, *state.stateImage);
			UiButtonStyleHelpers::decodeImage(element, cms_stateHoverImageEntry, *state.hoverImage);
			CrcString soundName;
			// Sounds are fetched only when their field is present; an empty file name leaves no
			// sound.
			if (element.getFileName(cms_stateHoverSoundTemplateEntry, soundName))
				state.hoverSound = fetchStateSound(soundName);
			if (element.getFileName(cms_stateClickSoundTemplateEntry, soundName))
				state.clickSound = fetchStateSound(soundName);
			element.getStringSelection(cms_stateEventField, state.event);
			bool makeDefault = false;
			element.getBoolean(cms_stateMakeDefaultEntry, makeDefault);
			// Each state marked default is inserted at the front, so with several marked, the last
			// one ends up first.
			if (makeDefault)
				states.insert(states.begin(), state);
			else
				states.push_back(state);
		}

		// Only names and closed offsets count as a change, so edits to images, sounds or events
		// keep the current and target indices. A change resets to state 0 with no slide, which
		// also keeps both indices inside a shorter list.
		bool changed = states.size() != m_states.size();
		for (size_t i = 0; !changed && i < states.size(); ++i)
			changed = states[i].name != m_states[i].name || states[i].closedOffsetX != m_states[i].closedOffsetX || states[i].closedOffsetY != m_states[i].closedOffsetY;
		m_states.swap(states);
		if (changed)
		{
			m_current = 0;
			m_target = 0;
			m_slideOffsetX = 0.0f;
			m_slideOffsetY = 0.0f;
		}
	}

	m_affectedStates.decode(encoder);

	CrcString visible;
	// The first state with the chosen name becomes the target and is published; the current state
	// follows through the normal slide.
	if (encoder.getStringSelection(cms_stateVisibleStateEntry, visible))
		for (int i = 0; i < getNumberOfStates(); ++i)
			if (m_states[i].name == visible)
			{
				m_target = i;
				UiStateRegistry::setStateIndex(getName(), i);
				break;
			}
}
