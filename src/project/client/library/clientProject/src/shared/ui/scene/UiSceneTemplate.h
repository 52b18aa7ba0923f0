#ifndef INCLUDED_UiSceneTemplate_H
#define INCLUDED_UiSceneTemplate_H

#include "shared/resource/FileResource.h"

#include <memory>

class DataFileReadInterface;
class GraphicsWorldCamera;
class Object;

// A small 3-D set shown behind a full-screen page ("uiscene/*.ust"): the camera's projection,
// a scene object with the two hardpoints that give the framed point and the side the camera
// looks from, the radius framed, the page control the framed sphere must fill, how far a
// horizontal drag turns the character and an object attached to the character. Form "UIST"
// holding one chunk "0000" of the eleven values.
class UiSceneTemplate : public FileResource
{
public:
	explicit UiSceneTemplate(CrcString const & fileName);

	float getFieldOfView() const;
	float getNearPlane() const;
	float getFarPlane() const;
	CrcString const & getSceneObjectTemplateName() const;
	CrcString const & getSceneFocusHardpoint() const;
	CrcString const & getSceneCameraHardpoint() const;
	float getSceneFocusRadius() const;
	CrcString const & getFocusPage() const;
	CrcString const & getFocusControl() const;
	// Degrees of turn per pixel of horizontal drag.
	float getYawScale() const;
	CrcString const & getChildAttachmentTemplateName() const;

	// Gives the object the child attachment, when both exist.
	void attachChildAttachment(std::shared_ptr<Object> const & object) const;
	// Frames the focus sphere inside the focus control, looking from the camera hardpoint's
	// side turned by the yaw (radians). Missing hardpoints count as the origin, a missing
	// control as the whole screen.
	void positionCamera(GraphicsWorldCamera & camera, std::shared_ptr<Object> const & sceneObject, float yaw) const;

	void reload() override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	// Warns for hardpoints without a scene or missing from it, and a focus control missing
	// from its page.
	void validate() const override;

private:
	void read(DataFileReadInterface & reader);

	float m_fieldOfView;
	float m_nearPlane;
	float m_farPlane;
	CrcString m_sceneObjectTemplateName;
	CrcString m_sceneFocusHardpoint;
	CrcString m_sceneCameraHardpoint;
	float m_sceneFocusRadius;
	CrcString m_focusPage;
	CrcString m_focusControl;
	float m_yawScale;
	CrcString m_childAttachmentTemplateName;
};

#endif
