/*
 * Writes cutscene files as nested IFF forms and chunks on one DataFileBuilder, each function
 * opening or closing levels on the builder it returns, so calls must balance. openCutscene leaves
 * FORM "CTSC" and FORM "0004" open for the top-level clips, which closeCutscene closes. openClip
 * leaves the kind's form, FORM "CLIP" and its FORM "0000" open, so child clips land inside that
 * "0000". closeCommon closes those last two, and the kind's data function then writes its own part
 * and closes the kind's form. The whole-clip helpers chain these three steps, and clock and
 * lasting build complete one-clip cutscenes as IFF strings.
 */
#include "clientTestSupport/CutsceneFiles.h"

#include "clientTestSupport/UiPageTestKit.h"

namespace CutsceneFilesNamespace
{
	// Writes the corners as four floats in the order x0, y0, x1, y1, with no chunk of its own,
	// into whatever chunk is open.
	DataFileBuilder & rectangle(DataFileBuilder & tree, Rectangle2d const & value)
	{
		return tree.f32(value.getX0()).f32(value.getY0()).f32(value.getX1()).f32(value.getY1());
	}
}

using namespace CutsceneFilesNamespace;

DataFileBuilder & CutsceneFiles::openCutscene(DataFileBuilder & tree, Canvas const & canvas)
{
	// Each bool goes out as one int8 (1 or 0), between the 32-bit size and colour fields.
	tree.form("CTSC").form("0004").chunk("DATA");
	tree.i32(canvas.width).i32(canvas.height).u32(canvas.backgroundColor).i8(canvas.clearViewport ? 1 : 0).u32(canvas.clearColor).i8(canvas.audioOnly ? 1 : 0);
	tree.end();
	// One int8 per entry of canvas.flags, so the flags chunk is four bytes long.
	tree.form("CFLG").chunk("0000");
	for (bool const flag : canvas.flags)
		tree.i8(flag ? 1 : 0);
	// Closes the flags chunk and FORM "CFLG", which leaves "CTSC" and "0004" open.
	return tree.end().end();
}

DataFileBuilder & CutsceneFiles::closeCutscene(DataFileBuilder & tree)
{
	return tree.end().end();
}

DataFileBuilder & CutsceneFiles::openClip(DataFileBuilder & tree, char const * const kindTag, Times const & times)
{
	tree.form(kindTag).form("CLIP").form("0000").chunk("DATA");
	tree.str(times.name).f32(times.start).f32(times.duration).f32(times.fadeIn).f32(times.fadeOut);
	// Only the DATA chunk is closed, so the kind's form, "CLIP" and "0000" stay open.
	return tree.end();
}

DataFileBuilder & CutsceneFiles::closeCommon(DataFileBuilder & tree)
{
	return tree.end().end();
}

DataFileBuilder & CutsceneFiles::cutsceneData(DataFileBuilder & tree, std::string const & cutsceneName)
{
	// This kind's chunk sits directly in the kind's form, while the other kinds first open a FORM
	// "0000".
	return tree.chunk("0000").str(cutsceneName).end().end();
}

DataFileBuilder & CutsceneFiles::folderData(DataFileBuilder & tree)
{
	// The folder kind has an empty "0000" form and no chunk.
	return tree.form("0000").end().end();
}

DataFileBuilder & CutsceneFiles::imageData(DataFileBuilder & tree, Image const & image)
{
	tree.form("0000").chunk("DATA");
	rectangle(tree, image.startExtent);
	rectangle(tree, image.startUvs);
	rectangle(tree, image.endExtent);
	rectangle(tree, image.endUvs);
	tree.end();
	UiPageTestKit::textureImageForm(tree, image.textureName, image.color);
	return tree.end().end();
}

DataFileBuilder & CutsceneFiles::soundData(DataFileBuilder & tree, std::string const & soundTemplateName)
{
	return tree.form("0000").chunk("DATA").str(soundTemplateName).end().end().end();
}

DataFileBuilder & CutsceneFiles::textData(DataFileBuilder & tree, Text const & text)
{
	tree.form(text.version).chunk("DATA");
	tree.i32(text.anchorX).i32(text.anchorY).u8(text.xAlignment).u8(text.yAlignment).str(text.textStyle);
	// Version "0000" has no reveal time, and only "0002" adds the reveal sound. "0001", for
	// example, writes the time but not the sound.
	if (text.version != "0000")
		tree.f32(text.revealTime);
	if (text.version == "0002")
		tree.str(text.revealSound);
	tree.str(text.text);
	return tree.end().end().end();
}

DataFileBuilder & CutsceneFiles::cutsceneClip(DataFileBuilder & tree, Times const & times, std::string const & cutsceneName)
{
	closeCommon(openClip(tree, "CUTC", times));
	return cutsceneData(tree, cutsceneName);
}

DataFileBuilder & CutsceneFiles::folderClip(DataFileBuilder & tree, Times const & times)
{
	closeCommon(openClip(tree, "FLDC", times));
	return folderData(tree);
}

DataFileBuilder & CutsceneFiles::imageClip(DataFileBuilder & tree, Times const & times, Image const & image)
{
	closeCommon(openClip(tree, "IMGC", times));
	return imageData(tree, image);
}

DataFileBuilder & CutsceneFiles::soundClip(DataFileBuilder & tree, Times const & times, std::string const & soundTemplateName)
{
	closeCommon(openClip(tree, "SNDC", times));
	return soundData(tree, soundTemplateName);
}

DataFileBuilder & CutsceneFiles::textClip(DataFileBuilder & tree, Times const & times, Text const & text)
{
	closeCommon(openClip(tree, "TXTC", times));
	return textData(tree, text);
}

std::string CutsceneFiles::clock(float const duration, std::string const & textureName, Canvas const & canvas)
{
	// The image moves 100 canvas pixels a second. For duration 2, end is 200 and the square
	// finishes at (200, 0)–(210, 10).
	float const end = 100.0f * duration;
	DataFileBuilder tree;
	openCutscene(tree, canvas);
	imageClip(tree, Times("clock").lasting(duration), Image(textureName).moving(Rectangle2d(0.0f, 0.0f, 10.0f, 10.0f), Rectangle2d(end, 0.0f, end + 10.0f, 10.0f)));
	closeCutscene(tree);
	return tree.toIff();
}

float CutsceneFiles::readClock(float const left, float const scaleX, float const offsetX)
{
	// Inverts clock's motion. With scale 2 and offset 20, a left edge of 320 gives (320 − 20) /
	// 200 = 1.5 seconds.
	return (left - offsetX) / (100.0f * scaleX);
}

std::string CutsceneFiles::lasting(float const duration, Canvas const & canvas)
{
	DataFileBuilder tree;
	openCutscene(tree, canvas);
	// An empty folder clip sets the cutscene's length without drawing anything.
	folderClip(tree, Times("length").lasting(duration));
	closeCutscene(tree);
	return tree.toIff();
}
