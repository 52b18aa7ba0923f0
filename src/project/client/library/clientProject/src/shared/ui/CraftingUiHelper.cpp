/*
 * Drives the crafting screen when it is opened with a "crafting/" page argument. It fetches that
 * profession's recipes and lists the ones the player can make first. Once a recipe is selected, it
 * lists the recipe's slots, with missing items before owned ones. Row labels are relative to the
 * current page, and getAbsoluteIndex turns them into list indices using the page sizes from static
 * data. Combine and schematic purchase send requests to the zone server only while the host's
 * shared request state is 0, and mark it busy. The combine response clears its own mark, and an
 * item received by the player rebuilds the slots.
 */
#include "shared/ui/CraftingUiHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/ItemPurchaseConfirmationWindow.h"

#include "shared/crafting/CraftingProfessionList.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/CraftingMessages.h"
#include "shared/player/PlayerEvents.h"

#include "shared/event/EventContext.h"
#include "shared/file/FileSystem.h"
#include "shared/icon/Icon.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiStateRegistry.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace CraftingUiHelperNamespace
{
	// Only a page argument starting with this prefix turns on crafting mode.
	std::string_view const cs_professionPrefix = "crafting/";
	// UI state key. Index 0 is set on entering crafting mode and on each showing; index 1 is set
	// once a recipe is selected.
	CrcString const cs_modeState("-crafting:mode");
	// Handed out by reference or pointer when there is no slot or no template, so both must
	// outlive every call.
	CrcString const cs_noName;
	std::string const cs_noCraftingText;

	// Family indices follow the family labels' order in craftingRowFamilies. CF_productNameOfRow
	// answers "crafting|productName_".
	enum CraftingFamily
	{
		CF_canMakeRecipe,
		CF_componentSlotExists,
		CF_componentSlotIsSchematic,
		CF_hasComponent,
		CF_componentIcon,
		CF_recipeIcon,
		CF_componentLevel,
		CF_productNameOfRow,
		CF_componentName,
		CF_selectProduct,
		CF_selectComponent
	};

	// Exact indices follow the exact labels' order in craftingRowFamilies, so the two lists must
	// change together.
	enum CraftingExact
	{
		CE_canAffordSchematic,
		CE_canCombine,
		CE_schematicOwned,
		CE_schematicPurchasable,
		CE_schematicPlatinumPurchasable,
		CE_schematicGoldPurchasable,
		CE_schematicFree,
		CE_productCanPageUp,
		CE_productCanPageDown,
		CE_componentCanPageUp,
		CE_componentCanPageDown,
		CE_productIcon,
		CE_schematicIcon,
		CE_recipeCount,
		CE_recipeIndex,
		CE_componentCount,
		CE_componentIndex,
		CE_productLevel,
		CE_schematicPurchaseCost,
		CE_productName,
		CE_productDescription,
		CE_productModifications,
		CE_productRequirements,
		CE_schematicName,
		CE_productPageUp,
		CE_productPageDown,
		CE_componentPageUp,
		CE_componentPageDown,
		CE_combine,
		CE_purchaseSchematic
	};

	UiHelperLabels::RowFamilies & craftingRowFamilies()
	{
		static UiHelperLabels::RowFamilies s_families("crafting|",
			{"crafting|canMakeRecipe_", "crafting|componentSlotExists_", "crafting|componentSlotIsSchematic_", "crafting|hasComponent_", "crafting|componentIcon_", "crafting|recipeIcon_", "crafting|componentLevel_", "crafting|productName_", "crafting|componentName_", "crafting|SelectProduct_", "crafting|SelectComponent_"},
			{"crafting|canAffordSchematic", "crafting|canCombine", "crafting|schematicOwned", "crafting|schematicPurchasable", "crafting|schematicPlatinumPurchasable", "crafting|schematicGoldPurchasable", "crafting|schematicFree",
				"crafting|productCanPageUp", "crafting|productCanPageDown", "crafting|componentCanPageUp", "crafting|componentCanPageDown", "crafting|productIcon", "crafting|schematicIcon",
				"crafting|recipeCount", "crafting|recipeIndex", "crafting|componentCount", "crafting|componentIndex", "crafting|productLevel", "crafting|schematicPurchaseCost",
				"crafting|productName", "crafting|productDescription", "crafting|productModifications", "crafting|productRequirements", "crafting|schematicName",
				"crafting|ProductPageUp", "crafting|ProductPageDown", "crafting|ComponentPageUp", "crafting|ComponentPageDown", "crafting|Combine", "crafting|PurchaseSchematic"});
		return s_families;
	}

	// The member pointer picks which text to read. Without a template the shared empty text is
	// returned, so out always receives a valid pointer.
	std::string const * craftingTextOf(ItemTemplate const * const itemTemplate, std::string const & (ItemTemplate::*text)() const)
	{
		return itemTemplate ? &(itemTemplate->*text)() : &cs_noCraftingText;
	}

	// Sizes above the int32 range are clamped to its maximum instead of wrapping negative.
	int32 countOf(size_t const count)
	{
		return static_cast<int32>(std::min<size_t>(count, std::numeric_limits<int32>::max()));
	}
}

