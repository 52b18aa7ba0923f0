#ifndef INCLUDED_WorldViewTargetingActions_H
#define INCLUDED_WorldViewTargetingActions_H

#include "shared/window/ClientGameServerWindow.h"
#include "shared/window/targeting/TargetingAction.h"

#include "shared/motion/MotionEvents.h"

class DynamicData;
class Vector;

// What the world view's five policies share: the session and the window of the call, the
// object classes the rules name, and walking the player to a ground point.
class ClientGameServerWindow::WorldTargetingAction : public TargetingAction
{
public:
	WorldTargetingAction(DynamicData & session, ClientGameServerWindow & window);
	~WorldTargetingAction() override;

	// Objects with a conversation, bark or usable property.
	static bool isTalkOrUse(Object const & object);
	// Objects with an AI or AI behaviour property.
	static bool isCreature(Object const & object);
	static bool isPlayer(Object const & object);
	static bool isSelf(Object const * player, Object const & object);
	static bool isTargetableBy(Object const * player, Object const & object, bool hostile);
	// Both teams named and different, and the object targetable as an enemy.
	static bool isOpponent(Object const & player, Object const & object);

	// Sends the player walking to the ground point: the collision's path, or the clamped
	// straight move when there is none and partial moves are on; true when a walk started.
	bool walkTo(Vector2d const & groundPoint);

protected:
	void sendAbilityTarget(Object const & player, uint32 targetId) const;
	// The current target tapped again, or tap-to-target off: the primary ability or auto-attack.
	void attackCurrentTarget(Object & player) const;
	// Auto-attack on, unless the player already attacks by itself.
	void startAutoAttack(Object & player) const;
	// The object under the point that this policy can pick, when interaction is allowed.
	std::shared_ptr<Object> pickAt(int32 x, int32 y) const;
	// The ground point under the screen point, through the game camera.
	bool groundUnder(int32 x, int32 y, Vector2d & groundPoint) const;
	// A picked object hears the tap and nothing walks; else, with tap-to-move, the player
	// walks to the ground under the point.
	bool tapObjectOrGround(int32 x, int32 y, Vector2d & groundPoint);
	// The primary ability, unless the target lies beyond its range.
	void tapPrimaryWithinRange(Object const & player, Object const & target) const;

	DynamicData & m_session;
	ClientGameServerWindow & m_window;
};

class ClientGameServerWindow::TowneTargetingAction : public WorldTargetingAction
{
public:
	using WorldTargetingAction::WorldTargetingAction;
	void onTargetTapped(std::shared_ptr<Object> const & player, std::shared_ptr<Object> const & target) override;
	bool isTargetable(Object const * player, Object const & object) const override;
	bool isAttackable(Object const & player, Object const & object) const override;
	bool isInteractable(Object const & player, Object const & object) const override;
	bool handleTap(int32 x, int32 y, Vector2d & groundPoint) override;
};

// The player-against-player policy differs by the team rule and by using only talk-or-use
// objects; it reads "autoAttackWhenSwitchingTargets" of
// "ClientProject/ClientGameServerWindow_TargetingAction" (default true).
class ClientGameServerWindow::QuillmarchPveTargetingAction : public WorldTargetingAction
{
public:
	QuillmarchPveTargetingAction(DynamicData & session, ClientGameServerWindow & window);
	void onTargetTapped(std::shared_ptr<Object> const & player, std::shared_ptr<Object> const & target) override;
	bool isTargetable(Object const * player, Object const & object) const override;
	bool isAttackable(Object const & player, Object const & object) const override;
	bool isInteractable(Object const & player, Object const & object) const override;
	bool handleTap(int32 x, int32 y, Vector2d & groundPoint) override;

protected:
	QuillmarchPveTargetingAction(DynamicData & session, ClientGameServerWindow & window, bool pvp);

private:
	bool const m_pvp;
	bool const m_autoAttackWhenSwitchingTargets;
};

class ClientGameServerWindow::QuillmarchPvpTargetingAction : public QuillmarchPveTargetingAction
{
public:
	QuillmarchPvpTargetingAction(DynamicData & session, ClientGameServerWindow & window);
};

class ClientGameServerWindow::BrakenholtPveTargetingAction : public WorldTargetingAction
{
public:
	BrakenholtPveTargetingAction(DynamicData & session, ClientGameServerWindow & window);
	void onTargetTapped(std::shared_ptr<Object> const & player, std::shared_ptr<Object> const & target) override;
	bool isTargetable(Object const * player, Object const & object) const override;
	bool isAttackable(Object const & player, Object const & object) const override;
	bool isInteractable(Object const & player, Object const & object) const override;
	bool handleTap(int32 x, int32 y, Vector2d & groundPoint) override;

protected:
	BrakenholtPveTargetingAction(DynamicData & session, ClientGameServerWindow & window, bool pvp);

private:
	bool const m_pvp;
};

class ClientGameServerWindow::BrakenholtPvpTargetingAction : public BrakenholtPveTargetingAction
{
public:
	BrakenholtPvpTargetingAction(DynamicData & session, ClientGameServerWindow & window);
};

#endif
