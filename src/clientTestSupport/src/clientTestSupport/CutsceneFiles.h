#ifndef INCLUDED_CutsceneFiles_H
#define INCLUDED_CutsceneFiles_H

#include "shared/core/Types.h"
#include "shared/math/Rectangle2d.h"

#include "testSupport/DataFileBuilder.h"

#include <string>

// Cutscene files (".cut") written by tests, laid out by hand from the format. A cutscene of a
// folder holding an image, then a text:
//
//   DataFileBuilder tree;
//   CutsceneFiles::openCutscene(tree, CutsceneFiles::Canvas());
//   CutsceneFiles::openClip(tree, "FLDC", CutsceneFiles::Times("group").lasting(2.0f));
//   CutsceneFiles::imageClip(tree, CutsceneFiles::Times("picture"), CutsceneFiles::Image("texture/red.dds"));
//   CutsceneFiles::closeCommon(tree);
//   CutsceneFiles::folderData(tree);
//   CutsceneFiles::textClip(tree, CutsceneFiles::Times("caption"), CutsceneFiles::Text("Hello"));
//   CutsceneFiles::closeCutscene(tree);
//   kit.writeFile("cutscene/test.cut", tree.toIff());
namespace CutsceneFiles
{
	// The chunk "DATA" of version "0004" and the camera flags' form.
	struct Canvas
	{
		int32 width = 480;
		int32 height = 320;
		uint32 backgroundColor = 0xffa1a1a1u;
		bool clearViewport = true;
		uint32 clearColor = 0xff000000u;
		bool audioOnly = false;
		// Hide the heads-up display, no camera adjustment, no motion, no interaction.
		bool flags[4] = {false, false, false, false};
	};

	// The common part of a clip: Times("title").from(0.5f).lasting(2.0f).fading(0.1f, 0.2f).
	struct Times
	{
		explicit Times(std::string const & clipName = "clip") : name(clipName) {}
		Times & from(float value) { start = value; return *this; }
		Times & lasting(float value) { duration = value; return *this; }
		Times & fading(float in, float out) { fadeIn = in; fadeOut = out; return *this; }

		std::string name;
		float start = 0.0f;
		float duration = 1.0f;
		float fadeIn = 0.0f;
		float fadeOut = 0.0f;
	};

	// An image clip's data: extents in canvas pixels moving from start to end, the whole
	// texture shown, in one colour.
	struct Image
	{
		explicit Image(std::string const & texture) : textureName(texture) {}
		Image & moving(Rectangle2d const & start, Rectangle2d const & end) { startExtent = start; endExtent = end; return *this; }

		std::string textureName;
		uint32 color = 0xffffffffu;
		Rectangle2d startExtent = Rectangle2d(0.0f, 0.0f, 100.0f, 100.0f);
		Rectangle2d startUvs = Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f);
		Rectangle2d endExtent = Rectangle2d(0.0f, 0.0f, 100.0f, 100.0f);
		Rectangle2d endUvs = Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f);
	};

	// A text clip's data, version "0002" unless given.
	struct Text
	{
		explicit Text(std::string const & value) : text(value) {}
		Text & at(int32 x, int32 y) { anchorX = x; anchorY = y; return *this; }
		Text & aligned(uint8 x, uint8 y) { xAlignment = x; yAlignment = y; return *this; }
		Text & revealing(float seconds, std::string const & sound) { revealTime = seconds; revealSound = sound; return *this; }

		std::string text;
		int32 anchorX = 0;
		int32 anchorY = 0;
		uint8 xAlignment = 0;
		uint8 yAlignment = 0;
		std::string textStyle = "<Default>";
		float revealTime = 0.0f;
		std::string revealSound;
		std::string version = "0002";
	};

	// Opens FORM "CTSC" and FORM "0004" and writes the chunk and the flags; add the top-level
	// clips, then closeCutscene.
	DataFileBuilder & openCutscene(DataFileBuilder & tree, Canvas const & canvas = Canvas());
	DataFileBuilder & closeCutscene(DataFileBuilder & tree);

	// Opens the kind's form, FORM "CLIP" and FORM "0000" and writes the chunk; add the
	// children, then closeCommon, then the kind's data, which closes the kind's form.
	DataFileBuilder & openClip(DataFileBuilder & tree, char const * kindTag, Times const & times);
	DataFileBuilder & closeCommon(DataFileBuilder & tree);
	DataFileBuilder & cutsceneData(DataFileBuilder & tree, std::string const & cutsceneName);
	DataFileBuilder & folderData(DataFileBuilder & tree);
	DataFileBuilder & imageData(DataFileBuilder & tree, Image const & image);
	DataFileBuilder & soundData(DataFileBuilder & tree, std::string const & soundTemplateName);
	DataFileBuilder & textData(DataFileBuilder & tree, Text const & text);

	// Whole clips without children.
	DataFileBuilder & cutsceneClip(DataFileBuilder & tree, Times const & times, std::string const & cutsceneName);
	DataFileBuilder & folderClip(DataFileBuilder & tree, Times const & times);
	DataFileBuilder & imageClip(DataFileBuilder & tree, Times const & times, Image const & image);
	DataFileBuilder & soundClip(DataFileBuilder & tree, Times const & times, std::string const & soundTemplateName);
	DataFileBuilder & textClip(DataFileBuilder & tree, Times const & times, Text const & text);

	// A cutscene lasting the duration (an empty folder clip that long; one second at least,
	// as every cutscene), in IFF.
	std::string lasting(float duration, Canvas const & canvas = Canvas());
	// A cutscene lasting the duration whose one image clip, a square of 10 canvas pixels of
	// the texture, moves right from the canvas's corner by 100 pixels a second: the left edge
	// of a drawing, less the offset and divided by 100 times the scale, is the time. In IFF.
	std::string clock(float duration, std::string const & textureName, Canvas const & canvas = Canvas());
	// The time a drawing of a clock at that left edge shows.
	float readClock(float left, float scaleX = 1.0f, float offsetX = 0.0f);
}

#endif