using namespace CraftingUiHelperNamespace;

// ----------------------------------------------------------------------

CraftingUiHelper::CraftingUiHelper(UiParameterInterface & /*window*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * const requestState, std::string const & pageArgument) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_busyState(requestState),
	m_pageArgument(pageArgument),
	m_purchaseResult(std::make_shared<ItemPurchaseResult>(requestState)),
	m_craftingMode(false),
	m_profession(),
	m_recipes(),
	m_recipePage(0),
	m_recipeSelection(-1),
	m_selectedRecipe(),
	m_ownedNames(),
	m_missingNames(),
	m_componentPage(0),
	m_componentSelection(-1),
	m_iconCache(),
	m_templateCache(),
	m_requirementsText()
{
	// Both responses are followed on the session's event context. Without a session nothing is
	// subscribed, and combine and purchase do nothing.
	if (m_session)
	{
		CraftingCombineResponseEvent::get().subscribe(*m_session->getSessionContext(), this, &CraftingUiHelper::onCombineResponse);
		ReceivedItemEvent::get().subscribe(*m_session->getSessionContext(), this, &CraftingUiHelper::onReceivedItem);
	}
	// The parameter may come from a server's request to show the screen: only a name that
	// stays inside the data is fetched.
	if (m_pageArgument.starts_with(cs_professionPrefix) && FileSystem::validateExternalName(m_pageArgument.c_str(), "the crafting page's parameter"))
	{
		// Order matters: the mode flag and state index are set first, then the profession is
		// fetched, then the recipes are sorted. The sort needs the profession and the player's
		// inventory.
		m_craftingMode = true;
		UiStateRegistry::setStateIndex(cs_modeState, 0);
		// If the fetch gives no profession, rebuildRecipes leaves the list empty.
		m_profession = CraftingProfessionList::fetch(CrcString(m_pageArgument));
		rebuildRecipes();
	}
}

CraftingUiHelper::~CraftingUiHelper()
{
	// A confirmation still open must not write into the closed screen's busy state.
	m_purchaseResult->clear();
	if (m_session)
	{
		CraftingCombineResponseEvent::get().unsubscribe(*m_session->getSessionContext(), this, &CraftingUiHelper::onCombineResponse);
		ReceivedItemEvent::get().unsubscribe(*m_session->getSessionContext(), this, &CraftingUiHelper::onReceivedItem);
	}
}

// ----------------------------------------------------------------------

bool CraftingUiHelper::getBoolean(CrcString const & label, bool & out)
{
	UiHelperLabels::RowFamilies::Row const row = craftingRowFamilies().find(label);
	// In-domain labels are tried against the families first, then against the exact labels.
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case CF_canMakeRecipe:
		// The row is relative to the current recipe page.
		out = canMake(getRecipeOfRow(row.row));
		return true;
	case CF_componentSlotExists:
		// A slot exists when the row's absolute index lies within the missing plus owned slots.
		out = UiHelperLabels::isInList(getComponentIndex(row.row), getSlotCount());
		return true;
	case CF_componentSlotIsSchematic:
	{
		CrcString const & name = getSlotName(getComponentIndex(row.row));
		// The schematic is one of the slots, either among the missing ones or as the first owned
		// one, so its slot is found by name.
		out = m_selectedRecipe && !name.isEmpty() && name == m_selectedRecipe->schematic;
		return true;
	}
	case CF_hasComponent:
		// Missing slots come first, so an index at or beyond their count reads as owned. With 2
		// missing slots, index 2 is the first owned slot.
		out = getComponentIndex(row.row) >= static_cast<int64>(m_missingNames.size());
		return true;
	// A family of -1 means the label matched no family, so the exact labels are tried next.
	case -1:
		break;
	default:
		return false;
	}
	// Without a selected recipe the currency is CT_none, so every purchasable flag below is false.
	int32 const currency = m_selectedRecipe ? m_selectedRecipe->costType : CraftingProfession::CT_none;
	switch (row.exact)
	{
	case CE_canAffordSchematic:
		out = canAffordSchematic();
		return true;
	case CE_canCombine:
		out = canMake(m_selectedRecipe.get());
		return true;
	case CE_schematicOwned:
	{
		Object * const player = getPlayer();
		// Any inventory item whose template crc equals the schematic's counts as owning the
		// schematic.
		out = m_selectedRecipe && player && InventoryProperty::Handle(*player).hasInventoryItemWithTemplateCrc(m_selectedRecipe->schematic.getCrc());
		return true;
	}
	case CE_schematicPurchasable:
		out = currency != CraftingProfession::CT_none;
		return true;
	case CE_schematicPlatinumPurchasable:
		out = currency == CraftingProfession::CT_platinum;
		return true;
	case CE_schematicGoldPurchasable:
		out = currency == CraftingProfession::CT_gold;
		return true;
	case CE_schematicFree:
		out = currency == CraftingProfession::CT_free;
		return true;
	case CE_productCanPageUp:
		out = m_recipePage > 0;
		return true;
	case CE_productCanPageDown:
		// Paging down is allowed while the page is below the last page, which follows from the
		// list size and page size.
		out = m_recipePage < UiHelperLabels::getLastPage(m_recipes.size(), getPageSize(GameSettings::DI_craftingRecipePageSize));
		return true;
	case CE_componentCanPageUp:
		out = m_componentPage > 0;
		return true;
	case CE_componentCanPageDown:
		out = m_componentPage < UiHelperLabels::getLastPage(getSlotCount(), getPageSize(GameSettings::DI_craftingComponentPageSize));
		return true;
	default:
		return false;
	}
}

bool CraftingUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = craftingRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case CF_componentIcon:
	{
		CrcString const & name = getSlotName(getComponentIndex(row.row));
		if (!name.isEmpty())
			out = getIcon(getItemTemplate(name));
		return true;
	}
	case CF_recipeIcon:
		if (Recipe const * const recipe = getRecipeOfRow(row.row))
			out = getIcon(getItemTemplate(recipe->schematic));
		return true;
	case -1:
		break;
	default:
		return false;
	}
	switch (row.exact)
	{
	case CE_productIcon:
		// The product and schematic icons are cleared to null when nothing is selected, unlike the
		// row icons, which leave out unchanged.
		out = m_selectedRecipe ? getIcon(getItemTemplate(m_selectedRecipe->product)) : nullptr;
		return true;
	case CE_schematicIcon:
		out = m_selectedRecipe ? getIcon(getItemTemplate(m_selectedRecipe->schematic)) : nullptr;
		return true;
	default:
		return false;
	}
}

bool CraftingUiHelper::getInteger(CrcString const & label, int32 & out)
{
	UiHelperLabels::RowFamilies::Row const row = craftingRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	// For an empty slot or an unknown template, out is left unchanged but the label still answers
	// true.
	if (row.family == CF_componentLevel)
	{
		CrcString const & name = getSlotName(getComponentIndex(row.row));
		if (ItemTemplate const * const itemTemplate = name.isEmpty() ? nullptr : getItemTemplate(name))
			out = itemTemplate->getLevel();
		return true;
	}
	// The other families in the domain have no integer value.
	if (row.family != -1)
		return false;
	switch (row.exact)
	{
	case CE_recipeCount:
		// The count is clamped to the int32 range by countOf.
		out = countOf(m_recipes.size());
		return true;
	case CE_recipeIndex:
		out = m_recipeSelection;
		return true;
	case CE_componentCount:
		out = countOf(getSlotCount());
		return true;
	case CE_componentIndex:
		out = m_componentSelection;
		return true;
	case CE_productLevel:
		if (ItemTemplate const * const itemTemplate = m_selectedRecipe ? getItemTemplate(m_selectedRecipe->product) : nullptr)
			out = itemTemplate->getLevel();
		return true;
	case CE_schematicPurchaseCost:
		// The cost reads 0 when no recipe is selected.
		out = m_selectedRecipe ? m_selectedRecipe->cost : 0;
		return true;
	default:
		return false;
	}
}

bool CraftingUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = craftingRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case CF_productNameOfRow:
	{
		Recipe const * const recipe = getRecipeOfRow(row.row);
		out = craftingTextOf(recipe ? getItemTemplate(recipe->product) : nullptr, &ItemTemplate::getName);
		return true;
	}
	case CF_componentName:
	{
		CrcString const & name = getSlotName(getComponentIndex(row.row));
		out = craftingTextOf(name.isEmpty() ? nullptr : getItemTemplate(name), &ItemTemplate::getName);
		return true;
	}
	case -1:
		break;
	default:
		return false;
	}
	// The product template is looked up once, before the switch, and shared by all the exact text
	// labels.
	ItemTemplate const * const product = m_selectedRecipe ? getItemTemplate(m_selectedRecipe->product) : nullptr;
	switch (row.exact)
	{
	case CE_productName:
		out = craftingTextOf(product, &ItemTemplate::getName);
		return true;
	case CE_productDescription:
		out = craftingTextOf(product, &ItemTemplate::getDescription);
		return true;
	case CE_productModifications:
		out = craftingTextOf(product, &ItemTemplate::getExpandedDescription);
		return true;
	case CE_productRequirements:
		// The text is rebuilt into the member on each ask, so the returned pointer stays valid
		// until the next ask. It stays empty without a product or a player.
		m_requirementsText.clear();
		if (Object * const player = getPlayer(); product && player)
			product->formatRequirements(m_requirementsText, *player, ClientGameConfig::getRequirementMetColor(), ClientGameConfig::getRequirementUnmetColor());
		out = &m_requirementsText;
		return true;
	case CE_schematicName:
		out = craftingTextOf(m_selectedRecipe ? getItemTemplate(m_selectedRecipe->schematic) : nullptr, &ItemTemplate::getName);
		return true;
	default:
		return false;
	}
}

// ----------------------------------------------------------------------

bool CraftingUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	UiHelperLabels::RowFamilies::Row const row = craftingRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case CF_selectProduct:
	{
		// The index is stored as the selection when it fits in int32, and as -1 otherwise. An
		// index past the list selects null, which clears the component slots.
		int64 const index = UiHelperLabels::getAbsoluteIndex(m_staticData.get(), m_recipePage, getPageSize(GameSettings::DI_craftingRecipePageSize), row.row);
		m_recipeSelection = index >= std::numeric_limits<int32>::min() && index <= std::numeric_limits<int32>::max() ? static_cast<int32>(index) : -1;
		selectRecipe(UiHelperLabels::isInList(index, m_recipes.size()) ? m_recipes[static_cast<size_t>(index)] : nullptr);
		return true;
	}
	case CF_selectComponent:
	{
		int64 const index = getComponentIndex(row.row);
		// Selecting a component only records its index; it is not checked against the slot count.
		m_componentSelection = index >= std::numeric_limits<int32>::min() && index <= std::numeric_limits<int32>::max() ? static_cast<int32>(index) : -1;
		return true;
	}
	case -1:
		break;
	default:
		return false;
	}
	// Both last pages are taken from the current list sizes before any page moves.
	int32 const lastRecipePage = UiHelperLabels::getLastPage(m_recipes.size(), getPageSize(GameSettings::DI_craftingRecipePageSize));
	int32 const lastComponentPage = UiHelperLabels::getLastPage(getSlotCount(), getPageSize(GameSettings::DI_craftingComponentPageSize));
	switch (row.exact)
	{
	case CE_productPageUp:
		// Paging up stops at page 0.
		m_recipePage = std::max(m_recipePage - 1, 0);
		return true;
	case CE_productPageDown:
		if (m_recipePage < lastRecipePage)
			++m_recipePage;
		return true;
	case CE_componentPageUp:
		m_componentPage = std::max(m_componentPage - 1, 0);
		return true;
	case CE_componentPageDown:
		if (m_componentPage < lastComponentPage)
			++m_componentPage;
		return true;
	// combine and purchaseSchematic each check the busy state themselves.
	case CE_combine:
		combine();
		return true;
	case CE_purchaseSchematic:
		purchaseSchematic();
		return true;
	default:
		return false;
	}
}

void CraftingUiHelper::activate(CrcString const & /*name*/, std::shared_ptr<UiPage> const & /*first*/, std::shared_ptr<UiPage> const & /*second*/, UiParameterInterface & /*owner*/)
{
	// Outside crafting mode nothing is reset. A new showing resets pages and selections but keeps
	// m_selectedRecipe and its slots.
	if (!m_craftingMode)
		return;
	m_recipePage = 0;
	m_recipeSelection = -1;
	m_componentPage = 0;
	m_componentSelection = -1;
	UiStateRegistry::setStateIndex(cs_modeState, 0);
}

