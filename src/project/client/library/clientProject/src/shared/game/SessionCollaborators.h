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
class ItemTemplate;
class LocalEventContext;
class Object;
class ObjectNotification;
class PropertyTemplate;
class RenderInterface;
class Transform;

// What the session model needs of the game's later parts (quests, notifications, client
// properties, dungeons, abilities, items) and of the graphics world and camera, each reduced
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

// The client's quest state: told about every object that enters and leaves the session.
class QuestManager
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void initialize() {}
		virtual void alter(float /*elapsedSeconds*/) {}
		virtual void onObjectCreated(std::shared_ptr<Object> const & /*object*/) {}
		virtual void onObjectDestroyed(std::shared_ptr<Object> const & /*object*/) {}
		virtual void createGuideArrow() {}
	};

	static void install(Implementation * implementation);

	explicit QuestManager(std::shared_ptr<LocalEventContext> const & sessionContext);

	void initialize();
	void alter(float elapsedSeconds);
	void onObjectCreated(std::shared_ptr<Object> const & object);
	void onObjectDestroyed(std::shared_ptr<Object> const & object);
	// At each zone setup.
	void createGuideArrow();

private:
	std::shared_ptr<LocalEventContext> m_sessionContext;
};

// The game-notification manager's context, which exists only while that manager does.
class GameNotificationManager
{
public:
	// What switches the controllers until the manager itself exists; tests install one.
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void setControllerEnabled(CrcString const & controllerName, bool enabled) = 0;
	};

	static void install(Implementation * implementation);

	static std::shared_ptr<LocalEventContext> getLocalEventContext();
	static void setLocalEventContext(std::shared_ptr<LocalEventContext> const & context);
	// Asked on that context; the window system answers whether the account is a trial one.
	static QueryType<bool> const & getIsTrialAccountQuery();
	// The world view's per-frame hook; nothing to update until the manager exists.
	static void update(float elapsedSeconds);
	// The player's switch for a kind, by the kind's name: off ends its controller and its
	// notices, on makes and activates it.
	static void setControllerEnabled(CrcString const & controllerName, bool enabled);
};

// ----------------------------------------------------------------------

// Property templates with a death effect carry this tag; the template plays the effect on
// the dying object.
class ClientDeathEffectPropertyTemplate
{
public:
	static Tag const cms_tag;

	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void applyDeathEffect(PropertyTemplate const & propertyTemplate, std::shared_ptr<Object> const & object) = 0;
	};

	static void install(Implementation * implementation);
	static void applyDeathEffect(PropertyTemplate const & propertyTemplate, std::shared_ptr<Object> const & object);
};

// Keeps a dead creature in the world until its death plays out.
class DeferredDeathProperty
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void attach(std::shared_ptr<Object> const & object, bool flag, float delaySeconds) = 0;
	};

	static void install(Implementation * implementation);
	// Builds the property (object, flag, delay) and adds it to the object.
	static void attach(std::shared_ptr<Object> const & object, bool flag, float delaySeconds);
};

// Dresses a display avatar. By names (a snapshot): fetches each item template once, prepares
// the inventory for display with them and equips each one. By templates (the scenes and the
// creation window): prepares the inventory with the base wearable's CRC (0 for none) and the
// set, which the caller equips. A preview item joins the shown set, replacing what takes its
// slots (without an implementation it only joins); the item sets the shown items complete
// apply their effects (nothing without one).
class ClientInventoryProperty
{
public:
	typedef std::set<std::shared_ptr<ItemTemplate const>> ItemTemplates;

	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void setupForDisplay(std::shared_ptr<Object> const & avatar, std::vector<CrcString> const & itemTemplateNames) = 0;
		virtual void setupTemplatesForDisplay(std::shared_ptr<Object> const & /*avatar*/, uint32 /*baseWearableCrc*/, ItemTemplates const & /*items*/) {}
		virtual void mergePreviewItem(std::shared_ptr<ItemTemplate const> const & previewItem, ItemTemplates & shownItems) { shownItems.insert(previewItem); }
		virtual void applyItemSets(std::shared_ptr<Object> const & /*avatar*/, std::set<uint32> const & /*itemNameCrcs*/) {}
	};

	static void install(Implementation * implementation);
	static void setupForDisplay(std::shared_ptr<Object> const & avatar, std::vector<CrcString> const & itemTemplateNames);
	static void setupForDisplay(std::shared_ptr<Object> const & avatar, uint32 baseWearableCrc, ItemTemplates const & items);
	static void mergePreviewItem(std::shared_ptr<ItemTemplate const> const & previewItem, ItemTemplates & shownItems);
	static void applyItemSets(std::shared_ptr<Object> const & avatar, std::set<uint32> const & itemNameCrcs);
};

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
// the camera. The stand-in draws nothing; it has no graphics world and its camera is a plain
// object.
class SessionGraphics
{
public:
	typedef std::unique_ptr<SessionGraphics> (*Factory)(char const * name);

	// Null restores the stand-in.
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
