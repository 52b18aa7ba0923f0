/*
 * Loads, saves and edits a cutscene resource: its canvas size, colours, audio-only switch, camera
 * flags and top-level clips, read from the form "CTSC". Loading accepts versions 0000 to 0004,
 * while saving always writes 0004, so a load followed by a save upgrades a file. Every path that
 * sets the canvas size goes through setCanvasSize, which keeps the size positive for drawing.
 * Playback asks getDuration for the length and renderClips to draw each top-level clip with this
 * cutscene as context.
 */
#include "shared/cutscene/Cutscene.h"

#include "shared/cutscene/ClipFactory.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/math/FloatArgb.h"

#include <algorithm>

namespace CutsceneNamespace
{
	Tag const cms_cutsceneTag = makeTag("CTSC");
	Tag const cms_cutsceneVersion0000 = makeTag("0000");
	Tag const cms_cutsceneVersion0001 = makeTag("0001");
	Tag const cms_cutsceneVersion0002 = makeTag("0002");
	Tag const cms_cutsceneVersion0003 = makeTag("0003");
	Tag const cms_cutsceneVersion0004 = makeTag("0004");
	Tag const cms_cutsceneDataTag = makeTag("DATA");

	char const * const cms_widthName = "Width";
	char const * const cms_heightName = "Height";
	char const * const cms_backgroundColorName = "Background Color";
	char const * const cms_clearViewportName = "Clear Viewport";
	char const * const cms_clearColorName = "Clear Color";
	char const * const cms_audioOnlyName = "Cutscene Audio Only";

	// The old versions' colours: four floats, alpha first.
	PackedArgb readCutsceneFloatColor(DataFileReadInterface & reader)
	{
		return DataFileUtilities::readFloatArgb(reader).getPackedArgb();
	}
}

using namespace CutsceneNamespace;

Cutscene::Cutscene(CrcString const & fileName) :
	FileResource(fileName),
	m_width(cms_defaultWidth),
	m_height(cms_defaultHeight),
	m_backgroundColor(255, 161, 161, 161),
	m_clearViewport(true),
	m_clearColor(255, 0, 0, 0),
	m_audioOnly(false),
	m_clips(),
	m_cameraFlags()
{
	// The file is read as soon as the resource is made.
	reload();
}

Cutscene::~Cutscene() = default;

void Cutscene::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	load(*reader);
}

// ----------------------------------------------------------------------
// The form "CTSC"

void Cutscene::load(DataFileReadInterface & reader)
{
	// Cleared before the form check, so a file without the form "CTSC" leaves no clips while
	// keeping the other fields as they were.
	m_clips.clear();
	if (!reader.enterForm(cms_cutsceneTag, true))
		return;

	Tag const version = reader.getCurrentTag();
	// Only the five listed versions go on; the version tag is entered as found, so each branch
	// below keys on it.
	if (version != cms_cutsceneVersion0000 && version != cms_cutsceneVersion0001 && version != cms_cutsceneVersion0002 && version != cms_cutsceneVersion0003 && version != cms_cutsceneVersion0004)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);

	reader.enterChunk(cms_cutsceneDataTag);
	int32 const width = reader.readInt32();
	int32 const height = reader.readInt32();
	// Versions 0003 and 0004 store colours as packed 32-bit values and always carry both switches.
	if (version == cms_cutsceneVersion0003 || version == cms_cutsceneVersion0004)
	{
		m_backgroundColor = PackedArgb(reader.readUint32());
		m_clearViewport = reader.readBool();
		m_clearColor = PackedArgb(reader.readUint32());
		m_audioOnly = reader.readBool();
	}
	else
	{
		// Before 0003 colours are four floats; 0000 has no clear-viewport switch and only 0002
		// carries the audio-only switch, so 0000 and 0001 keep their current values for the
		// missing fields.
		m_backgroundColor = readCutsceneFloatColor(reader);
		if (version != cms_cutsceneVersion0000)
			m_clearViewport = reader.readBool();
		m_clearColor = readCutsceneFloatColor(reader);
		if (version == cms_cutsceneVersion0002)
			m_audioOnly = reader.readBool();
	}
	reader.exitChunk();
	// Applied after the chunk so a size without area falls back to the defaults with a warning.
	setCanvasSize(width, height);
	// Camera flags come between the data chunk and the clips only in version 0004.
	if (version == cms_cutsceneVersion0004)
		m_cameraFlags.read(reader);

	while (!reader.isAtEndOfForm())
		m_clips.push_back(ClipFactory::create(reader));
	reader.exitForm();
	reader.exitForm();
}

