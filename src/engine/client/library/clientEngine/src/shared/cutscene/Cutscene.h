#ifndef INCLUDED_Cutscene_H
#define INCLUDED_Cutscene_H

#include "shared/clientEffect/CameraFlags.h"
#include "shared/cutscene/Clip.h"

#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"
#include "shared/resource/FileResource.h"

class DataFileReadInterface;
class UiRenderer;

// A short full-screen presentation (a ".cut" file, form "CTSC"): timed clips on a virtual
// canvas of its own size, the colour the screen is cleared to while it plays, whether it
// switches the sound to its audio-only mode, and the camera flags it raises while it plays in
// the game. Cutscenes come from CutsceneList; CutsceneHelper draws them fitted to the screen.
//
// The file: FORM "CTSC", FORM "0004", CHUNK "DATA" (int32 width, int32 height, uint32
// background colour, bool clear viewport, uint32 clear colour, bool audio only), FORM "CFLG",
// then one form per top-level clip. Versions "0000" to "0003" are read too (see load). A file
// whose outermost form is not "CTSC" is an empty cutscene, not an error.
class Cutscene : public FileResource
{
public:
	static int32 const cms_defaultWidth = 480;
	static int32 const cms_defaultHeight = 320;

	// The defaults, then the file of the name.
	explicit Cutscene(CrcString const & fileName);
	~Cutscene() override;

	// Opens the file (a missing one is fatal) and loads it.
	void reload() override;
	// Releases the clips, then reads the form; fields the file's version lacks keep their
	// values. A canvas without area is warned about and becomes 480 x 320.
	void load(DataFileReadInterface & reader);
	// Version "0004".
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	// Each top-level clip's checks, under the cutscene's name.
	void validate() const override;

	// Seconds: the latest end time of the top-level clips, never less than 1.0.
	float getDuration() const;
	// Every top-level clip, in order, at the time, as the context of the drawing.
	void renderClips(UiRenderer & renderer, float time, float scaleX, float scaleY, float alpha, float offsetX, float offsetY) const;

	int32 getWidth() const;
	int32 getHeight() const;
	// Read, written and edited; drawing uses the clear colour alone.
	PackedArgb getBackgroundColor() const;
	bool getClearViewport() const;
	PackedArgb getClearColor() const;
	bool isAudioOnly() const;
	Clip::Clips const & getClips() const;
	CameraFlags const & getCameraFlags() const;

private:
	void setCanvasSize(int32 width, int32 height);

	int32 m_width;
	int32 m_height;
	PackedArgb m_backgroundColor;
	bool m_clearViewport;
	PackedArgb m_clearColor;
	bool m_audioOnly;
	Clip::Clips m_clips;
	CameraFlags m_cameraFlags;
};

#endif
