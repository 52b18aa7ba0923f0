#ifndef INCLUDED_GraphicsWorld_H
#define INCLUDED_GraphicsWorld_H

#include "shared/data/Tag.h"
#include "shared/event/Event.h"
#include "shared/graphics/Fog.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Transform.h"

#include <array>
#include <map>
#include <memory>
#include <string>

class GraphicsWorldCamera;
class Object;
class ObjectList;
class ObjectNotification;
class RenderInterface;
class SimpleShaderPrimitiveSorter;
class Texture;
class World;

// Everything one camera can see: a world whose object lists are the drawing layers, with a
// sorter for the main layer and one for the environment. An object appears in the graphics
// world while it is in its game world with one of the world's notifications attached:
//   list 0  lights (getLightObjectNotification): listed, drawn by nobody;
//   list 1  the main pass (getObjectNotification);
//   list 3  the environment pass (getEnvironmentObjectNotification);
//   list 4  the environment pass, moved by the camera's environment offset while drawn.
// The environment is drawn first around a camera at the origin, then the depth buffer is
// cleared and the main pass drawn over it. The notifications tell each object its graphics
// world with "SetGraphicsWorldEvent" (an empty pointer when it leaves).
class GraphicsWorld : public std::enable_shared_from_this<GraphicsWorld>
{
public:
	enum ListIndex
	{
		LI_lights = 0,
		LI_main = 1,
		LI_environment = 3,
		LI_environmentOffset = 4,
		LI_count = 5
	};

	static EventType<std::shared_ptr<GraphicsWorld> const &> const & getSetGraphicsWorldEvent();

	explicit GraphicsWorld(std::string const & name);
	// Takes every object out through its notification, so each hears it has left.
	~GraphicsWorld();
	GraphicsWorld(GraphicsWorld const &) = delete;
	GraphicsWorld & operator=(GraphicsWorld const &) = delete;

	ObjectNotification * getObjectNotification() const;
	ObjectNotification * getEnvironmentObjectNotification() const;
	ObjectNotification * getEnvironmentOffsetObjectNotification() const;
	ObjectNotification * getLightObjectNotification() const;

	// The main layer's objects; empty before the first object arrives.
	std::shared_ptr<ObjectList> getObjectList() const;
	World & getWorld() const;
	int getNumberOfObjects(int listIndex) const;

	void setGlobalColor(PackedArgb const & color);
	PackedArgb const & getGlobalColor() const;
	// The main fog; views of the world enable it around the camera's render.
	Fog const & getFog() const;
	void setFog(Fog const & fog);
	void setBrightnessContrastGamma(float brightness, float contrast, float gamma);
	// Handed to the renderer anew every frame, in ascending tag order.
	void setGlobalTexture(Tag tag, std::shared_ptr<Texture> const & texture);

	void render(RenderInterface & renderInterface, GraphicsWorldCamera const & camera);

private:
	std::shared_ptr<World> const m_world;
	std::array<std::unique_ptr<ObjectNotification>, LI_count> m_objectNotifications;
	float m_brightness;
	float m_contrast;
	float m_gamma;
	PackedArgb m_globalColor;
	Fog m_fog;
	Fog m_environmentFog;
	std::shared_ptr<std::map<Tag, std::shared_ptr<Texture>>> const m_globalTextures;
	Transform m_cameraTransform;
	std::shared_ptr<SimpleShaderPrimitiveSorter> const m_shaderPrimitiveSorter;
	std::shared_ptr<SimpleShaderPrimitiveSorter> const m_environmentShaderPrimitiveSorter;
};

#endif
