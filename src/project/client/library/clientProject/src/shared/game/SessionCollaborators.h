#ifndef INCLUDED_SessionCollaborators_H
#define INCLUDED_SessionCollaborators_H

#include "shared/audio/Audio.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/collision/Collision.h"
#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/data/Tag.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/event/Event.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector2d.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

struct CameraFlags;
class Fog;
class GraphicsWorld;
class LocalEventContext;
class Object;
class ObjectNotification;
class PropertyTemplate;
class RenderInterface;
class Transform;

// What the session model needs of the game's later parts (notifications, client properties,
// dungeons, abilities, items) and of the graphics world and camera, each reduced
// to the calls the model makes. Every one answers empty or does nothing until the part that
// owns it installs its implementation; tests install fakes. An installed implementation is
// not owned: whoever installs it takes it out again before it dies.

// The class ids of the properties the model looks for: the CRC-32C of each class name.
namespace SessionPropertyIds
{
	uint32 getAiProperty();
	uint32 getAiBehaviorProperty();
}

// ----------------------------------------------------------------------

// What the zone setup hands to the rest of the game: the player-name property's settings,
// the sounds, the shadow blob, the zone's ability effect and the tutorial manager. Each does nothing or answers empty until
// its part installs an implementation.
class ZoneServices
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// An empty context clears the property's session context.
		virtual void configurePlayerNames(PackedArgb /*color*/, std::shared_ptr<LocalEventContext> const & /*sessionContext*/, float /*valueA*/, float /*valueB*/) {}
		virtual std::shared_ptr<Object> createShadowBlob(CrcString const & /*shaderName*/) { return {}; }
		virtual std::shared_ptr<void const> fetchAbilityEffect(CrcString const & /*name*/) { return {}; }
		virtual std::shared_ptr<void> createTutorialManager(std::shared_ptr<LocalEventContext> const & /*sessionContext*/) { return {}; }
	};

	static void install(Implementation * implementation);
	static Implementation & get();
};

// The game data record ("system/game.xml"), as far as the session model reads it when it is
// initialised.
struct GameData
{
	std::shared_ptr<SoundTemplate const> chatSound;
	std::shared_ptr<SoundTemplate const> systemMessageSound;
	float targetBoxPadding = 20.0f;
	// The two values handed to the player-name property at each zone setup.
	float nameplateValueA = 0.0f;
	float nameplateValueB = 0.0f;
};

// ----------------------------------------------------------------------

// The graphics world that draws the session's objects and the game camera on it, reduced to
// what the session model uses: the notification that puts objects into the graphics world,
// the camera object and the world's colour value, and the frame the world view draws through
// the camera. The null one draws nothing; it has no graphics world and its camera is a plain
// object.
class SessionGraphics
{
public:
	typedef std::unique_ptr<SessionGraphics> (*Factory)(char const * name);

	// A null factory gives sessions the null graphics.
	static void setFactory(Factory factory);
	static std::unique_ptr<SessionGraphics> create(char const * name);

	virtual ~SessionGraphics();
	virtual GraphicsWorld * getGraphicsWorld() = 0;
	virtual ObjectNotification & getObjectNotification() = 0;
	virtual ObjectNotification & getEnvironmentObjectNotification() = 0;
	virtual std::shared_ptr<Object> const & getCamera() = 0;
	virtual void setColor(PackedArgb color) = 0;
	virtual void setFieldOfView(float horizontalFieldOfView, float aspectRatio) = 0;
	virtual void setNearPlane(float nearPlane) = 0;
	virtual void setFarPlane(float farPlane) = 0;
	virtual void setFog(Fog const & fog) = 0;
	virtual Fog const & getFog() const = 0;
	virtual void render(RenderInterface & renderInterface);
};

#endif
