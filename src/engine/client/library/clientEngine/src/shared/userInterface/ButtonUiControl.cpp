/*
 * Implements a clickable UI control around a UiButton. The UiButton reads, writes and draws the
 * button and tracks its press state. This control maps the button's outcomes to three lists of
 * event names and a list of affected states. A press sends the start events, a release without a
 * click sends the cancel events, and a click applies the affected states, then sends the release
 * events. load accepts versions 0007 and 0008, save always writes 0008, and decodeData and
 * encodeData mirror the lists through an editor property encoder.
 */
#include "shared/userInterface/ButtonUiControl.h"

#include "shared/userInterface/UiButton.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiParameterTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>
#include <cstring>

namespace ButtonUiControlNamespace
{
	Tag const cms_buttonVersion0007 = makeTag("0007");
	Tag const cms_buttonVersion0008 = makeTag("0008");
	Tag const cms_releaseEventsVersion0007Tag = makeTag("EVNT");
	Tag const cms_startEventsTag = makeTag("SEVT");
	Tag const cms_cancelEventsTag = makeTag("CEVT");
	Tag const cms_releaseEventsTag = makeTag("REVT");
	Tag const cms_affectedStatesTag = makeTag("AFST");

	char const * const cms_eventField = "Event";
	char const * const cms_buttonSubEncoder = "Button";
	char const * const cms_buttonPropertiesSubEncoder = "ButtonUiControl Properties";
	char const * const cms_threeStateField = "Use 3-state events";
	char const * const cms_startEventsField = "Start Press Events";
	char const * const cms_cancelEventsField = "Cancel Press Events";
	char const * const cms_releaseEventsField = "Release Press Events";

	void readEvents(DataFileReadInterface & reader, Tag const tag, ButtonUiControl::Events & events)
	{
		// An absent chunk leaves the list untouched. A present one appends each string up to the
		// chunk's end without clearing what is already there.
		if (!reader.enterChunk(tag, true))
			return;
		while (!reader.isAtEndOfChunk())
		{
			CrcString event;
			reader.readString(event);
			events.push_back(event);
		}
		reader.exitChunk();
	}

	void writeEvents(DataFileWriteInterface & writer, Tag const tag, ButtonUiControl::Events const & events)
	{
		// An empty list writes no chunk, which readEvents treats as absent, so empty lists survive
		// a round trip.
		if (events.empty())
			return;
		writer.insertChunk(tag);
		for (CrcString const & event : events)
			writer.writeString(event, cms_eventField);
		writer.exitChunk();
	}

	bool beginsWith(CrcString const & text, char const * const prefix)
	{
		// Compares only the prefix's length of characters, so "url|help" begins with "url|".
		return std::strncmp(text.getString(), prefix, std::strlen(prefix)) == 0;
	}

	// "url|" events go to the platform and store events spend money: both need a lift inside.
	bool isReleaseOnlyEvent(CrcString const & event)
	{
		return beginsWith(event, "url|") || beginsWith(event, "platinumPurchase|Purchase|");
	}
}

using namespace ButtonUiControlNamespace;

Tag const ButtonUiControl::cms_tag = makeTag("BUTC");

void ButtonUiControl::install()
{
	UiControlFactory::installKind<ButtonUiControl>("ButtonUiControl");
}

// m_button starts as a fresh UiButton and setButton never stores null, so render and input can use
// it without a check.
ButtonUiControl::ButtonUiControl() :
	UiControl("ButtonUiControl"),
	m_button(std::make_shared<UiButton>()),
	m_startPressEvents(),
	m_cancelPressEvents(),
	m_releasePressEvents(),
	m_affectedStates()
{
}

ButtonUiControl::~ButtonUiControl() = default;

// ----------------------------------------------------------------------

void ButtonUiControl::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// The version form is entered by whatever tag it has, and loadVersion then checks that tag.
	Tag const version = reader.getCurrentTag();
	reader.enterForm(version);
	loadVersion(reader, version);
	reader.exitForm();
	reader.exitForm();
}

void ButtonUiControl::loadVersion(DataFileReadInterface & reader, Tag const version)
{
	// Any other version is reported and then read with the 0008 layout.
	if (version != cms_buttonVersion0007 && version != cms_buttonVersion0008)
		DataFileUtilities::reportUnknownVersionTag(reader);

	// The button is replaced by one read from the stream, so its data must come first inside the
	// version form.
	m_button = std::make_shared<UiButton>(reader);
	// Version 0007 had only the "EVNT" list, and it becomes the release events. Start and cancel
	// lists are not read in that case.
	if (version == cms_buttonVersion0007)
		readEvents(reader, cms_releaseEventsVersion0007Tag, m_releasePressEvents);
	else
	{
		readEvents(reader, cms_startEventsTag, m_startPressEvents);
		readEvents(reader, cms_cancelEventsTag, m_cancelPressEvents);
		readEvents(reader, cms_releaseEventsTag, m_releasePressEvents);
	}
	// An optional trailing chunk; when it is absent the affected states keep their current
	// contents.
	if (reader.enterChunk(cms_affectedStatesTag, true))
	{
		m_affectedStates.read(reader);
		reader.exitChunk();
	}
}

