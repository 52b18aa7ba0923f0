/*
 * Draws a clip's text at a scaled, offset anchor in a named text style. When a reveal time is set
 * it reveals the text a byte at a time and plays the reveal sound for each newly shown character
 * that is not a space. The anchor, alignments, style, reveal time, reveal sound and text are the
 * clip's state. write stores them as version "0002", read accepts "0000" to "0002", and encodeData
 * and decodeData move them to and from a DataEncoder. render also keeps m_revealedCount, the byte
 * count shown at the last update, so that each change sounds once.
 */
#include "shared/cutscene/TextClip.h"

#include "shared/audio/Audio.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/cutscene/ClipFactory.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/userInterface/UiButtonStyleHelpers.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

#include <algorithm>

namespace TextClipNamespace
{
	Tag const cms_textClipVersion0000 = makeTag("0000");
	Tag const cms_textClipVersion0001 = makeTag("0001");
	Tag const cms_textClipVersion0002 = makeTag("0002");
	Tag const cms_textClipDataTag = makeTag("DATA");

	char const * const cms_anchorXName = "Anchor X";
	char const * const cms_anchorYName = "Anchor Y";
	char const * const cms_xAlignmentName = "X Alignment";
	char const * const cms_yAlignmentName = "Y Alignment";
	char const * const cms_textStyleName = "TextStyle";
	char const * const cms_revealTimeName = "Reveal Time";
	char const * const cms_revealSoundName = "Reveal SoundTemplate";
	char const * const cms_textName = "Text";

	// Only 0 to 2 have a meaning.
	int getDrawnTextClipAlignment(uint8 const alignment)
	{
		// Example: 1 and 2 stay as they are; 3 or 255 become 0.
		return alignment <= 2 ? alignment : 0;
	}

	// Truncated towards zero, as a pixel is; far off-screen values stop at a bound the
	// conversion can hold, and a value that is not a number is the origin.
	int32 toTextClipPixel(float const value)
	{
		float const cms_bound = 1.0e9f;
		// A value that is not a number fails this test and also value < 0, so it gives 0; -2e9
		// gives -1000000000.
		if (!(value > -cms_bound))
			return value < 0.0f ? -1000000000 : 0;
		if (value > cms_bound)
			return 1000000000;
		// Inside the bounds the cast truncates: 12.9 gives 12 and -12.9 gives -12.
		return static_cast<int32>(value);
	}
}

using namespace TextClipNamespace;

Tag const TextClip::cms_tag = makeTag("TXTC");

void TextClip::install()
{
	ClipFactory::installKind<TextClip>("TextClip");
}

TextClip::TextClip() :
	Clip("TextClip"),
	m_anchorX(0),
	m_anchorY(0),
	m_xAlignment(0),
	m_yAlignment(0),
	m_textStyle(UiTextStyleTable::cms_defaultStyleName),
	m_revealTime(0.0f),
	m_revealSoundTemplate(),
	m_text(),
	m_revealedCount(0)
{
}

TextClip::~TextClip() = default;

Tag TextClip::getTag() const
{
	return cms_tag;
}

void TextClip::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writeClip(writer);
	writer.insertForm(cms_textClipVersion0002);
	writer.insertChunk(cms_textClipDataTag);
	writer.writeInt32(m_anchorX, cms_anchorXName);
	writer.writeInt32(m_anchorY, cms_anchorYName);
	writer.writeUint8(m_xAlignment, cms_xAlignmentName);
	writer.writeUint8(m_yAlignment, cms_yAlignmentName);
	writer.writeString(m_textStyle, cms_textStyleName);
	writer.writeFloat(m_revealTime, cms_revealTimeName);
	writer.writeString(m_revealSoundTemplate ? m_revealSoundTemplate->getName() : CrcString(), cms_revealSoundName);
	writer.writeString(m_text, cms_textName);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void TextClip::read(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	readClip(reader);
	// The tag read from the file is entered as it stands, so the accepted version decides which
	// fields follow.
	Tag const version = reader.getCurrentTag();
	if (version != cms_textClipVersion0000 && version != cms_textClipVersion0001 && version != cms_textClipVersion0002)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	reader.enterChunk(cms_textClipDataTag);
	m_anchorX = reader.readInt32();
	m_anchorY = reader.readInt32();
	m_xAlignment = reader.readUint8();
	m_yAlignment = reader.readUint8();
	reader.readString(m_textStyle);
	// Only "0001" and "0002" carry a reveal time.
	if (version != cms_textClipVersion0000)
		m_revealTime = reader.readFloat();
	CrcString revealSound;
	// Only "0002" stores a reveal sound; older versions leave the name empty, which clears the
	// template below.
	if (version == cms_textClipVersion0002)
		reader.readString(revealSound);
	reader.readString(m_text);
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
	setRevealSoundTemplate(revealSound);
}

void TextClip::setRevealSoundTemplate(CrcString const & fileName)
{
	// An empty name leaves no reveal sound template.
	m_revealSoundTemplate = fileName.isEmpty() ? std::shared_ptr<SoundTemplate const>() : SoundTemplateList::fetch(fileName);
}