// ----------------------------------------------------------------------

std::shared_ptr<GameSettings> const & CraftingUiHelper::getStaticData() const { return m_staticData; }
std::shared_ptr<DynamicData> const & CraftingUiHelper::getSession() const { return m_session; }
int32 * CraftingUiHelper::getRequestState() const { return m_busyState; }
std::string const & CraftingUiHelper::getPageArgument() const { return m_pageArgument; }
bool CraftingUiHelper::isCraftingMode() const { return m_craftingMode; }
std::shared_ptr<CraftingProfession const> const & CraftingUiHelper::getProfession() const { return m_profession; }
std::vector<std::shared_ptr<CraftingProfession::Recipe>> const & CraftingUiHelper::getRecipes() const { return m_recipes; }
std::vector<CrcString> const & CraftingUiHelper::getOwnedNames() const { return m_ownedNames; }
std::vector<CrcString> const & CraftingUiHelper::getMissingNames() const { return m_missingNames; }

// ----------------------------------------------------------------------

Object * CraftingUiHelper::getPlayer() const
{
	// The raw pointer is held by the session's shared player, and is null without a session or
	// player.
	return m_session ? m_session->getPlayer().get() : nullptr;
}

// Without static data the page size is 0.
int32 CraftingUiHelper::getPageSize(int const dataInteger) const
{
	// A negative size counts as none.
	return m_staticData ? std::max(m_staticData->getDataInteger(dataInteger), 0) : 0;
}

