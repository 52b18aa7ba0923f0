#ifndef INCLUDED_VendorUiHelper_H
#define INCLUDED_VendorUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/utility/IconListCache.h"
#include "shared/window/ItemPurchaseConfirmationWindow.h"

#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

class DynamicData;
class GameSettings;
class ItemPack;
class ItemTemplate;
class LevelLootTable;
class UiImage;
class UiParameterInterface;
class Vendor;
class VendorCategory;
struct VendorItem;

namespace UiHelperLabels
{
	class RowFamilies;
}

// The status screen's shop, labels of the domain "status": one vendor's wares by category
// (the vendor's name is the first ":"-piece of the text it is made with, loaded as
// VendorLoading says), the selected item's costs, texts and switches, and the purchases with
// gold and platinum, each through the item purchase confirmation; also the talking
// character's portrait and names and the player's class icon. The pages follow the ten states
// "-shared:vendor" and "-shared:vendor0".."-shared:vendor8": 0 the root's categories, 1 and 2
// nested categories (alternating by depth), 3 a list of items. While the host's pending code
// is not 0 no purchase starts; the confirmation sets it to 1, and the host clears it when the
// server answers. Every template, pack, loot table and icon fetched for an answer is kept for
// the helper's life, so the labels a page asks every frame are answered from memory.
class VendorUiHelper : public UiHelper
{
public:
	// Marks the host busy when the player confirms a purchase; the helper clears the pointer
	// when it dies, since the confirmation may outlive it.
	class ItemPurchaseResult : public ItemPurchaseConfirmationWindow::ResultInterface
	{
	public:
		explicit ItemPurchaseResult(int32 * busyCode);
		void onPurchaseRequested() override;
		void onClosed(bool confirmed) override;
		void onPurchaseSent() override;
		void clear();

	private:
		int32 * m_busyCode;
	};

	// The host is the status screen that asks the helper.
	VendorUiHelper(UiParameterInterface & host, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & vendorText, CrcString const & objectTemplate, int32 * busyCode);
	// The personal list's shuffle drawn from the generator given.
	VendorUiHelper(UiParameterInterface & host, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & vendorText, CrcString const & objectTemplate, int32 * busyCode, std::mt19937 & random);
	~VendorUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// Back to the root category.
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;

	// The status screen opening on "storefront" with an argument: of its ":"-pieces the first
	// that is not a vendor's name is an item template (the category of its first record is
	// opened and the item selected) or a category path, each piece matched by name.
	void openPath(std::string const & text);
	// The selected item's template for the avatar; with the flag, only an item the player may
	// buy now (with gold, or with platinum as its label says).
	std::shared_ptr<ItemTemplate const> const & getSelectedItemTemplate(bool purchasableOnly) const;

	std::shared_ptr<Vendor const> getVendor() const;
	int32 getOwnItemCount() const;
	int32 getSelectedItem() const;
	int32 getDepth() const;
	std::string const & getCategoryPath() const;

private:
	VendorUiHelper(VendorUiHelper const &) = delete;
	VendorUiHelper & operator=(VendorUiHelper const &) = delete;

	struct Labels;
	static Labels const & labels();

	// A row of the current category's items: its record, and its template and icon once asked.
	struct ItemRow
	{
		VendorItem const * record = nullptr;
		std::shared_ptr<ItemTemplate const> const * itemTemplate = nullptr;
		bool iconRead = false;
		std::shared_ptr<UiImage const> icon;
	};

	VendorCategory const & getCurrentCategory() const;
	// The current category's rows, made again when the category changed or a load pruned the
	// shared vendors.
	std::vector<ItemRow> & getRows() const;
	void makeRows(VendorCategory const & current) const;
	// Row index of the current category, or null.
	ItemRow * findRow(int32 index) const;
	// The record of item index of the current category, or null.
	VendorItem const * getItemRecord(int32 index) const;
	// The template of a row, or of item index of the current category (empty outside the items).
	std::shared_ptr<ItemTemplate const> const & getRowTemplate(ItemRow & row) const;
	std::shared_ptr<ItemTemplate const> const & getRowTemplate(int32 index) const;
	std::shared_ptr<UiImage const> const & getRowIcon(ItemRow & row);
	int32 getRecordIndex(int32 index) const;
	VendorItem const * getSelectedRecord() const;
	std::shared_ptr<ItemTemplate const> const & fetchTemplate(CrcString const & name) const;
	std::shared_ptr<ItemTemplate const> const & getItemTemplate(VendorItem const * record) const;
	std::shared_ptr<ItemTemplate const> const & getRepresentativeTemplate(VendorItem const & record);
	bool isRepurchasable(VendorItem const & record) const;
	bool canPurchaseWithPlatinum(VendorItem const & record) const;
	int32 getPlayerGold() const;
	std::string const & getCategoryName(VendorCategory const & category, CrcString const & label);
	std::string const & getCategoryDescription(VendorCategory const & category) const;
	std::shared_ptr<UiImage const> getCategoryIcon(VendorCategory const & category);
	std::shared_ptr<UiImage const> getItemIcon(std::shared_ptr<ItemTemplate const> const & itemTemplate);
	std::string const * answerText(std::string const & text);

	void setStateIndex(int32 index) const;
	int32 getDepthState() const;
	void resetPages() const;
	void rebuildCategoryPath();
	void goToRoot();
	void settle();
	void walkPath(std::string const & path);
	void purchase(bool platinum);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	int32 * const m_busyCode;
	std::shared_ptr<ItemPurchaseResult> const m_result;
	std::shared_ptr<UiPage> m_page;
	std::shared_ptr<UiPage> m_secondPage;
	std::shared_ptr<Vendor> m_vendor;
	int32 m_ownItemCount;
	std::vector<std::shared_ptr<VendorCategory>> m_categoryStack;
	int32 m_selectedItem;
	std::string m_categoryPath;
	std::shared_ptr<UiImage const> m_vendorPortrait;
	std::vector<CrcString> m_vendorNames;
	IconListCache m_categoryIcons;
	std::shared_ptr<UiImage const> m_characterIcon;
	IconListCache m_itemIcons;
	std::set<std::shared_ptr<ItemPack const>> m_heldPacks;
	std::set<std::shared_ptr<LevelLootTable const>> m_heldLootTables;
	// The held templates by the name they were fetched under.
	mutable std::map<CrcString, std::shared_ptr<ItemTemplate const>> m_heldItemTemplates;
	// The page's labels as read, one table for all vendor helpers.
	UiHelperLabels::RowFamilies & m_labels;
	mutable VendorCategory const * m_rowsCategory;
	mutable uint32 m_rowsPrunings;
	mutable std::vector<ItemRow> m_rows;
	// The record last asked for its representative, and whether it names a special item.
	VendorItem const * m_specialTestRecord;
	bool m_isSpecialItem;
	// The last representative asked: its record and the level it was found for.
	VendorItem const * m_representativeRecord;
	int32 m_representativeLevel;
	std::shared_ptr<ItemTemplate const> m_representative;
	mutable std::shared_ptr<ItemTemplate const> m_selectedTemplateAnswer;
	std::string m_text;
};

#endif
