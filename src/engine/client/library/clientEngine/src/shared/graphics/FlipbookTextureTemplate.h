#ifndef INCLUDED_FlipbookTextureTemplate_H
#define INCLUDED_FlipbookTextureTemplate_H

#include "shared/graphics/TextureTemplate.h"

#include <vector>

class DataFileReadInterface;

// A flipbook file (extension "flp", default "texture/default.flp"): frames of other textures,
// each shown for its own duration, looping or stopping on the last. Its textures are
// FlipbookTextures, each starting at a frame of its own.
//
//   FORM "FLPB" > CHUNK "0001": int8 looping, then per frame a text (the texture's file name,
//   of any texture kind) and a float (the duration in seconds), to the end of the chunk.
//
// A frame whose texture cannot be found or whose duration is not above 0 is dropped with a
// warning; a book left without frames shows the default flipbook's frames. A version other
// than "0001" ends the program. A flipbook is not read again when the game resets.
class FlipbookTextureTemplate : public TextureTemplate
{
public:
	struct Frame
	{
		std::shared_ptr<Texture> texture;
		float duration;
	};

	typedef std::vector<Frame> Frames;

	static CrcString const & getDefaultFileName();
	// Registers the extension; the exit chain unregisters it.
	static void install();

	// Reads the file at once; a missing file is fatal.
	explicit FlipbookTextureTemplate(CrcString const & fileName);
	~FlipbookTextureTemplate() override;

	// A new FlipbookTexture of this book.
	std::shared_ptr<Texture> createTexture() const override;
	void save(DataFileWriteInterface & writer) const override;

	bool isLooping() const;
	// Never a frame without texture or of a duration not above 0.
	Frames const & getFrames() const;
	// Of all frames together.
	float getTotalDuration() const;

private:
	static std::shared_ptr<TextureTemplate> create(CrcString const & fileName);
	static void remove();

	void load(DataFileReadInterface & reader);
	void load0001(DataFileReadInterface & reader);
	void showDefaultFlipbook();

	bool m_looping;
	Frames m_frames;
	float m_totalDuration;
};

#endif