CraftingProfession::Recipe const * CraftingUiHelper::getRecipeOfRow(int32 const row) const
{
	// The page-relative row becomes an absolute recipe index. Anything outside the list gives
	// null.
	int64 const index = UiHelperLabels::getAbsoluteIndex(m_staticData.get(), m_recipePage, getPageSize(GameSettings::DI_craftingRecipePageSize), row);
	return UiHelperLabels::isInList(index, m_recipes.size()) ? m_recipes[static_cast<size_t>(index)].get() : nullptr;
}

int64 CraftingUiHelper::getComponentIndex(int32 const row) const
{
	return UiHelperLabels::getAbsoluteIndex(m_staticData.get(), m_componentPage, getPageSize(GameSettings::DI_craftingComponentPageSize), row);
}

size_t CraftingUiHelper::getSlotCount() const
{
	// The slots are the missing names followed by the owned names.
	return m_missingNames.size() + m_ownedNames.size();
}

CrcString const & CraftingUiHelper::getSlotName(int64 const index) const
{
	if (!UiHelperLabels::isInList(index, getSlotCount()))
		return cs_noName;
	size_t const slot = static_cast<size_t>(index);
	// For example, with 2 missing and 3 owned, index 1 is the second missing name and index 3 is
	// the second owned name.
	return slot < m_missingNames.size() ? m_missingNames[slot] : m_ownedNames[slot - m_missingNames.size()];
}