void TextClip::render(Cutscene const & context, UiRenderer & renderer, float const time, float const scaleX, float const scaleY, float const alpha, float const offsetX, float const offsetY)
{
	// Outside the active span nothing is drawn and m_revealedCount is not touched.
	if (!isActiveAt(time))
		return;
	// Unlike SoundClip's volume, the opacity also takes the alpha handed down by nesting.
	float const opacity = getFadeAlpha(time) * alpha;
	// Example: anchor 100 with scale 1.5 and offset 20 draws at pixel 170.
	int32 const x = toTextClipPixel(static_cast<float>(m_anchorX) * scaleX + offsetX);
	int32 const y = toTextClipPixel(static_cast<float>(m_anchorY) * scaleY + offsetY);
	int const xAlignment = getDrawnTextClipAlignment(m_xAlignment);
	int const yAlignment = getDrawnTextClipAlignment(m_yAlignment);

	float const localTime = time - getAbsoluteStartTime();
	float const length = static_cast<float>(m_text.size());
	// With a reveal time of 0.1 and a 6-byte text, the reveal covers local times below 0.6; from
	// 0.6 on, or with no reveal time, the whole text is drawn.
	if (m_revealTime > 0.0f && localTime < length * m_revealTime)
	{
		// Below the length, but a quotient rounded up could reach it.
		int const shown = static_cast<int>(std::min(localTime / m_revealTime, length));
		// Example: at local time 0.25, 0.25 / 0.1 = 2.5 truncates to 2, so the first 2 bytes are
		// drawn.
		UiTextStyleTable::drawText(m_textStyle, renderer, x, y, m_text.substr(0, static_cast<size_t>(shown)), xAlignment, yAlignment, opacity);
		// Frames that show the same prefix stay silent. A jump of several bytes in one frame plays
		// at most one sound, judged by the last byte shown. The shown > 0 test keeps the index at
		// 0 or above.
		if (shown != m_revealedCount)
		{
			m_revealedCount = shown;
			if (shown > 0 && m_text[static_cast<size_t>(shown - 1)] != ' ')
				Audio::playOneShot(context.isAudioOnly() ? 1 : 0, m_revealSoundTemplate, true);
		}
	}
	else
		UiTextStyleTable::drawText(m_textStyle, renderer, x, y, m_text, xAlignment, yAlignment, opacity);
}

// Wraps around rather than overflow.
void TextClip::translate(int const dx, int const dy)
{
	// Example: an anchor of 2147483647 moved by 1 becomes -2147483648.
	m_anchorX = static_cast<int32>(static_cast<uint32>(m_anchorX) + static_cast<uint32>(dx));
	m_anchorY = static_cast<int32>(static_cast<uint32>(m_anchorY) + static_cast<uint32>(dy));
}

void TextClip::encodeData(DataEncoder & encoder) const
{
	encoder.setInteger(cms_anchorXName, m_anchorX);
	encoder.setInteger(cms_anchorYName, m_anchorY);
	UiRenderer::encodeHorizontalAlignment(cms_xAlignmentName, m_xAlignment, encoder);
	UiRenderer::encodeVerticalAlignment(cms_yAlignmentName, m_yAlignment, encoder);
	UiButtonStyleHelpers::encodeTextStyle(encoder, cms_textStyleName, m_textStyle);
	encoder.setFloat(cms_revealTimeName, m_revealTime);
	UiButtonStyleHelpers::encodeSound(encoder, cms_revealSoundName, m_revealSoundTemplate ? m_revealSoundTemplate->getName() : CrcString());
	encoder.setString(cms_textName, m_text);
}

void TextClip::decodeData(DataEncoder const & encoder)
{
	int value = 0;
	// Each anchor changes only when the encoder has an integer for it; otherwise the clip's value
	// stays.
	if (encoder.getInteger(cms_anchorXName, value))
		m_anchorX = value;
	if (encoder.getInteger(cms_anchorYName, value))
		m_anchorY = value;
	if (encoder.hasEntry(cms_xAlignmentName))
		m_xAlignment = static_cast<uint8>(UiRenderer::decodeHorizontalAlignment(cms_xAlignmentName, encoder));
	if (encoder.hasEntry(cms_yAlignmentName))
		m_yAlignment = static_cast<uint8>(UiRenderer::decodeVerticalAlignment(cms_yAlignmentName, encoder));
	encoder.getStringSelection(cms_textStyleName, m_textStyle);
	encoder.getFloat(cms_revealTimeName, m_revealTime);
	CrcString revealSound;
	// Only a file name found in the encoder replaces the reveal sound; without one the current
	// template stays.
	if (encoder.getFileName(cms_revealSoundName, revealSound))
		setRevealSoundTemplate(revealSound);
	encoder.getString(cms_textName, m_text);
}

void TextClip::validate(CrcString const & cutsceneName) const
{
	std::string const context = getValidationContext(cutsceneName);
	// Warns on an empty text and on a style name missing from the text-style table's list; neither
	// warning changes the clip.
	WARNING(m_text.empty(), ("%s missing text", context.c_str()));
	std::vector<CrcString> const & styles = UiTextStyleTable::getStyleNames();
	WARNING(std::find(styles.begin(), styles.end(), m_textStyle) == styles.end(), ("'%s' uses unknown text style '%s'", context.c_str(), m_textStyle.getString()));
}

int32 TextClip::getAnchorX() const
{
	return m_anchorX;
}

int32 TextClip::getAnchorY() const
{
	return m_anchorY;
}

// Returns the stored value, which can be above 2 even though render draws such values as 0.
int TextClip::getXAlignment() const
{
	return m_xAlignment;
}

int TextClip::getYAlignment() const
{
	return m_yAlignment;
}

CrcString const & TextClip::getTextStyle() const
{
	return m_textStyle;
}

float TextClip::getRevealTime() const
{
	return m_revealTime;
}

std::shared_ptr<SoundTemplate const> const & TextClip::getRevealSoundTemplate() const
{
	return m_revealSoundTemplate;
}

std::string const & TextClip::getText() const
{
	return m_text;
}
