#ifndef INCLUDED_SessionAccountCollaborators_H
#define INCLUDED_SessionAccountCollaborators_H

#include "shared/collision/CollisionResolution.h"
#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/data/Tag.h"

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
// (inventories, the player property, the guild rank table and the saved account data), each reduced to the calls the model makes. As with the other
// collaborators, each answers empty or does nothing until its part installs an implementation
// or a table is set; an installed implementation is not owned.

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