// The schematic and every component are separate entries, so a recipe listing a component twice
// needs two carried items. Each carried item removes at most one matching crc. The loop stops
// early once every entry is covered.
bool CraftingUiHelper::canMake(Recipe const * const recipe) const
{
	Object * const player = getPlayer();
	if (!recipe || !player)
		return false;
	std::vector<uint32> needed;
	needed.reserve(recipe->components.size() + 1);
	needed.push_back(recipe->schematic.getCrc());
	for (CrcString const & component : recipe->components)
		needed.push_back(component.getCrc());
	// Each carried item covers one entry at most; worn items are not in this list.
	for (std::shared_ptr<Item> const & item : InventoryProperty::Handle(*player).getInventoryItems())
	{
		if (needed.empty())
			break;
		if (!item || !item->getItemTemplate())
			continue;
		// Items are matched by their template's resource name crc.
		auto const found = std::find(needed.begin(), needed.end(), item->getItemTemplate()->getResourceName().getCrc());
		if (found != needed.end())
			needed.erase(found);
	}
	return needed.empty();
}

bool CraftingUiHelper::canAffordSchematic() const
{
	if (!m_selectedRecipe)
		return false;
	// Platinum is checked against the session's balance and gold against the player's cash query.
	// Free schematics are always affordable, and any other type never is.
	switch (m_selectedRecipe->costType)
	{
	case CraftingProfession::CT_platinum:
		return m_session && m_session->getPlatinumAvailable() >= m_selectedRecipe->cost;
	case CraftingProfession::CT_gold:
	{
		Object * const player = getPlayer();
		return player && GetCashQuery::ask(*player, 0) >= m_selectedRecipe->cost;
	}
	case CraftingProfession::CT_free:
		return true;
	default:
		return false;
	}
}

