/*
 * Stores a tag string, reads and writes it in a FORM/CHUNK pair and in the editor encoder, and
 * during render and input hands every child the incoming label suffix with the tag appended.
 * Children are drawn first to last at the control's top-left, while input goes last to first, so
 * the child drawn on top is asked first. A touch is followed only when a child took its start, and
 * only then do its moves and end reach the children; non-touch events pass straight through.
 */
#include "shared/userInterface/TaggedFolderUiControl.h"

#include "shared/userInterface/UiControlFactory.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/window/WindowEvent.h"

namespace TaggedFolderUiControlNamespace
{
	Tag const cms_taggedFolderVersion = makeTag("0000");
	char const * const cms_folderTagField = "tag";
	// Marks that no touch is followed; set at construction and after the followed touch ends.
	int32 const cms_folderNoTouch = -1;
}

using namespace TaggedFolderUiControlNamespace;

Tag const TaggedFolderUiControl::cms_tag = makeTag("TFLC");

void TaggedFolderUiControl::install()
{
	UiControlFactory::installKind<TaggedFolderUiControl>("TaggedFolderUiControl");
}

TaggedFolderUiControl::TaggedFolderUiControl() :
	UiControl("TaggedFolderUiControl"),
	m_folderTag(),
	m_trackedTouch(cms_folderNoTouch)
{
}

TaggedFolderUiControl::~TaggedFolderUiControl() = default;

void TaggedFolderUiControl::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// An unknown version is reported, but the chunk tagged "0000" is still entered and read with
	// the same layout.
	if (reader.getCurrentTag() != cms_taggedFolderVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_taggedFolderVersion);
	reader.readString(m_folderTag);
	reader.exitChunk();
	reader.exitForm();
}

void TaggedFolderUiControl::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertChunk(cms_taggedFolderVersion);
	writer.writeString(m_folderTag, cms_folderTagField);
	writer.exitChunk();
	writer.exitForm();
}

Tag TaggedFolderUiControl::getTag() const
{
	return cms_tag;
}

bool TaggedFolderUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface &, std::string const &) const
{
	// Any point inside the folder's own rectangle counts, whether or not a child covers it.
	return containsPagePoint(x, y);
}

bool TaggedFolderUiControl::childrenHandledByBase() const
{
	// False, because this class draws its children and routes input to them itself with the
	// extended suffix.
	return false;
}

std::string const & TaggedFolderUiControl::getFolderTag() const
{
	return m_folderTag;
}

void TaggedFolderUiControl::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	if (getChildren().empty())
		return;
	IntRectangle const local = getLocalRectangle();
	// Children sit relative to this control's local top-left; e.g. origin (10,20) and local corner
	// (5,5) give child origin (15,25).
	Vector2d const childOrigin = origin + Vector2d(static_cast<float>(local.getX0()), static_cast<float>(local.getY0()));
	std::string const childSuffix = suffix + m_folderTag;
	for (std::shared_ptr<UiControl> const & child : getChildren())
		child->renderTree(renderer, parameterInterface, childSuffix, childOrigin);
}

bool TaggedFolderUiControl::offer(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix)
{
	std::string const childSuffix = suffix + m_folderTag;
	// Held in a local copy, so children added or removed during dispatch don't disturb the loop.
	Children const children = getChildren();
	bool handled = false;
	// Stops at the first child that takes the event.
	for (auto child = children.rbegin(); child != children.rend() && !handled; ++child)
		handled = (*child)->dispatchInput(event, parameterInterface, childSuffix);
	return handled;
}

bool TaggedFolderUiControl::processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix)
{
	switch (event.kind)
	{
	case WindowEvent::K_touchBegan:
		// A touch no child takes is not followed, so its later moves and end are refused.
		if (!offer(event, parameterInterface, suffix))
			return false;
		m_trackedTouch = event.touchId;
		return true;

	case WindowEvent::K_touchMoved:
	case WindowEvent::K_touchEnded:
	{
		if (m_trackedTouch == cms_folderNoTouch || event.touchId != m_trackedTouch)
			return false;
		bool const handled = offer(event, parameterInterface, suffix);
		if (event.kind == WindowEvent::K_touchEnded)
			m_trackedTouch = cms_folderNoTouch;
		return handled;
	}

	default:
		return offer(event, parameterInterface, suffix);
	}
}

void TaggedFolderUiControl::validate(CrcString const & pageName, CrcString const &) const
{
	std::string const path = getPath();
	// Both only warn; an empty tag just leaves the children's suffix unchanged.
	WARNING(getChildren().empty(), ("TaggedFolderUiControl::validate(%s): '%s' contains no children", pageName.getString(), path.c_str()));
	WARNING(m_folderTag.empty(), ("TaggedFolderUiControl::validate(%s): '%s' does not specify a tag", pageName.getString(), path.c_str()));
}

void TaggedFolderUiControl::encodeData(DataEncoder & encoder, CrcString const &) const
{
	encoder.setString(cms_folderTagField, m_folderTag);
}

void TaggedFolderUiControl::decodeData(DataEncoder const & encoder)
{
	encoder.getString(cms_folderTagField, m_folderTag);
}

void TaggedFolderUiControl::getImages(Images &) const
{
}

void TaggedFolderUiControl::scale(float, float)
{
}
