#ifndef INCLUDED_StashUiHelper_H
#define INCLUDED_StashUiHelper_H

#include "shared/ui/AmountEntry.h"
#include "shared/ui/UiHelper.h"

#include "shared/core/Types.h"
#include "shared/utility/IconListCache.h"

#include <memory>
#include <string>
#include <vector>

class DynamicData;
class GameSettings;
class InventoryUiHelper;
class ItemTemplate;
class Object;
class StatusWindow;
class UniqueId;

// The stash page of the status screen (labels "status|"): the account's stash as two paged
// lists, every entry ("uncategorized") and the entries of the inventory page's category
// ("categorized"), with selection, texts, icons and requirement tests; it stashes the
// inventory's selected item, takes a stash entry out and moves gold and potions either way
// after asking the amount. It shares one selection with the inventory helper, the host's
// pending integer (4 while a stashing is unanswered, 5 a removal) and the host's text-entry
// flag with the trade helper. It only reads the stash: the server's answers change it.
class StashUiHelper : public UiHelper
{
public:
	static int32 const cms_addPending = 4;
	static int32 const cms_removePending = 5;

	// The flag, the pending integer and the inventory helper's slot are the host's.
	StashUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * textEntryOpen, int32 * requestState, std::shared_ptr<InventoryUiHelper> const * inventoryUiHelper = nullptr);
	~StashUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// Back to the first page without a selection, whatever page opens.
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;
	// Withdraws an open amount entry.
	void deactivate() override;

	void clearSelection();

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	bool * getTextEntryOpen() const;
	int32 * getRequestState() const;
	std::shared_ptr<InventoryUiHelper> const * getInventoryUiHelperSlot() const;
	int32 getPage() const;
	int32 getCategorizedSelection() const;
	int32 getUncategorizedSelection() const;

private:
	StashUiHelper(StashUiHelper const &) = delete;
	StashUiHelper & operator=(StashUiHelper const &) = delete;

	typedef AmountEntry::Resource Resource;
	static AmountEntry::Resource const R_gold = AmountEntry::R_gold;
	static AmountEntry::Resource const R_healthPotions = AmountEntry::R_healthPotions;
	static AmountEntry::Resource const R_manaPotions = AmountEntry::R_manaPotions;

	// Withdraws this helper's open or queued amount entries.
	void cancelEntries();
	Object * getPlayer() const;
	InventoryUiHelper * getInventoryUiHelper() const;
	// The stash indices of the categorized list's entries.
	std::vector<size_t> const & getCategorized();
	int32 getPageSize() const;
	int32 getPageCount() const;
	// The index a row names, in 64 bits.
	int64 getRowIndex(int32 row) const;
	// The template of the entry at an index of a list; null outside it.
	ItemTemplate const * getUncategorizedTemplate(int64 index) const;
	ItemTemplate const * getCategorizedTemplate(int64 index);
	bool failsRequirements(ItemTemplate const * itemTemplate) const;
	std::string const * getRequirementsText(ItemTemplate const * itemTemplate, std::string & text) const;
	std::shared_ptr<UiImage const> getIcon(ItemTemplate const * itemTemplate);
	void selectRow(bool categorized, int32 row);
	void stashSelectedItem();
	void removeEntry(bool categorized);
	void askAmount(Resource resource, bool intoStash);
	void transfer(Resource resource, bool intoStash, std::string const & text);
	void showText(std::string const & text) const;
	void onGoldToStash(std::string const & text);
	void onGoldFromStash(std::string const & text);
	void onHealthPotionsToStash(std::string const & text);
	void onHealthPotionsFromStash(std::string const & text);
	void onManaPotionsToStash(std::string const & text);
	void onManaPotionsFromStash(std::string const & text);
	void onAddItemToStash(UniqueId const & itemId, std::shared_ptr<ItemTemplate const> const & itemTemplate);
	void onRemoveItemFromStash(UniqueId const & itemId);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	bool * const m_textEntryOpen;
	int32 * const m_requestState;
	std::shared_ptr<InventoryUiHelper> const * const m_inventoryUiHelper;
	int32 m_page;
	int32 m_categorizedSelection;
	int32 m_uncategorizedSelection;
	IconListCache m_icons;
	// The categorized list, rebuilt at each request that reads it.
	std::vector<size_t> m_categorized;
	std::string m_requirementsText;
};

#endif
