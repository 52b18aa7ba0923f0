/*
 * Loads a scene description from a data file, both at construction and on reload. It holds camera
 * lens values, the scene object template, a hardpoint to look at and one to look from, a radius to
 * frame, a page control to frame it in, the drag yaw scale and an optional child attachment
 * template. read, save, encodeData and decodeData handle the same eleven fields in the same order,
 * so a field added to one must be added to all four. positionCamera works out a camera placement
 * from these values on each call. validate warns about hardpoints or controls that the data names
 * but that cannot be found.
 */
#include "shared/ui/scene/UiSceneTemplate.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/math/Math.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include <cmath>
#include <cstdlib>

namespace UiSceneTemplateNamespace
{
	// Field labels shared by save, encodeData and decodeData; changing one renames the field in
	// all three.
	char const * const cms_fieldOfViewName = "field of view";
	char const * const cms_nearPlaneName = "camera near plane";
	char const * const cms_farPlaneName = "camera far plane";
	char const * const cms_sceneObjectName = "scene .obt";
	char const * const cms_sceneFocusHardpointName = "scene focus hardpoint";
	char const * const cms_sceneCameraHardpointName = "scene camera hardpoint";
	char const * const cms_sceneFocusRadiusName = "scene focus radius";
	char const * const cms_focusPageName = "focus ui page";
	char const * const cms_focusControlName = "focus ui control";
	char const * const cms_yawScaleName = "yaw scale";
	char const * const cms_childAttachmentName = "child attachment .obt";

	// A missing or unnamed hardpoint counts as the origin.
	Vector findHardpointPosition_w(Object & sceneObject, CrcString const & hardpointName)
	{
		// An empty name skips the lookup and yields the origin.
		if (hardpointName.isEmpty())
			return Vector();
		std::shared_ptr<Object> owner;
		Transform hardpoint;
		bool dynamic = false;
		if (!sceneObject.findHardpoint(hardpointName, owner, hardpoint, dynamic) || !owner)
			return Vector();
		// The hardpoint's local position is carried into world space by its owner's transform.
		return owner->getTransform_o2w().rotateTranslate_l2p(hardpoint.getPosition());
	}

	// Unlike findHardpointPosition_w, a found hardpoint counts here even if no owner is returned.
	bool hasHardpoint(Object & sceneObject, CrcString const & hardpointName)
	{
		std::shared_ptr<Object> owner;
		Transform hardpoint;
		bool dynamic = false;
		return sceneObject.findHardpoint(hardpointName, owner, hardpoint, dynamic);
	}
}

using namespace UiSceneTemplateNamespace;

// These defaults are overwritten by reload, which reads every field.
UiSceneTemplate::UiSceneTemplate(CrcString const & fileName) :
	FileResource(fileName),
	m_fieldOfView(60.0f),
	m_nearPlane(1.0f),
	m_farPlane(100.0f),
	m_sceneObjectTemplateName(),
	m_sceneFocusHardpoint(),
	m_sceneCameraHardpoint(),
	m_sceneFocusRadius(1.0f),
	m_focusPage(),
	m_focusControl(),
	m_yawScale(0.4f),
	m_childAttachmentTemplateName()
{
	reload();
}

void UiSceneTemplate::reload()
{
	// Reads the file named by the resource, so each reload replaces every field.
	read(*DataFileReadInterface::open(getFileName()));
}

void UiSceneTemplate::read(DataFileReadInterface & reader)
{
	reader.enterForm(makeTag("UIST"));
	// A different version tag is only reported; reading then still enters chunk 0000.
	if (reader.getCurrentTag() != makeTag("0000"))
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(makeTag("0000"));
	// Values must be read in exactly the order that save writes them.
	m_fieldOfView = reader.readFloat();
	m_nearPlane = reader.readFloat();
	m_farPlane = reader.readFloat();
	reader.readString(m_sceneObjectTemplateName);
	reader.readString(m_sceneFocusHardpoint);
	reader.readString(m_sceneCameraHardpoint);
	m_sceneFocusRadius = reader.readFloat();
	reader.readString(m_focusPage);
	reader.readString(m_focusControl);
	m_yawScale = reader.readFloat();
	reader.readString(m_childAttachmentTemplateName);
	reader.exitChunk();
	reader.exitForm();
}

float UiSceneTemplate::getFieldOfView() const
{
	return m_fieldOfView;
}

float UiSceneTemplate::getNearPlane() const
{
	return m_nearPlane;
}

float UiSceneTemplate::getFarPlane() const
{
	return m_farPlane;
}

CrcString const & UiSceneTemplate::getSceneObjectTemplateName() const
{
	return m_sceneObjectTemplateName;
}

CrcString const & UiSceneTemplate::getSceneFocusHardpoint() const
{
	return m_sceneFocusHardpoint;
}

CrcString const & UiSceneTemplate::getSceneCameraHardpoint() const
{
	return m_sceneCameraHardpoint;
}