// Drawing divides by the canvas size.
void Cutscene::setCanvasSize(int32 const width, int32 const height)
{
	// Both sides must be positive; 0 x 600 or -1 x 600 gives the default size.
	if (width > 0 && height > 0)
	{
		m_width = width;
		m_height = height;
		return;
	}
	WARNING(true, ("Cutscene [%s]: a canvas of %d x %d has no area; %d x %d is kept", getName().getString(), width, height, cms_defaultWidth, cms_defaultHeight));
	m_width = cms_defaultWidth;
	m_height = cms_defaultHeight;
}

void Cutscene::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_cutsceneTag);
	// The layout written here matches the 0004 branch of load, field for field and in the same
	// order.
	writer.insertForm(cms_cutsceneVersion0004);
	writer.insertChunk(cms_cutsceneDataTag);
	writer.writeInt32(m_width, cms_widthName);
	writer.writeInt32(m_height, cms_heightName);
	writer.writeUint32(m_backgroundColor.getArgb(), cms_backgroundColorName);
	writer.writeBool(m_clearViewport, cms_clearViewportName);
	writer.writeUint32(m_clearColor.getArgb(), cms_clearColorName);
	writer.writeBool(m_audioOnly, cms_audioOnlyName);
	writer.exitChunk();
	m_cameraFlags.write(writer);
	for (std::shared_ptr<Clip> const & clip : m_clips)
		clip->write(writer);
	writer.exitForm();
	writer.exitForm();
}

// ----------------------------------------------------------------------

void Cutscene::encodeData(DataEncoder & encoder) const
{
	encoder.setInteger(cms_widthName, m_width);
	encoder.setInteger(cms_heightName, m_height);
	encoder.setColor(cms_backgroundColorName, m_backgroundColor);
	encoder.setBoolean(cms_clearViewportName, m_clearViewport);
	encoder.setColor(cms_clearColorName, m_clearColor);
	encoder.setBoolean(cms_audioOnlyName, m_audioOnly);
	m_cameraFlags.encode(encoder);
}

void Cutscene::decodeData(DataEncoder const & encoder)
{
	// Starts from the current size, and the decoded size still passes through setCanvasSize, so an
	// editor cannot set a size without area.
	int width = m_width;
	int height = m_height;
	encoder.getInteger(cms_widthName, width);
	encoder.getInteger(cms_heightName, height);
	setCanvasSize(width, height);
	encoder.getColor(cms_backgroundColorName, m_backgroundColor);
	encoder.getBoolean(cms_clearViewportName, m_clearViewport);
	encoder.getColor(cms_clearColorName, m_clearColor);
	encoder.getBoolean(cms_audioOnlyName, m_audioOnly);
	m_cameraFlags.decode(encoder);
}

void Cutscene::validate() const
{
	// Each top-level clip is validated under this cutscene's resource name.
	for (std::shared_ptr<Clip> const & clip : m_clips)
		clip->validate(getName());
}

// ----------------------------------------------------------------------

float Cutscene::getDuration() const
{
	// Never below 1 second: clips ending at 0.5 give 1.0, a clip ending at 7.5 gives 7.5.
	float duration = 1.0f;
	for (std::shared_ptr<Clip> const & clip : m_clips)
		duration = std::max(duration, clip->getEndTime());
	return duration;
}

void Cutscene::renderClips(UiRenderer & renderer, float const time, float const scaleX, float const scaleY, float const alpha, float const offsetX, float const offsetY) const
{
	// Every top-level clip gets the same time and transform and decides for itself whether to
	// draw.
	for (std::shared_ptr<Clip> const & clip : m_clips)
		clip->render(*this, renderer, time, scaleX, scaleY, alpha, offsetX, offsetY);
}

int32 Cutscene::getWidth() const
{
	return m_width;
}

int32 Cutscene::getHeight() const
{
	return m_height;
}

PackedArgb Cutscene::getBackgroundColor() const
{
	return m_backgroundColor;
}

bool Cutscene::getClearViewport() const
{
	return m_clearViewport;
}

PackedArgb Cutscene::getClearColor() const
{
	return m_clearColor;
}

bool Cutscene::isAudioOnly() const
{
	return m_audioOnly;
}

Clip::Clips const & Cutscene::getClips() const
{
	return m_clips;
}

CameraFlags const & Cutscene::getCameraFlags() const
{
	return m_cameraFlags;
}
