/*
 * Loads a flipbook file into frames of shared textures and registers the "flp" extension with
 * TextureTemplateList. The constructor reads the file through load and load0001, falls back to the
 * default book's frames when none survive, then sums the durations into the total that
 * FlipbookTexture::alter wraps by. createTexture gives each new FlipbookTexture a shared pointer
 * to this template, and save writes the looping flag and frames back in the layout load0001 reads.
 */
#include "shared/graphics/FlipbookTextureTemplate.h"

#include "shared/graphics/FlipbookTexture.h"
#include "shared/graphics/TextureTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace FlipbookTextureTemplateNamespace
{
	Tag const TAG_FLPB = makeTag("FLPB");
	Tag const TAG_0001 = makeTag("0001");
}

using namespace FlipbookTextureTemplateNamespace;

CrcString const & FlipbookTextureTemplate::getDefaultFileName()
{
	// Created on first call and never freed, so the returned reference stays valid for the whole
	// program, exit chain included.
	static CrcString const * const name = new CrcString("texture/default.flp");
	return *name;
}

void FlipbookTextureTemplate::install()
{
	TextureTemplateList::registerExtension("flp", create, getDefaultFileName());
	ExitChain::add(remove, "FlipbookTextureTemplate");
}

void FlipbookTextureTemplate::remove()
{
	TextureTemplateList::unregisterExtension("flp");
}

std::shared_ptr<TextureTemplate> FlipbookTextureTemplate::create(CrcString const & fileName)
{
	return std::make_shared<FlipbookTextureTemplate>(fileName);
}

FlipbookTextureTemplate::FlipbookTextureTemplate(CrcString const & fileName) :
	TextureTemplate(fileName),
	m_looping(true),
	m_frames(),
	m_totalDuration(0.0f)
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	load(*reader);
	if (m_frames.empty())
		showDefaultFlipbook();
	// Summed after the fallback so it covers copied frames too: frames of 0.5, 0.25 and 0.25 s
	// give 1.0 s.
	for (Frame const & frame : m_frames)
		m_totalDuration += frame.duration;
}

FlipbookTextureTemplate::~FlipbookTextureTemplate() = default;

void FlipbookTextureTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(TAG_FLPB);
	// The tag of the next block inside "FLPB" names the version; only "0001" is read.
	if (reader.getCurrentTag() == TAG_0001)
		load0001(reader);
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

// Each frame's texture is fetched while the book is read: a missing file becomes its kind's
// default file with that kind's warning.
void FlipbookTextureTemplate::load0001(DataFileReadInterface & reader)
{
	reader.enterChunk(TAG_0001);
	m_looping = reader.readBool();
	// frameIndex counts every frame in the file, dropped or kept, so a warning gives the frame's
	// place in the file rather than in m_frames.
	for (int frameIndex = 0; !reader.isAtEndOfChunk(); ++frameIndex)
	{
		CrcString textureName;
		reader.readString(textureName);
		float const duration = reader.readFloat();
		// A frame that lasts no time would never be left, and one without texture has nothing
		// to show: neither is kept.
		if (!(duration > 0.0f))
		{
			WARNING(true, ("FlipbookTextureTemplate [%s]: frame %d (%s) lasts %g seconds; it is dropped", getFileName().getString(), frameIndex, textureName.getString(), static_cast<double>(duration)));
			continue;
		}
		std::shared_ptr<Texture> texture = TextureTemplateList::fetchTexture(textureName);
		if (!texture)
		{
			WARNING(true, ("FlipbookTextureTemplate [%s]: frame %d (%s) has no texture kind; it is dropped", getFileName().getString(), frameIndex, textureName.getString()));
			continue;
		}
		m_frames.push_back(Frame{std::move(texture), duration});
	}
	reader.exitChunk();
}

// The default book itself is never fetched while it is being read: left without frames, it
// shows nothing.
void FlipbookTextureTemplate::showDefaultFlipbook()
{
	WARNING(true, ("FlipbookTextureTemplate [%s]: no frame to show; it shows the default flipbook %s", getFileName().getString(), getDefaultFileName().getString()));
	// Here the frames stay empty and the total 0, so its textures show nothing.
	if (getFileName() == getDefaultFileName())
		return;
	// Null when fetch gives nothing or a template of another type; this book then stays empty.
	std::shared_ptr<FlipbookTextureTemplate const> const defaultFlipbook = std::dynamic_pointer_cast<FlipbookTextureTemplate const>(TextureTemplateList::fetch(getDefaultFileName()));
	if (!defaultFlipbook)
		return;
	m_looping = defaultFlipbook->m_looping;
	// Copies the shared pointers, so both books show the same texture objects rather than copies
	// of them.
	m_frames = defaultFlipbook->m_frames;
}

std::shared_ptr<Texture> FlipbookTextureTemplate::createTexture() const
{
	// The texture holds a shared pointer to this template, keeping frames and durations alive as
	// long as any texture uses them.
	return std::make_shared<FlipbookTexture>(getSharedThis<FlipbookTextureTemplate>());
}

void FlipbookTextureTemplate::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(TAG_FLPB);
	writer.insertChunk(TAG_0001);
	writer.writeInt8(m_looping ? 1 : 0, "looping");
	for (Frame const & frame : m_frames)
	{
		// Writes each texture's own name, so a book that took the default's frames saves those
		// frames under its own file.
		writer.writeString(frame.texture->getName().getString(), "frameTextureFileName");
		writer.writeFloat(frame.duration, "frameDuration");
	}
	writer.exitChunk();
	writer.exitForm();
}

bool FlipbookTextureTemplate::isLooping() const
{
	return m_looping;
}

FlipbookTextureTemplate::Frames const & FlipbookTextureTemplate::getFrames() const
{
	return m_frames;
}

float FlipbookTextureTemplate::getTotalDuration() const
{
	return m_totalDuration;
}
