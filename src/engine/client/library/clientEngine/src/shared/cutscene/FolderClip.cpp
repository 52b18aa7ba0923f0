/*
 * Clip kind with no data of its own that passes rendering to its children with the same time,
 * scales, alpha and offsets. Its form holds the shared clip data plus an empty version form.
 * encodeData, decodeData and validate have nothing to do.
 */
#include "shared/cutscene/FolderClip.h"

#include "shared/cutscene/ClipFactory.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace FolderClipNamespace
{
	Tag const cms_folderClipVersion0000 = makeTag("0000");
}

using namespace FolderClipNamespace;

Tag const FolderClip::cms_tag = makeTag("FLDC");

void FolderClip::install()
{
	ClipFactory::installKind<FolderClip>("FolderClip");
}

FolderClip::FolderClip() :
	Clip("FolderClip")
{
}

FolderClip::~FolderClip() = default;

Tag FolderClip::getTag() const
{
	return cms_tag;
}

void FolderClip::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writeClip(writer);
	writer.insertForm(cms_folderClipVersion0000);
	writer.exitForm();
	writer.exitForm();
}

void FolderClip::read(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	readClip(reader);
	if (reader.getCurrentTag() != cms_folderClipVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// The empty form is entered and exited even after an unknown tag has been reported.
	reader.enterForm(cms_folderClipVersion0000);
	reader.exitForm();
	reader.exitForm();
}

void FolderClip::render(Cutscene const & context, UiRenderer & renderer, float const time, float const scaleX, float const scaleY, float const alpha, float const offsetX, float const offsetY)
{
	// There is no activity check here: each child judges the same time for itself, and the
	// folder's own span and fade do not limit them.
	for (std::shared_ptr<Clip> const & child : getChildren())
		child->render(context, renderer, time, scaleX, scaleY, alpha, offsetX, offsetY);
}

void FolderClip::encodeData(DataEncoder &) const
{
}

void FolderClip::decodeData(DataEncoder const &)
{
}

void FolderClip::validate(CrcString const &) const
{
}
