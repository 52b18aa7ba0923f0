#ifndef INCLUDED_PlayerUiHelper_H
#define INCLUDED_PlayerUiHelper_H

#include "shared/ui/UiHelper.h"

#include <memory>
#include <string>

class DynamicData;
class Object;

// The domain "player": the local player's level, experience, money, potions, achievements
// and name, where the player is (town, guild hall, kinds of dungeon) and whether the player
// holds a character flag or an ability effect of a category. It only reads, each value at
// each request, from the session model's player object and current dungeon. Before the
// player exists the level is 1, both "no potions" labels are true and everything else is
// false, 0 or empty.
class PlayerUiHelper : public UiHelper
{
public:
	explicit PlayerUiHelper(std::shared_ptr<DynamicData> const & session);
	~PlayerUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getFloat(CrcString const & label, float & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;

	std::shared_ptr<DynamicData> const & getSession() const;

private:
	Object * getPlayer() const;

	std::shared_ptr<DynamicData> const m_session;
};

#endif
