#ifndef INCLUDED_ItemSetUiHelper_H
#define INCLUDED_ItemSetUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/utility/IconListCache.h"

#include "shared/core/Types.h"

#include <memory>
#include <utility>
#include <vector>

class AbilityEffectTemplate;
class DynamicData;
class GameSettings;
class ItemSet;
class UiParameterInterface;

// The status screen's list of the item-set bonuses the player's equipment earns (labels
// "status|"): each bonus's set name, effect icon and statistics text. The bonuses are worked
// out at most once a frame, at the first label read after a world update, and listed in the
// order of the effects' file names.
class ItemSetUiHelper : public UiHelper
{
public:
	typedef std::vector<std::pair<std::shared_ptr<AbilityEffectTemplate const>, std::shared_ptr<ItemSet const>>> Bonuses;

	ItemSetUiHelper(UiParameterInterface & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~ItemSetUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;

	// As the last refresh left them.
	Bonuses const & getBonuses() const;

private:
	ItemSetUiHelper(ItemSetUiHelper const &) = delete;
	ItemSetUiHelper & operator=(ItemSetUiHelper const &) = delete;

	void refresh();
	// Null outside the list.
	Bonuses::value_type const * getBonus(int32 index) const;

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	IconListCache m_icons;
	Bonuses m_bonuses;
	uint32 m_lastRefresh;
};

#endif
