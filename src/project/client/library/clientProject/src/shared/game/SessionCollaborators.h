#ifndef INCLUDED_SessionCollaborators_H
#define INCLUDED_SessionCollaborators_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/data/Tag.h"
#include "shared/event/Event.h"
#include "shared/math/PackedArgb.h"

#include <memory>
#include <string>
#include <vector>

class LocalEventContext;
class Object;
class ObjectNotification;
class PropertyTemplate;
class Transform;

// What the session model needs of the game's later parts (quests, notifications, client
// properties, dungeons, abilities, items) and of the graphics world and camera, each reduced
// to the calls the model makes. Every one answers empty or does nothing until the part that
// owns it installs its implementation; tests install fakes. An installed implementation is
// not owned: whoever installs it takes it out again before it dies.

// The class ids of the properties the model looks for: the CRC-32C of each class name.
namespace SessionPropertyIds
{
	uint32 getMotionProperty();
	uint32 getIntendedForPlayerProperty();
	uint32 getPlayerProperty();
	uint32 getAiProperty();
	uint32 getAiBehaviorProperty();
	uint32 getClientDataProperty();
	uint32 getInventoryProperty();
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
	};

	static void install(Implementation * implementation);

	explicit QuestManager(std::shared_ptr<LocalEventContext> const & sessionContext);

	void initialize();
	void alter(float elapsedSeconds);
	void onObjectCreated(std::shared_ptr<Object> const & object);
	void onObjectDestroyed(std::shared_ptr<Object> const & object);

private:
	std::shared_ptr<LocalEventContext> m_sessionContext;
};

// The game-notification manager's context, which exists only while that manager does.
class GameNotificationManager
{
public:
	static std::shared_ptr<LocalEventContext> getLocalEventContext();
	static void setLocalEventContext(std::shared_ptr<LocalEventContext> const & context);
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

// The client data property: the source of the session's graphics world and camera for an
// object's client effects.
class ClientDataProperty
{
public:
	// The data source the session model hands to every object.
	class ClientDataInterface
	{
	public:
		virtual ~ClientDataInterface();
		virtual ObjectNotification * getGraphicsWorldNotification() = 0;
		virtual void addObject(std::shared_ptr<Object> const & object) = 0;
		virtual std::shared_ptr<Object> getCamera() = 0;
		virtual bool isPlayer(std::shared_ptr<Object> const & object) const = 0;
		virtual bool findHardpoint(CrcString const & name, Transform & transform) = 0;
		virtual bool areCameraEffectsEnabled() const = 0;
		virtual void fireGameEvent(CrcString const & kind, CrcString const & value) = 0;
	};

	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void create(std::shared_ptr<Object> const & object) = 0;
	};

	static void install(Implementation * implementation);
	// Creates the property for an object that has none and adds it.
	static void create(std::shared_ptr<Object> const & object);

	static EventType<std::shared_ptr<ClientDataInterface> const &> const & getSetClientDataInterfaceEvent();
};

// Client effects placed by the session model.
class ClientEffectObject
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual std::shared_ptr<Object> create(std::shared_ptr<ClientDataProperty::ClientDataInterface> const & clientDataInterface, CrcString const & effectTemplate, Transform const & transform, std::shared_ptr<Object> const & owner) = 0;
	};

	static void install(Implementation * implementation);
	// Empty when no effect was made.
	static std::shared_ptr<Object> create(std::shared_ptr<ClientDataProperty::ClientDataInterface> const & clientDataInterface, CrcString const & effectTemplate, Transform const & transform, std::shared_ptr<Object> const & owner);
};

// Dresses a snapshot avatar: fetches each item template once, prepares the inventory for
// display with them and equips each one.
class ClientInventoryProperty
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void setupForDisplay(std::shared_ptr<Object> const & avatar, std::vector<CrcString> const & itemTemplateNames) = 0;
	};

	static void install(Implementation * implementation);
	static void setupForDisplay(std::shared_ptr<Object> const & avatar, std::vector<CrcString> const & itemTemplateNames);
};

// Opens the cutscene window of a cutscene by name (it registers itself with the windows).
class CutsceneWindow
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void open(CrcString const & cutsceneName) = 0;
	};

	static void install(Implementation * implementation);
	static void open(CrcString const & cutsceneName);
};

// The game's sound: its mode (0 normal, 1 while an audio-only cutscene plays) and the objects
// the listener follows. Without the audio layer the mode is only kept.
class Audio
{
public:
	static void setSoundMode(int mode);
	static int getSoundMode();
	static void setListenerObjects(std::shared_ptr<Object> const & first, std::shared_ptr<Object> const & second, std::shared_ptr<Object> const & third);
	static std::shared_ptr<Object> getListenerObject();
};

// ----------------------------------------------------------------------

// One row of the dungeon table, as far as the session model reads it.
class DungeonTable
{
public:
	class Dungeon
	{
	public:
		// 0 towne, 1 and 4 player versus player, 2 and 3 player versus environment.
		Dungeon(CrcString const & name, int32 type);

		CrcString const & getName() const { return m_name; }
		int32 getType() const { return m_type; }
		bool isTowne() const;
		bool isPvp() const;
		bool isPve() const;

		// The campaign category; the stand-in's purchase flag and required level until the
		// dungeon table is read (towne and player-versus-player dungeons require level 0).
		CrcString const & getCategoryName() const { return m_categoryName; }
		bool isPurchaseRequired() const { return m_purchaseRequired; }
		int32 getRequiredLevel() const;
		void setCategoryName(CrcString const & categoryName) { m_categoryName = categoryName; }
		void setPurchaseRequired(bool purchaseRequired) { m_purchaseRequired = purchaseRequired; }
		void setRequiredLevel(int32 requiredLevel) { m_requiredLevel = requiredLevel; }

	private:
		CrcString m_name;
		int32 m_type;
		CrcString m_categoryName;
		bool m_purchaseRequired = false;
		int32 m_requiredLevel = 0;
	};
};

class SharedGameConfig
{
public:
	static bool isAccountVerificationSupported();
	static void setAccountVerificationSupported(bool supported);
};

class SubscriptionAccountFlagTable
{
public:
	static std::vector<uint32> const & getAccountFlags();
	static void setAccountFlags(std::vector<uint32> const & flags);
};

class AbilityEffectInterface
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual bool hasAbilityEffectCategory(Object const & object, CrcString const & category) = 0;
	};

	static void install(Implementation * implementation);
	static bool hasAbilityEffectCategory(Object const & object, CrcString const & category);
};

// ----------------------------------------------------------------------

// The graphics world that draws the session's objects and the game camera on it, reduced to
// what the session model uses: the notification that puts objects into the graphics world,
// the camera object and the world's colour value. The stand-in draws nothing; its camera is
// a plain object.
class SessionGraphics
{
public:
	typedef std::unique_ptr<SessionGraphics> (*Factory)(char const * name);

	// Null restores the stand-in.
	static void setFactory(Factory factory);
	static std::unique_ptr<SessionGraphics> create(char const * name);

	virtual ~SessionGraphics();
	virtual ObjectNotification & getObjectNotification() = 0;
	virtual std::shared_ptr<Object> const & getCamera() = 0;
	virtual void setColor(PackedArgb color) = 0;
};

#endif
