/*
 * Implements a UI control that contributes only its rectangle. Hit testing checks the page point
 * against that rectangle. Input, drawing, encoding, validation, images and scaling do nothing.
 * load and save round-trip a form holding one empty version chunk, and install registers the kind
 * with the control factory by name.
 */
#include "shared/userInterface/BoundaryUiControl.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/userInterface/UiControlFactory.h"

namespace BoundaryUiControlNamespace
{
	Tag const cms_boundaryVersion0000 = makeTag("0000");
}

using namespace BoundaryUiControlNamespace;

Tag const BoundaryUiControl::cms_tag = makeTag("BNDC");

void BoundaryUiControl::install()
{
	UiControlFactory::installKind<BoundaryUiControl>("BoundaryUiControl");
}

BoundaryUiControl::BoundaryUiControl() :
	UiControl("BoundaryUiControl")
{
}

BoundaryUiControl::BoundaryUiControl(int32 const width, int32 const height) :
	UiControl()
{
	setName(CrcString("Root"));
	setSize(width, height);
}

BoundaryUiControl::BoundaryUiControl(char const * const className) :
	UiControl(className)
{
}

// The kind's form holds its version as an empty chunk; the folder shares this with its own tag.
void BoundaryUiControl::load(DataFileReadInterface & reader)
{
	// getTag is virtual, so a subclass that keeps this load enters its own tag rather than "BNDC".
	reader.enterForm(getTag());
	// An unknown version is reported, and the next line still expects chunk "0000".
	if (reader.getCurrentTag() != cms_boundaryVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// The chunk carries no data; entering and leaving it only steps past it.
	reader.enterChunk(cms_boundaryVersion0000);
	reader.exitChunk();
	reader.exitForm();
}

Tag BoundaryUiControl::getTag() const
{
	return cms_tag;
}

bool BoundaryUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface &, std::string const &) const
{
	// The parameter interface and suffix play no part; only the control's own rectangle matters.
	return containsPagePoint(x, y);
}

bool BoundaryUiControl::processInput(WindowEvent const &, UiParameterInterface &, std::string const &)
{
	// Reports every event as unhandled.
	return false;
}

void BoundaryUiControl::render(UiRenderer &, UiParameterInterface &, std::string const &, Vector2d const &)
{
}

void BoundaryUiControl::decodeData(DataEncoder const &)
{
}

void BoundaryUiControl::encodeData(DataEncoder &, CrcString const &) const
{
}

void BoundaryUiControl::save(DataFileWriteInterface & writer) const
{
	// Uses the same virtual tag as load, so subclasses write their own tag with the same empty
	// version chunk.
	writer.insertForm(getTag());
	writer.insertChunk(cms_boundaryVersion0000);
	writer.exitChunk();
	writer.exitForm();
}

void BoundaryUiControl::validate(CrcString const &, CrcString const &) const
{
}

void BoundaryUiControl::getImages(Images &) const
{
}

void BoundaryUiControl::scale(float, float)
{
}