float UiSceneTemplate::getSceneFocusRadius() const
{
	return m_sceneFocusRadius;
}

CrcString const & UiSceneTemplate::getFocusPage() const
{
	return m_focusPage;
}

CrcString const & UiSceneTemplate::getFocusControl() const
{
	return m_focusControl;
}

float UiSceneTemplate::getYawScale() const
{
	return m_yawScale;
}

CrcString const & UiSceneTemplate::getChildAttachmentTemplateName() const
{
	return m_childAttachmentTemplateName;
}

void UiSceneTemplate::attachChildAttachment(std::shared_ptr<Object> const & object) const
{
	if (!object || m_childAttachmentTemplateName.isEmpty())
		return;
	object->addChildObject(ObjectTemplateList::createObject(m_childAttachmentTemplateName), CrcString());
}

void UiSceneTemplate::positionCamera(GraphicsWorldCamera & camera, std::shared_ptr<Object> const & sceneObject, float const yaw) const
{
	// Screen size is read on every call, so the framing follows the current screen.
	float const screenWidth = static_cast<float>(Os::getScreenWidth());
	float const screenHeight = static_cast<float>(Os::getScreenHeight());
	float const fieldOfView = Math::degreesToRadians(m_fieldOfView);
	// The aspect ratio is width over height, or 1 when the height is zero.
	camera.setFieldOfView(fieldOfView, screenHeight > 0.0f ? screenWidth / screenHeight : 1.0f);
	camera.setNearPlane(m_nearPlane);
	camera.setFarPlane(m_farPlane);

	Transform placement;
	// The yaw turns the frame in which the hardpoint positions are taken; UiScene always passes 0.
	placement.yaw_l(yaw);
	if (sceneObject)
	{
		// Both points are turned by the yaw before the direction between them is taken.
		Vector const focus = placement.rotateTranslate_l2p(findHardpointPosition_w(*sceneObject, m_sceneFocusHardpoint));
		Vector const eye = placement.rotateTranslate_l2p(findHardpointPosition_w(*sceneObject, m_sceneCameraHardpoint));
		Vector const direction = focus - eye;
		// The camera starts at the focus point looking from the eye: yaw is atan2(x, z) and pitch
		// comes from the drop over the horizontal distance. Example: eye (0, 1, -5) and focus at
		// the origin give direction (0, -1, 5), yaw 0 and pitch atan2(1, 5), about 11 degrees.
		placement.setPosition(focus);
		placement.resetRotation();
		placement.yaw_l(std::atan2(direction.x, direction.z));
		placement.pitch_l(std::atan2(-direction.y, std::sqrt(direction.x * direction.x + direction.z * direction.z)));
	}

	// The framing rectangle is the whole screen unless both the page and the control are named and
	// the control is found.
	float x0 = 0.0f;
	float y0 = 0.0f;
	float x1 = screenWidth;
	float y1 = screenHeight;
	if (!m_focusPage.isEmpty() && !m_focusControl.isEmpty())
	{
		std::shared_ptr<UiPage const> const page = UiPageList::fetchConst(m_focusPage);
		std::shared_ptr<UiControl> const control = page ? page->findControl(m_focusControl) : nullptr;
		if (control)
		{
			// The control's page rectangle replaces the screen rectangle.
			IntRectangle const rectangle = control->getPageRectangle();
			x0 = static_cast<float>(rectangle.getX0());
			y0 = static_cast<float>(rectangle.getY0());
			x1 = static_cast<float>(rectangle.getX1());
			y1 = static_cast<float>(rectangle.getY1());
		}
	}

	// Every tangent divides by the width, also the two that concern heights.
	float const width = screenWidth > 0.0f ? screenWidth : 1.0f;
	float const halfFieldOfView = fieldOfView * 0.5f;
	// a is the tangent of the share of the half field of view that the rectangle's height spans.
	// Example: a 60-degree field, a 1000-wide screen and a rectangle 500 high give tan 15°, about
	// 0.268, so a radius of 1 puts the camera about 3.73 back.
	float const a = std::tan(halfFieldOfView * std::fabs(y1 - y0) / width);
	// screenWidth - x0 - x1 is zero for a rectangle centred across the screen and otherwise twice
	// its centre's offset from the screen's centre; c does the same vertically.
	float const b = std::tan(halfFieldOfView * (screenWidth - x0 - x1) / width);
	float const c = std::tan(halfFieldOfView * (screenHeight - y0 - y1) / width);
	float const distance = m_sceneFocusRadius / a;
	// The camera backs off along its local -z by the distance, and the sideways and vertical
	// shifts are scaled by that same distance, so the angular offset holds at any distance.
	placement.move_l(Vector(b * distance, c * distance, -distance));
	camera.setTransform_o2p(placement);
}

