#ifndef INCLUDED_SessionAccountCollaborators_H
#define INCLUDED_SessionAccountCollaborators_H

#include "shared/collision/CollisionResolution.h"
#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/data/Tag.h"
#include "shared/random/UniqueId.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class LocalEventContext;
class Object;
class PropertyTemplate;
class Vector;
class Vector2d;

// What the session's account, chat, trade and motion handling needs of the game's later parts
// (items and inventories, the player property, the guild rank table, the ad service
// and the saved account data), each reduced to the calls the model makes. As with the other
// collaborators, each answers empty or does nothing until its part installs an implementation
// or a table is set; an installed implementation is not owned.

// An item template, as far as the client reads it: its file name, its display name, the
// wearables it puts on, the equipment slots it takes, and (through the installed implementation) its requirement text and
// its equip effects.
class ItemTemplate
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// Writes the template's requirements for the object, each in the markup of met or unmet.
		virtual void formatRequirements(ItemTemplate const & itemTemplate, std::string & out, Object const & object, std::string const & metMarkup, std::string const & unmetMarkup) = 0;
		virtual void equip(ItemTemplate const & itemTemplate, Object & wearer, bool flag) = 0;
	};

	static void install(Implementation * implementation);

	ItemTemplate(CrcString const & fileName, std::string const & name, std::vector<CrcString> const & wearableNames = {}, std::vector<CrcString> const & equipmentSlots = {}) :
		m_fileName(fileName), m_name(name), m_wearableNames(wearableNames), m_equipmentSlots(equipmentSlots) {}
	CrcString const & getFileName() const { return m_fileName; }
	std::string const & getName() const { return m_name; }
	std::vector<CrcString> const & getWearableNames() const { return m_wearableNames; }
	// The slots the item takes when worn; none for an item that is not worn.
	std::vector<CrcString> const & getEquipmentSlots() const { return m_equipmentSlots; }

	// Without an implementation the text is empty and equipping does nothing.
	void formatRequirements(std::string & out, Object const & object, std::string const & metMarkup, std::string const & unmetMarkup) const;
	void equip(Object & wearer, bool flag) const;

	// The requirements of the template for the object, in the client game configuration's
	// colours; empty when either is missing. Each call gives its own text.
	static std::string getRequirementsText(std::shared_ptr<ItemTemplate const> const & itemTemplate, std::shared_ptr<Object const> const & object);

private:
	CrcString m_fileName;
	std::string m_name;
	std::vector<CrcString> m_wearableNames;
	std::vector<CrcString> m_equipmentSlots;
};

// The item templates by file name; empty without an implementation.
class ItemTemplateList
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual std::shared_ptr<ItemTemplate const> fetch(CrcString const & fileName) = 0;
	};

	static void install(Implementation * implementation);
	static std::shared_ptr<ItemTemplate const> fetch(CrcString const & fileName);
};

// One item: its id and its template.
class Item
{
public:
	Item(UniqueId const & id, std::shared_ptr<ItemTemplate const> const & itemTemplate) : m_id(id), m_itemTemplate(itemTemplate) {}
	UniqueId const & getId() const { return m_id; }
	std::shared_ptr<ItemTemplate const> const & getItemTemplate() const { return m_itemTemplate; }

private:
	UniqueId m_id;
	std::shared_ptr<ItemTemplate const> m_itemTemplate;
};

// The inventory of an object: whether it holds an item of a template's file name, and how
// many items it holds.
class InventoryInterface
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual bool holdsItemOfTemplate(Object & object, CrcString const & itemTemplateFileName) = 0;
		virtual int32 getNumberOfInventoryItems(Object & /*object*/) { return 0; }
	};

	static void install(Implementation * implementation);
	// Without an implementation, the object's inventory property answers (false and 0
	// without one).
	static bool holdsItemOfTemplate(Object & object, CrcString const & itemTemplateFileName);
	static int32 getNumberOfInventoryItems(Object & object);
};

// The ad service: the user's identifiers, the account's and the character's id texts.
class AdService
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void setUserIdentifiers(std::string const & accountId, std::string const & characterId) = 0;
	};

	static void install(Implementation * implementation);
	static void setUserIdentifiers(std::string const & accountId, std::string const & characterId);
};

// The game window's side of the account: whether it shows the admin commands, the account
// name it signed in with and the saved account data's character count per account and cluster.
class GameWindowAccount
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void setAdminAccount(bool admin) = 0;
		virtual std::string getAccountName() = 0;
		virtual std::string getLastClusterPreference() = 0;
		virtual void setSavedCharacterCount(std::string const & accountName, std::string const & cluster, int32 count) = 0;
	};

	static void install(Implementation * implementation);
	static void setAdminAccount(bool admin);
	static std::string getAccountName();
	static std::string getLastClusterPreference();
	static void setSavedCharacterCount(std::string const & accountName, std::string const & cluster, int32 count);
};

// Texts of the client game configuration that its record does not name yet: the colour
// markup of a friend's and of the player's own leaderboard row, and the text shown when a
// trade with an offer on the table is cancelled. Empty until set.
class SessionTexts
{
public:
	static std::string const & getLeaderboardFriendMarkup();
	static std::string const & getLeaderboardOwnMarkup();
	static std::string const & getTradeCancelledText();
	static void setLeaderboardMarkups(std::string const & friendMarkup, std::string const & ownMarkup);
	static void setTradeCancelledText(std::string const & text);
};

// ----------------------------------------------------------------------
// Motion and targeting.

// What targeting reads of property templates and the camera: the target box of a "TARP"
// template, the ability a "USAP" template names and whether the player holds it idle, the
// camera's ray through a screen point and the radius that screen units cover at a depth.
class TargetingServices
{
public:
	static Tag const cms_targetAreaTag;
	static Tag const cms_usableTag;

	class Implementation
	{
	public:
		virtual ~Implementation();
		// The box's minimum and maximum corners in object space.
		virtual bool getTargetBox(PropertyTemplate const & targetArea, Vector & minimum, Vector & maximum) = 0;
		virtual bool isUsableAbilityIdle(PropertyTemplate const & usable, Object & player) = 0;
		// The direction of the ray from the camera through the screen point, in world space.
		virtual Vector reverseProject(Object const & camera, int32 screenX, int32 screenY) = 0;
		virtual float computeRadius(Object const & camera, Vector const & position_c, float screenUnits) = 0;
	};

	static void install(Implementation * implementation);
	static Implementation * get();
};

#endif
