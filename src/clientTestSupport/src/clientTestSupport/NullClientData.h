#ifndef INCLUDED_NullClientData_H
#define INCLUDED_NullClientData_H

#include "shared/clientEffect/property/ClientDataProperty.h"

#include <memory>
#include <vector>

// A data source that answers nothing (no graphics world, no camera, nobody local, no
// hardpoint, camera effects off, game events dropped) and notes the objects it is given, for
// tests that only need an interface to be there.
class NullClientData : public ClientDataProperty::ClientDataInterface
{
public:
	GraphicsWorld * getGraphicsWorld() override { return nullptr; }
	void unusedHook(void *) override {}
	void addObject(std::shared_ptr<Object> const & object) override { added.push_back(object); }
	std::shared_ptr<Object> getCameraObject() override { return nullptr; }
	bool isLocalPlayer(std::shared_ptr<Object> const &) const override { return false; }
	bool findHardpointTransform(CrcString const &, Transform &) override { return false; }
	bool areCameraEffectsEnabled() const override { return false; }
	void handleGameEvent(CrcString const &, CrcString const &) override {}

	std::vector<std::shared_ptr<Object>> added;
};

// The same, whose camera is the object given.
class CameraClientData : public NullClientData
{
public:
	explicit CameraClientData(std::shared_ptr<Object> const & camera) : m_camera(camera) {}

	std::shared_ptr<Object> getCameraObject() override { return m_camera; }

private:
	std::shared_ptr<Object> m_camera;
};

#endif