void UiSceneTemplate::save(DataFileWriteInterface & writer) const
{
	// Written in the form, chunk and field order that read expects.
	writer.insertForm(makeTag("UIST"));
	writer.insertChunk(makeTag("0000"));
	writer.writeFloat(m_fieldOfView, cms_fieldOfViewName);
	writer.writeFloat(m_nearPlane, cms_nearPlaneName);
	writer.writeFloat(m_farPlane, cms_farPlaneName);
	writer.writeString(m_sceneObjectTemplateName, cms_sceneObjectName);
	writer.writeString(m_sceneFocusHardpoint, cms_sceneFocusHardpointName);
	writer.writeString(m_sceneCameraHardpoint, cms_sceneCameraHardpointName);
	writer.writeFloat(m_sceneFocusRadius, cms_sceneFocusRadiusName);
	writer.writeString(m_focusPage, cms_focusPageName);
	writer.writeString(m_focusControl, cms_focusControlName);
	writer.writeFloat(m_yawScale, cms_yawScaleName);
	writer.writeString(m_childAttachmentTemplateName, cms_childAttachmentName);
	writer.exitChunk();
	writer.exitForm();
}

void UiSceneTemplate::encodeData(DataEncoder & encoder) const
{
	encoder.setFloat(cms_fieldOfViewName, m_fieldOfView);
	encoder.setFloat(cms_nearPlaneName, m_nearPlane);
	encoder.setFloat(cms_farPlaneName, m_farPlane);
	// Template names are edited as file names, with a picker title and a starting folder; the
	// hardpoint names are plain strings.
	encoder.setFileName(cms_sceneObjectName, "select scene .obt", "object/ui", m_sceneObjectTemplateName, false);
	encoder.setString(cms_sceneFocusHardpointName, m_sceneFocusHardpoint);
	encoder.setString(cms_sceneCameraHardpointName, m_sceneCameraHardpoint);
	encoder.setFloat(cms_sceneFocusRadiusName, m_sceneFocusRadius);
	encoder.setFileName(cms_focusPageName, "select focus .uip", "ui", m_focusPage, false);
	encoder.setString(cms_focusControlName, m_focusControl);
	encoder.setFloat(cms_yawScaleName, m_yawScale);
	encoder.setFileName(cms_childAttachmentName, "select child attachment .obt", "object/ui", m_childAttachmentTemplateName, false);
}

void UiSceneTemplate::decodeData(DataEncoder const & encoder)
{
	encoder.getFloat(cms_fieldOfViewName, m_fieldOfView);
	encoder.getFloat(cms_nearPlaneName, m_nearPlane);
	encoder.getFloat(cms_farPlaneName, m_farPlane);
	encoder.getFileName(cms_sceneObjectName, m_sceneObjectTemplateName);
	encoder.getString(cms_sceneFocusHardpointName, m_sceneFocusHardpoint);
	encoder.getString(cms_sceneCameraHardpointName, m_sceneCameraHardpoint);
	encoder.getFloat(cms_sceneFocusRadiusName, m_sceneFocusRadius);
	encoder.getFileName(cms_focusPageName, m_focusPage);
	encoder.getString(cms_focusControlName, m_focusControl);
	encoder.getFloat(cms_yawScaleName, m_yawScale);
	encoder.getFileName(cms_childAttachmentName, m_childAttachmentTemplateName);
}

void UiSceneTemplate::validate() const
{
	char const * const name = getName().getString();
	// Hardpoints are checked only when at least one is named, and a scene object is created just
	// for the check.
	if (!m_sceneFocusHardpoint.isEmpty() || !m_sceneCameraHardpoint.isEmpty())
	{
		if (m_sceneObjectTemplateName.isEmpty())
			WARNING(true, ("%s: references scene hardpoints but has no scene", name));
		else
		{
			std::shared_ptr<Object> const sceneObject = ObjectTemplateList::createObject(m_sceneObjectTemplateName);
			WARNING(!m_sceneFocusHardpoint.isEmpty() && !hasHardpoint(*sceneObject, m_sceneFocusHardpoint), ("%s: references missing scene focus hardpoint '%s' in '%s'", name, m_sceneFocusHardpoint.getString(), m_sceneObjectTemplateName.getString()));
			WARNING(!m_sceneCameraHardpoint.isEmpty() && !hasHardpoint(*sceneObject, m_sceneCameraHardpoint), ("%s: references missing scene camera hardpoint '%s' in '%s'", name, m_sceneCameraHardpoint.getString(), m_sceneObjectTemplateName.getString()));
		}
	}
	// Checked only when both the control and its page are named, the same condition positionCamera
	// needs before framing on the control.
	if (!m_focusControl.isEmpty() && !m_focusPage.isEmpty())
	{
		std::shared_ptr<UiPage const> const page = UiPageList::fetchConst(m_focusPage);
		WARNING(!page || !page->findControl(m_focusControl), ("%s: references focus ui control '%s' on page '%s' which could not be found", name, m_focusControl.getString(), m_focusPage.getString()));
	}
}