void ButtonUiControl::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// Always written as 0008, so a 0007 file saved again stores its "EVNT" list as "REVT".
	writer.insertForm(cms_buttonVersion0008);
	m_button->write(writer);
	writeEvents(writer, cms_startEventsTag, m_startPressEvents);
	writeEvents(writer, cms_cancelEventsTag, m_cancelPressEvents);
	writeEvents(writer, cms_releaseEventsTag, m_releasePressEvents);
	if (!m_affectedStates.isEmpty())
	{
		writer.insertChunk(cms_affectedStatesTag);
		m_affectedStates.write(writer);
		writer.exitChunk();
	}
	writer.exitForm();
	writer.exitForm();
}

// ----------------------------------------------------------------------

Tag ButtonUiControl::getTag() const
{
	return cms_tag;
}

bool ButtonUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface &, std::string const &) const
{
	return containsPagePoint(x, y);
}

void ButtonUiControl::sizeToImage()
{
	int32 width = 0;
	int32 height = 0;
	m_button->getSourceSize(width, height);
	setSize(width, height);
}

bool ButtonUiControl::processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix)
{
	// The button works out the outcome from the event and whether it lands inside this control's
	// page rectangle.
	bool const inside = containsPagePoint(event.x, event.y);
	int outcome = UiButton::O_none;
	bool const handled = m_button->processInput(event, inside, outcome);
	// An outcome left at O_none sends nothing. The return value is the button's own handled flag
	// whatever the outcome.
	switch (outcome)
	{
	case UiButton::O_pressed:
		sendEvents(m_startPressEvents, parameterInterface, suffix);
		break;
	case UiButton::O_released:
		sendEvents(m_cancelPressEvents, parameterInterface, suffix);
		break;
	case UiButton::O_clicked:
		// Affected states are applied before the release events go out.
		m_affectedStates.apply();
		sendEvents(m_releasePressEvents, parameterInterface, suffix);
		break;
	default:
		break;
	}
	return handled;
}

void ButtonUiControl::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	IntRectangle const local = getLocalRectangle();
	// The control's local top-left is offset by the parent origin; the drawn size is the control's
	// size, not the image's.
	Vector2d const position(static_cast<float>(local.getX0()) + origin.x, static_cast<float>(local.getY0()) + origin.y);
	m_button->render(renderer, parameterInterface, suffix, position, Vector2d(static_cast<float>(getWidth()), static_cast<float>(getHeight())));
}

// ----------------------------------------------------------------------

void ButtonUiControl::decodeData(DataEncoder const & encoder)
{
	DataEncoder buttonEncoder;
	// Without a "Button" sub-encoder the current button is kept unchanged.
	if (encoder.getSubEncoder(cms_buttonSubEncoder, buttonEncoder))
		m_button->decode(buttonEncoder);

	DataEncoder properties;
	encoder.getSubEncoder(cms_buttonPropertiesSubEncoder, properties);
	bool threeState = false;
	properties.getBoolean(cms_threeStateField, threeState);
	// Start and cancel lists are cleared even when three-state is off, so switching it off in the
	// editor drops them.
	m_startPressEvents.clear();
	m_cancelPressEvents.clear();
	if (threeState)
	{
		properties.getStringSelectionList(cms_startEventsField, cms_eventField, m_startPressEvents);
		properties.getStringSelectionList(cms_cancelEventsField, cms_eventField, m_cancelPressEvents);
		// One empty start event keeps the three-state setting through a save and a reload.
		if (m_startPressEvents.empty() && m_cancelPressEvents.empty())
			m_startPressEvents.push_back(CrcString());
	}
	m_releasePressEvents.clear();
	properties.getStringSelectionList(cms_releaseEventsField, cms_eventField, m_releasePressEvents);
	// Affected states come from the outer encoder, matching encodeData.
	m_affectedStates.decode(encoder);
}

void ButtonUiControl::encodeData(DataEncoder & encoder, CrcString const & domain) const
{
	DataEncoder buttonEncoder;
	m_button->encode(buttonEncoder, domain);
	encoder.setSubEncoder(cms_buttonSubEncoder, buttonEncoder);

	// The choices the editor offers for each event list depend on the domain.
	UiParameterTable::Labels const choices = UiParameterTable::getEventChoices(domain);
	// Three-state is not stored in the data; it is on when any start or cancel event exists.
	// Example: start empty and cancel {"x"} gives true, and both lists are written.
	bool const threeState = !m_startPressEvents.empty() || !m_cancelPressEvents.empty();
	DataEncoder properties;
	properties.setBoolean(cms_threeStateField, threeState);
	if (threeState)
	{
		properties.setStringSelectionList(cms_startEventsField, cms_eventField, choices, m_startPressEvents);
		properties.setStringSelectionList(cms_cancelEventsField, cms_eventField, choices, m_cancelPressEvents);
	}
	properties.setStringSelectionList(cms_releaseEventsField, cms_eventField, choices, m_releasePressEvents);
	encoder.setSubEncoder(cms_buttonPropertiesSubEncoder, properties);
	m_affectedStates.encode(encoder);
}