// Stable split: makeable recipes first, then the rest, each group in table order. For example,
// [A,B,C] where only C can be made gives [C,A,B]. The order reflects the inventory at the time of
// the call.
void CraftingUiHelper::rebuildRecipes()
{
	m_recipes.clear();
	if (!m_profession)
		return;
	std::vector<std::shared_ptr<Recipe>> const & all = m_profession->getRecipes();
	std::vector<std::shared_ptr<Recipe>> later;
	for (std::shared_ptr<Recipe> const & recipe : all)
		(canMake(recipe.get()) ? m_recipes : later).push_back(recipe);
	m_recipes.insert(m_recipes.end(), later.begin(), later.end());
}

void CraftingUiHelper::rebuildComponentSlots()
{
	// Page and component selection reset on every rebuild, so an item received mid-browse returns
	// to the first slot page.
	m_componentPage = 0;
	m_componentSelection = -1;
	m_ownedNames.clear();
	m_missingNames.clear();
	Object * const player = getPlayer();
	if (!m_selectedRecipe || !player)
		return;
	// The schematic is placed first, then the components in recipe order.
	m_ownedNames.push_back(m_selectedRecipe->schematic);
	m_ownedNames.insert(m_ownedNames.end(), m_selectedRecipe->components.begin(), m_selectedRecipe->components.end());
	// The missing list starts as a full copy, and each carried item removes one matching name.
	m_missingNames = m_ownedNames;
	for (std::shared_ptr<Item> const & item : InventoryProperty::Handle(*player).getInventoryItems())
	{
		if (m_missingNames.empty())
			break;
		if (!item || !item->getItemTemplate())
			continue;
		auto const found = std::find(m_missingNames.begin(), m_missingNames.end(), item->getItemTemplate()->getResourceName());
		if (found != m_missingNames.end())
			m_missingNames.erase(found);
	}
	// What is still missing leaves the owned list, last occurrence first.
	for (auto missing = m_missingNames.rbegin(); missing != m_missingNames.rend(); ++missing)
	{
		// Removes the last owned occurrence of each still-missing name, so every name counts once
		// overall. For example, [S,X,X] with S and one X carried leaves missing [X] and owned
		// [S,X].
		auto const last = std::find(m_ownedNames.rbegin(), m_ownedNames.rend(), *missing);
		if (last != m_ownedNames.rend())
			m_ownedNames.erase(std::next(last).base());
	}
}

