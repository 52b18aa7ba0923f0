/*
 * Holds four restriction flags that start cleared, combine by OR and compare field by field. They
 * move between two forms that must stay in step. The tagged binary form is a CFLG form around one
 * version chunk holding four bools in a fixed order. The named encoding stores each flag as a
 * boolean under the same field name that the binary writer uses as its label.
 */
#include "shared/clientEffect/CameraFlags.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace CameraFlagsNamespace
{
	// The outer form's tag; read refuses to enter any other form.
	Tag const cms_cameraFlagsTag = makeTag("CFLG");
	// The version is carried as the tag of the only chunk inside the form.
	Tag const cms_cameraFlagsVersion0000 = makeTag("0000");

	// The file's and the editor's field names, in the record's order.
	char const * const cms_hideHudName = "hide hud";
	// Binary reading ignores these names and goes by position, so only the order of the writes has
	// to match the order of the reads.
	char const * const cms_disableUserCameraAdjustmentName = "disable user camera adjustment";
	char const * const cms_disableUserMotionName = "disable user motion";
	char const * const cms_disableUserInteractionName = "disable user interaction";
}

using namespace CameraFlagsNamespace;

CameraFlags::CameraFlags() :
	m_hideHud(false),
	m_disableUserCameraAdjustment(false),
	m_disableUserMotion(false),
	m_disableUserInteraction(false)
{
}

// Resets through the default constructor, so a flag that the constructor clears is cleared here
// too, with nothing else to update.
void CameraFlags::clear()
{
	*this = CameraFlags();
}

void CameraFlags::merge(CameraFlags const & other)
{
	// A merge can raise a flag but never lower one. For example, {hide hud} merged with {disable
	// motion} gives both flags raised.
	m_hideHud = m_hideHud || other.m_hideHud;
	m_disableUserCameraAdjustment = m_disableUserCameraAdjustment || other.m_disableUserCameraAdjustment;
	m_disableUserMotion = m_disableUserMotion || other.m_disableUserMotion;
	m_disableUserInteraction = m_disableUserInteraction || other.m_disableUserInteraction;
}

bool CameraFlags::operator!=(CameraFlags const & other) const
{
	// Any one of the four differing makes the records unequal, so a new flag must be added here to
	// count.
	return m_hideHud != other.m_hideHud
		|| m_disableUserCameraAdjustment != other.m_disableUserCameraAdjustment
		|| m_disableUserMotion != other.m_disableUserMotion
		|| m_disableUserInteraction != other.m_disableUserInteraction;
}

bool CameraFlags::operator==(CameraFlags const & other) const
{
	// Defined through != so the two operators can never disagree.
	return !(*this != other);
}

void CameraFlags::setHideHud()
{
	m_hideHud = true;
}

void CameraFlags::setDisableUserCameraAdjustment()
{
	m_disableUserCameraAdjustment = true;
}

void CameraFlags::setDisableUserMotion()
{
	m_disableUserMotion = true;
}

void CameraFlags::setDisableUserInteraction()
{
	m_disableUserInteraction = true;
}

bool CameraFlags::isHudVisible() const
{
	// The getters answer the opposite of the stored flag, so a cleared record reports everything
	// visible and enabled.
	return !m_hideHud;
}

bool CameraFlags::isUserCameraAdjustmentEnabled() const
{
	return !m_disableUserCameraAdjustment;
}

bool CameraFlags::isUserMotionEnabled() const
{
	return !m_disableUserMotion;
}

bool CameraFlags::isUserInteractionEnabled() const
{
	return !m_disableUserInteraction;
}

void CameraFlags::read(DataFileReadInterface & reader)
{
	// Form, version check, chunk: the same nesting that write produces, entered and left in
	// reverse order.
	reader.enterForm(cms_cameraFlagsTag);
	// The tag inside the form must be the 0000 chunk; any other tag is reported before the chunk
	// is entered.
	if (reader.getCurrentTag() != cms_cameraFlagsVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_cameraFlagsVersion0000);
	// The four reads take the same order as the writes below; swapping either pair would silently
	// exchange two flags.
	m_hideHud = reader.readBool();
	m_disableUserCameraAdjustment = reader.readBool();
	m_disableUserMotion = reader.readBool();
	m_disableUserInteraction = reader.readBool();
	reader.exitChunk();
	reader.exitForm();
}

void CameraFlags::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_cameraFlagsTag);
	writer.insertChunk(cms_cameraFlagsVersion0000);
	// The name only labels the field; the binary layout is just the four bools in this order.
	writer.writeBool(m_hideHud, cms_hideHudName);
	writer.writeBool(m_disableUserCameraAdjustment, cms_disableUserCameraAdjustmentName);
	writer.writeBool(m_disableUserMotion, cms_disableUserMotionName);
	writer.writeBool(m_disableUserInteraction, cms_disableUserInteractionName);
	writer.exitChunk();
	writer.exitForm();
}

void CameraFlags::encode(DataEncoder & encoder) const
{
	// Uses the same names as write, so a record encoded here and one written above describe their
	// fields alike.
	encoder.setBoolean(cms_hideHudName, m_hideHud);
	encoder.setBoolean(cms_disableUserCameraAdjustmentName, m_disableUserCameraAdjustment);
	encoder.setBoolean(cms_disableUserMotionName, m_disableUserMotion);
	encoder.setBoolean(cms_disableUserInteractionName, m_disableUserInteraction);
}

void CameraFlags::decode(DataEncoder const & encoder)
{
	// Decoding into a cleared record leaves missing entries false, while decoding into a raised
	// one keeps them raised.
	encoder.getBoolean(cms_hideHudName, m_hideHud);
	encoder.getBoolean(cms_disableUserCameraAdjustmentName, m_disableUserCameraAdjustment);
	encoder.getBoolean(cms_disableUserMotionName, m_disableUserMotion);
	encoder.getBoolean(cms_disableUserInteractionName, m_disableUserInteraction);
}
