/*
 * Plays a cutscene's clips inside the control's rectangle, paced by m_timer. load and decodeData
 * set the cutscene from a file name and then call makeIdle, so a freshly loaded or edited control
 * is not playing. With an empty trigger key, every update event advances the timer with
 * updateAndReset. With a key, playback starts only when onUiStateChanged sees that key at
 * m_triggerStateValue while the timer has expired; it then fires CutsceneUiControlTriggeredEvent
 * and resets the timer, and update events advance it without reset. render draws only while the
 * timer has not expired.
 */
#include "shared/userInterface/CutsceneUiControl.h"

#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiParameterTable.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/window/WindowEvent.h"

namespace CutsceneUiControlNamespace
{
	Tag const cms_cutsceneVersion = makeTag("0000");
	char const * const cms_cutsceneField = "Cutscene";
	char const * const cms_triggerStateKeyField = "Trigger State Key";
	char const * const cms_triggerStateValueField = "Trigger State Value";
}

using namespace CutsceneUiControlNamespace;

Tag const CutsceneUiControl::cms_tag = makeTag("CTSC");

void CutsceneUiControl::install()
{
	UiControlFactory::installKind<CutsceneUiControl>("CutsceneUiControl");
}

CutsceneUiControl::CutsceneUiControl() :
	UiControl("CutsceneUiControl"),
	m_cutscene(),
	m_cutsceneName(),
	m_triggerStateKey(),
	m_triggerStateValue(1),
	m_timer(),
	m_scaleX(1.0f),
	m_scaleY(1.0f),
	m_stateListener(UiStateRegistry::Listener::make<CutsceneUiControl, &CutsceneUiControl::onUiStateChanged>(this))
{
}

CutsceneUiControl::~CutsceneUiControl() = default;

// ----------------------------------------------------------------------
// The form "CTSC"

void CutsceneUiControl::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// Only "0000" is known. Unlike other controls, its data is a single chunk tagged with the
	// version itself rather than a version form.
	if (reader.getCurrentTag() != cms_cutsceneVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_cutsceneVersion);
	CrcString fileName;
	reader.readString(fileName);
	reader.readString(m_triggerStateKey);
	m_triggerStateValue = reader.readInt32();
	reader.exitChunk();
	reader.exitForm();

	// Set after the form has been left; makeIdle then moves the new timer to its end so that
	// nothing plays until triggered.
	setCutscene(fileName);
	makeIdle();
}

void CutsceneUiControl::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertChunk(cms_cutsceneVersion);
	// While m_cutscene is null, the stored name is written as empty.
	writer.writeString(m_cutscene ? m_cutsceneName : CrcString(), cms_cutsceneField);
	writer.writeString(m_triggerStateKey, cms_triggerStateKeyField);
	writer.writeInt32(m_triggerStateValue, cms_triggerStateValueField);
	writer.exitChunk();
	writer.exitForm();
}

void CutsceneUiControl::setCutscene(CrcString const & fileName)
{
	m_cutsceneName = fileName;
	m_cutscene = fileName.isEmpty() ? std::shared_ptr<Cutscene const>() : CutsceneList::fetch(fileName);
	// The expiry time is only set when a cutscene is found; otherwise the timer keeps its earlier
	// expiry.
	if (m_cutscene)
		m_timer.setExpireTime(m_cutscene->getDuration());
}

void CutsceneUiControl::makeIdle()
{
	// Moves the elapsed time to the expiry time, which is the idle state that load and decodeData
	// leave the control in.
	m_timer.setElapsedTime(m_timer.getExpireTime());
}

// ----------------------------------------------------------------------

Tag CutsceneUiControl::getTag() const
{
	return cms_tag;
}

bool CutsceneUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface &, std::string const &) const
{
	return containsPagePoint(x, y);
}

bool CutsceneUiControl::isPlaying() const
{
	return !m_timer.isExpired();
}

bool CutsceneUiControl::processInput(WindowEvent const & event, UiParameterInterface &, std::string const &)
{
	// Only update events matter here, and the method always returns false, so the control never
	// consumes input.
	if (event.kind != WindowEvent::K_update || !m_cutscene)
		return false;
	if (m_triggerStateKey.isEmpty())
		m_timer.updateAndReset(event.elapsedSeconds);
	else if (!m_timer.isExpired())
		m_timer.updateNoReset(event.elapsedSeconds);
	return false;
}

void CutsceneUiControl::render(UiRenderer & renderer, UiParameterInterface &, std::string const &, Vector2d const & origin)
{
	if (!m_cutscene || m_timer.isExpired())
		return;
	IntRectangle const local = getLocalRectangle();
	// Clips are drawn at the timer's elapsed time, using the factors last given to scale.
	m_cutscene->renderClips(renderer, m_timer.getElapsedTime(), m_scaleX, m_scaleY, 1.0f, origin.x + static_cast<float>(local.getX0()), origin.y + static_cast<float>(local.getY0()));
}

void CutsceneUiControl::onUiStateChanged(CrcString const & stateName, int32 const index)
{
	// Both the key and the value must match. For example, with value 1 a change of that state to
	// index 1 starts playback, while index 2 is ignored.
	if (stateName != m_triggerStateKey || index != m_triggerStateValue)
		return;
	// Playing already: the same value again does not restart it.
	if (!m_timer.isExpired())
		return;
	// The event needs a cutscene, but the timer is reset even without one.
	if (m_cutscene)
		CutsceneUiControlTriggeredEvent::fire(m_cutscene);
	m_timer.reset();
}

// ----------------------------------------------------------------------

void CutsceneUiControl::scale(float const factorX, float const factorY)
{
	// The factors replace the old ones rather than multiplying them: calling scale(2, 2) twice
	// leaves 2, not 4.
	m_scaleX = factorX;
	m_scaleY = factorY;
}

void CutsceneUiControl::encodeData(DataEncoder & encoder, CrcString const &) const
{
	encoder.setFileName(cms_cutsceneField, "choose cutscene", "cutscene", m_cutscene ? m_cutsceneName : CrcString(), false);
	encoder.setString(cms_triggerStateKeyField, m_triggerStateKey);
	encoder.setInteger(cms_triggerStateValueField, m_triggerStateValue);
}

void CutsceneUiControl::decodeData(DataEncoder const & encoder)
{
	CrcString fileName;
	// The cutscene and the trigger value only change when their fields are present; the key is
	// read directly.
	if (encoder.getFileName(cms_cutsceneField, fileName))
		setCutscene(fileName);
	encoder.getString(cms_triggerStateKeyField, m_triggerStateKey);
	int value = 0;
	if (encoder.getInteger(cms_triggerStateValueField, value))
		m_triggerStateValue = value;
	// Any playback in progress stops after an edit.
	makeIdle();
}

void CutsceneUiControl::validate(CrcString const &, CrcString const &) const
{
}

void CutsceneUiControl::getImages(Images &) const
{
}

// ----------------------------------------------------------------------

EventType<std::shared_ptr<Cutscene const> const &> const & CutsceneUiControlTriggeredEvent::get()
{
	// Created once, on the first call, and shared by every fire.
	static EventType<std::shared_ptr<Cutscene const> const &> const event("CutsceneUiControlTriggeredEvent");
	return event;
}

void CutsceneUiControlTriggeredEvent::fire(std::shared_ptr<Cutscene const> const & cutscene)
{
	get().fire(UiParameterTable::getLocalEventContext(), cutscene);
}
