#ifndef INCLUDED_CraftingUiHelper_H
#define INCLUDED_CraftingUiHelper_H

#include "shared/ui/UiHelper.h"
#include "shared/ui/VendorUiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/crafting/CraftingProfession.h"
#include "shared/utility/IconListCache.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class DynamicData;
class GameSettings;
class Item;
class ItemTemplate;
class Object;
class UiParameterInterface;

// The crafting pages of the status screen (labels "crafting|"), active when the screen was
// opened with a parameter naming a profession file under "crafting/": the profession's
// recipes (those the player can make first, ordered once), the selected recipe's schematic
// and components split into those the player's carried items lack and those they cover, the
// schematic's purchase and the combine request. The host's busy integer is 1 while a purchase
// and 6 while a combine is unanswered. The UI state "-crafting:mode" is 1 once a recipe is
// picked on the current visit. The server decides; only the busy state and the inventory
// change the pages.
class CraftingUiHelper : public UiHelper
{
public:
	// Sets the busy state to 1 when the player confirms a platinum purchase; the helper
	// clears its pointer when it dies, since the confirmation may outlive it.
	typedef VendorUiHelper::ItemPurchaseResult ItemPurchaseResult;

	static constexpr int32 cms_purchasePending = 1;
	static constexpr int32 cms_combinePending = 6;

	// The busy state is the host's; the argument is the text the screen was opened with.
	CraftingUiHelper(UiParameterInterface & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * requestState, std::string const & pageArgument);
	~CraftingUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// Back to the recipe list, keeping the selected recipe's slots.
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	int32 * getRequestState() const;
	std::string const & getPageArgument() const;
	bool isCraftingMode() const;
	std::shared_ptr<CraftingProfession const> const & getProfession() const;
	std::vector<std::shared_ptr<CraftingProfession::Recipe>> const & getRecipes() const;
	std::vector<CrcString> const & getOwnedNames() const;
	std::vector<CrcString> const & getMissingNames() const;

private:
	CraftingUiHelper(CraftingUiHelper const &) = delete;
	CraftingUiHelper & operator=(CraftingUiHelper const &) = delete;

	typedef CraftingProfession::Recipe Recipe;

	Object * getPlayer() const;
	int32 getPageSize(int dataInteger) const;
	// The recipe a row names; null outside the list.
	Recipe const * getRecipeOfRow(int32 row) const;
	// The index a component row names.
	int64 getComponentIndex(int32 row) const;
	size_t getSlotCount() const;
	// The name of a component slot; the empty name outside the slots.
	CrcString const & getSlotName(int64 index) const;
	bool canMake(Recipe const * recipe) const;
	bool canAffordSchematic() const;
	void rebuildRecipes();
	void rebuildComponentSlots();
	void selectRecipe(std::shared_ptr<Recipe> const & recipe);
	void combine();
	void purchaseSchematic();
	ItemTemplate const * getItemTemplate(CrcString const & name);
	std::shared_ptr<UiImage const> getIcon(ItemTemplate const * itemTemplate);
	void onCombineResponse(bool success);
	void onReceivedItem(std::shared_ptr<Object> const & object, std::shared_ptr<Item> const & item, bool, bool, bool, std::string const &);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	int32 * const m_busyState;
	std::string const m_pageArgument;
	std::shared_ptr<ItemPurchaseResult> const m_purchaseResult;
	bool m_craftingMode;
	std::shared_ptr<CraftingProfession const> m_profession;
	std::vector<std::shared_ptr<Recipe>> m_recipes;
	int32 m_recipePage;
	int32 m_recipeSelection;
	std::shared_ptr<Recipe> m_selectedRecipe;
	std::vector<CrcString> m_ownedNames;
	std::vector<CrcString> m_missingNames;
	int32 m_componentPage;
	int32 m_componentSelection;
	IconListCache m_iconCache;
	std::map<uint32, std::shared_ptr<ItemTemplate const>> m_templateCache;
	std::string m_requirementsText;
};

#endif