// Selecting null clears the slots and leaves the state index as it was.
void CraftingUiHelper::selectRecipe(std::shared_ptr<Recipe> const & recipe)
{
	m_selectedRecipe = recipe;
	rebuildComponentSlots();
	if (m_selectedRecipe)
		UiStateRegistry::setStateIndex(cs_modeState, 1);
}

void CraftingUiHelper::combine()
{
	// Requires an idle state of 0, a profession, a recipe and a session. The combine mark is set
	// before the request is sent.
	if (!m_busyState || *m_busyState != 0 || !m_profession || !m_selectedRecipe || !m_session)
		return;
	*m_busyState = cms_combinePending;
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(CraftingCombineRequestMessage(m_profession->getName().getCrc(), m_selectedRecipe->schematic.getCrc()));
}

void CraftingUiHelper::purchaseSchematic()
{
	if (!m_busyState || *m_busyState != 0 || !m_profession || !m_selectedRecipe || !m_session)
		return;
	// The schematic's template must load, or no purchase starts.
	std::shared_ptr<ItemTemplate const> const schematic = m_selectedRecipe->schematic.isEmpty() ? nullptr : ItemTemplateList::fetch(m_selectedRecipe->schematic);
	if (!schematic)
		return;
	uint32 const professionCrc = m_profession->getName().getCrc();
	uint32 const schematicCrc = m_selectedRecipe->schematic.getCrc();
	switch (m_selectedRecipe->costType)
	{
	// Platinum goes through a confirmation window that receives the prepared request, the cost and
	// the shared result.
	case CraftingProfession::CT_platinum:
		// The window owns itself through the window manager; the result marks the host busy.
		new ItemPurchaseConfirmationWindow(m_session, std::make_shared<CraftingPurchaseSchematicRequestMessage>(professionCrc, schematicCrc), schematic, true, m_selectedRecipe->cost, m_purchaseResult);
		return;
	case CraftingProfession::CT_gold:
	// Gold and free schematics are requested at once, with the purchase mark set first.
	case CraftingProfession::CT_free:
		*m_busyState = cms_purchasePending;
		if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
			connection->send(CraftingPurchaseSchematicRequestMessage(professionCrc, schematicCrc));
		return;
	default:
		return;
	}
}

// Results are cached by crc, null ones included, so a missing template is not fetched again.
ItemTemplate const * CraftingUiHelper::getItemTemplate(CrcString const & name)
{
	if (name.isEmpty())
		return nullptr;
	auto const found = m_templateCache.find(name.getCrc());
	if (found != m_templateCache.end())
		return found->second.get();
	return m_templateCache.emplace(name.getCrc(), ItemTemplateList::fetch(name)).first->second.get();
}

// Returns null for no template, an empty icon name or an icon that does not load.
std::shared_ptr<UiImage const> CraftingUiHelper::getIcon(ItemTemplate const * const itemTemplate)
{
	if (!itemTemplate || itemTemplate->getIcon().isEmpty())
		return nullptr;
	std::shared_ptr<Icon const> const icon = m_iconCache.fetch(itemTemplate->getIcon());
	return icon ? icon->getImage() : nullptr;
}

// ----------------------------------------------------------------------

void CraftingUiHelper::onCombineResponse(bool /*success*/)
{
	// Only the combine mark is cleared, whatever the outcome. A purchase mark is left as it is.
	if (m_busyState && *m_busyState == cms_combinePending)
		*m_busyState = 0;
}

void CraftingUiHelper::onReceivedItem(std::shared_ptr<Object> const & object, std::shared_ptr<Item> const & /*item*/, bool, bool, bool, std::string const &)
{
	Object * const player = getPlayer();
	// Only items received by the player, compared by network id, rebuild the slots. The recipe
	// order is not re-sorted.
	if (object && player && object->getNetworkId() == player->getNetworkId())
		rebuildComponentSlots();
}
