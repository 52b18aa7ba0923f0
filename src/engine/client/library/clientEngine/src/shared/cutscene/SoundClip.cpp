/*
 * Plays one template's sound while the cutscene time lies inside the clip's span. render starts
 * the sound on entering the span or when time goes back, stops it on leaving, and sets its volume
 * from the fade each frame. read and decodeData both pass a file name to setSoundTemplate, which
 * stops any old sound, builds a new one from the fetched template and marks the clip idle through
 * m_lastTime. write and read use the same form layout, so a written clip reads back with the same
 * template name.
 */
#include "shared/cutscene/SoundClip.h"

#include "shared/audio/Sound.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/cutscene/ClipFactory.h"
#include "shared/cutscene/Cutscene.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/userInterface/UiButtonStyleHelpers.h"

namespace SoundClipNamespace
{
	Tag const cms_soundClipVersion0000 = makeTag("0000");
	Tag const cms_soundClipDataTag = makeTag("DATA");
	char const * const cms_soundTemplateName = "SoundTemplate";
}

using namespace SoundClipNamespace;

Tag const SoundClip::cms_tag = makeTag("SNDC");

void SoundClip::install()
{
	ClipFactory::installKind<SoundClip>("SoundClip");
}

SoundClip::SoundClip() :
	Clip("SoundClip"),
	m_soundTemplate(),
	m_sound(),
	m_lastTime(-1.0f)
{
}

SoundClip::~SoundClip()
{
	// Destroying the clip silences a sound still playing; a stopped or missing sound needs
	// nothing.
	if (m_sound && m_sound->isPlaying())
		m_sound->stop();
}

Tag SoundClip::getTag() const
{
	return cms_tag;
}

void SoundClip::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writeClip(writer);
	writer.insertForm(cms_soundClipVersion0000);
	writer.insertChunk(cms_soundClipDataTag);
	writer.writeString(m_soundTemplate ? m_soundTemplate->getName() : CrcString(), cms_soundTemplateName);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void SoundClip::read(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	readClip(reader);
	if (reader.getCurrentTag() != cms_soundClipVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_soundClipVersion0000);
	reader.enterChunk(cms_soundClipDataTag);
	CrcString fileName;
	reader.readString(fileName);
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
	// The name is applied only after both forms are left; an empty name leaves the clip with
	// neither template nor sound.
	setSoundTemplate(fileName);
}

void SoundClip::setSoundTemplate(CrcString const & fileName)
{
	// The old sound is stopped here, before the pointer to it is replaced.
	if (m_sound && m_sound->isPlaying())
		m_sound->stop();
	m_soundTemplate = fileName.isEmpty() ? std::shared_ptr<SoundTemplate const>() : SoundTemplateList::fetch(fileName);
	m_sound = m_soundTemplate ? m_soundTemplate->createSound() : std::shared_ptr<Sound>();
	// Idle again, so the next render inside the span starts the new sound.
	m_lastTime = -1.0f;
}

void SoundClip::render(Cutscene const & context, UiRenderer &, float const time, float, float, float, float, float)
{
	// Written as !(duration > 0) so that a duration which is not a number also counts as none.
	if (!(getDuration() > 0.0f) || !isActiveAt(time))
	{
		if (m_sound && m_sound->isPlaying())
		{
			m_sound->stop();
			m_lastTime = -1.0f;
		}
	}
	else
	{
		// Not started, or the time went back.
		if (m_sound && (m_lastTime < 0.0f || time < m_lastTime))
			m_sound->play(context.isAudioOnly() ? 1 : 0, -1);
		// Example: updates at 2.0 and then 2.1 inside the span call play once, at 2.0; a jump back
		// to 1.5 (below 2.1) calls play again.
		m_lastTime = time;
	}
	// The fade alone: the alpha of nesting does not reach the volume.
	if (m_sound && m_sound->isPlaying())
		m_sound->setVolume(getFadeAlpha(time));
}

void SoundClip::encodeData(DataEncoder & encoder) const
{
	UiButtonStyleHelpers::encodeSound(encoder, cms_soundTemplateName, m_soundTemplate ? m_soundTemplate->getName() : CrcString());
}

void SoundClip::decodeData(DataEncoder const & encoder)
{
	CrcString fileName;
	// Only a file name found in the encoder changes the template; otherwise the clip keeps the one
	// it has.
	if (encoder.getFileName(cms_soundTemplateName, fileName))
		setSoundTemplate(fileName);
}

void SoundClip::validate(CrcString const & cutsceneName) const
{
	std::string const context = getValidationContext(cutsceneName);
	// Both warnings only report; the clip is left as it is.
	if (!m_soundTemplate)
		WARNING(true, ("%s missing sound template", context.c_str()));
	else if (m_soundTemplate->is3d())
		WARNING(true, ("%s %s must be a 2d sound when used in a Cutscene", context.c_str(), m_soundTemplate->getFileName().getString()));
}

std::shared_ptr<SoundTemplate const> const & SoundClip::getSoundTemplate() const
{
	return m_soundTemplate;
}

std::shared_ptr<Sound> const & SoundClip::getSound() const
{
	return m_sound;
}