void ButtonUiControl::validate(CrcString const & pageName, CrcString const & domain) const
{
	std::string const path = getPath();
	m_button->validate(domain, pageName, CrcString(path.c_str()), true);
	// A button with no events and no affected states gets a single warning and skips the per-event
	// checks.
	if (m_startPressEvents.empty() && m_cancelPressEvents.empty() && m_releasePressEvents.empty() && m_affectedStates.isEmpty())
	{
		WARNING(true, ("ButtonUiControl::validate(%s): '%s' does not specify any press events and does not affect state controls", pageName.getString(), path.c_str()));
		return;
	}

	UiParameterTable::Labels const known = UiParameterTable::getEvents(domain);
	auto const isUnknown = [&known](CrcString const & event) {
		return std::find(known.begin(), known.end(), event) == known.end();
	};
	for (CrcString const & event : m_startPressEvents)
	{
		WARNING(isUnknown(event), ("ButtonUiControl::validate(%s): '%s' uses unknown event '%s'", pageName.getString(), path.c_str(), event.getString()));
		WARNING(isReleaseOnlyEvent(event), ("ButtonUiControl::validate(%s): '%s' uses url event '%s' on start press, only allowed on release", pageName.getString(), path.c_str(), event.getString()));
	}
	for (CrcString const & event : m_cancelPressEvents)
	{
		WARNING(isUnknown(event), ("ButtonUiControl::validate(%s): '%s' uses unknown event '%s'", pageName.getString(), path.c_str(), event.getString()));
		WARNING(isReleaseOnlyEvent(event), ("ButtonUiControl::validate(%s): '%s' uses url event '%s' on cancel press, only allowed on release", pageName.getString(), path.c_str(), event.getString()));
	}
	// Release events are checked only against the known names, since "url|" and purchase events
	// are allowed here.
	for (CrcString const & event : m_releasePressEvents)
		WARNING(isUnknown(event), ("ButtonUiControl::validate(%s): '%s' uses unknown event '%s'", pageName.getString(), path.c_str(), event.getString()));
}

void ButtonUiControl::getImages(Images & images) const
{
	m_button->getImages(images);
}

void ButtonUiControl::collectAffectedStates(AffectedStates & states) const
{
	std::vector<UiStateRegistry::AffectedStateList::Reference> references;
	// References are resolved against this control's path, and each becomes an AffectedState of
	// its name and owner path.
	m_affectedStates.collect(references, getPath());
	for (UiStateRegistry::AffectedStateList::Reference const & reference : references)
		states.push_back(AffectedState{reference.name, reference.ownerPath});
}

void ButtonUiControl::scale(float, float)
{
}

// ----------------------------------------------------------------------

std::shared_ptr<UiButton> const & ButtonUiControl::getButton() const
{
	return m_button;
}

void ButtonUiControl::setButton(std::shared_ptr<UiButton> const & button)
{
	// A null button is replaced by a fresh default one, keeping m_button non-null.
	m_button = button ? button : std::make_shared<UiButton>();
}

ButtonUiControl::Events const & ButtonUiControl::getStartPressEvents() const
{
	return m_startPressEvents;
}

ButtonUiControl::Events const & ButtonUiControl::getCancelPressEvents() const
{
	return m_cancelPressEvents;
}

ButtonUiControl::Events const & ButtonUiControl::getReleasePressEvents() const
{
	return m_releasePressEvents;
}

void ButtonUiControl::setPressEvents(Events const & start, Events const & cancel, Events const & release)
{
	// The lists are stored as given. Three-state in the editor follows from whether start or
	// cancel ends up non-empty.
	m_startPressEvents = start;
	m_cancelPressEvents = cancel;
	m_releasePressEvents = release;
}

UiStateRegistry::AffectedStateList const & ButtonUiControl::getAffectedStates() const
{
	return m_affectedStates;
}

void ButtonUiControl::setAffectedStates(UiStateRegistry::AffectedStateList const & affectedStates)
{
	m_affectedStates = affectedStates;
}

void ButtonUiControl::sendEvents(Events const & events, UiParameterInterface & parameterInterface, std::string const & suffix) const
{
	// Sent in list order with the same suffix each time, so a duplicated name is sent twice.
	for (CrcString const & event : events)
		sendUiEvent(parameterInterface, event, suffix, 0.0f);
}
