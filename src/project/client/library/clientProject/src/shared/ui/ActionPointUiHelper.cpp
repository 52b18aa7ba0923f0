/*
 * Answers the UI's "actionPoint|" labels for one session's player and sends the refill purchase to
 * the zone. Points and limit come from queries on the session's player and read 0 when there is no
 * session or player. The refill's platinum price is one file-wide value shared by every instance.
 * install hooks lookUpRefillPrice into the initialize chain and forgetRefillPrice into the exit
 * chain, so the price is set between those two runs. Each getter first rejects labels without the
 * domain prefix, then compares against a label set that is built once on first use.
 */
#include "shared/ui/ActionPointUiHelper.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/message/ItemMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/store/Vendor.h"
#include "shared/store/VendorList.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/file/FileSystem.h"
#include "shared/object/Object.h"
#include "shared/time/TimeSpan.h"
#include "shared/time/Timestamp.h"

#include <algorithm>
#include <string_view>

namespace ActionPointUiHelperNamespace
{
	char const * const cms_actionPointVendorName = "vendor/actionpoint.vnd";
	char const * const cms_refillItemName = "item/actionpoint/refill.itm";

	// Shared by every instance and written only by lookUpRefillPrice and forgetRefillPrice; the
	// affordability check and the cost label both read it.
	int32 ms_refillPrice = 0;

	// The exit chain's step: the price read goes with the files it came from.
	void forgetRefillPrice()
	{
		ms_refillPrice = 0;
	}

	std::string_view const cs_actionPointDomain = "actionPoint|";

	// The whole labels and the purchase's names, built once.
	struct ActionPointLabels
	{
		CrcString const atActionPointLimit{"actionPoint|atActionPointLimit"};
		CrcString const canAffordActionPointRefill{"actionPoint|canAffordActionPointRefill"};
		CrcString const actionPointRatio{"actionPoint|actionPointRatio"};
		CrcString const actionPointLimit{"actionPoint|actionPointLimit"};
		CrcString const actionPoints{"actionPoint|actionPoints"};
		CrcString const actionPointRefillPlatinumCost{"actionPoint|actionPointRefillPlatinumCost"};
		CrcString const nextActionPointInterval{"actionPoint|nextActionPointInterval"};
		CrcString const purchaseActionPointRefill{"actionPoint|PurchaseActionPointRefill"};

		CrcString const vendorName{cms_actionPointVendorName};
		CrcString const refillItemName{cms_refillItemName};
	};

	ActionPointLabels const & actionPointLabels()
	{
		// Built on the first call and reused afterwards, so the label CRCs are computed once.
		static ActionPointLabels const s_labels;
		return s_labels;
	}
}

using namespace ActionPointUiHelperNamespace;

void ActionPointUiHelper::install()
{
	ProjectInitializeChain::add(lookUpRefillPrice, "ActionPointUiHelper");
	ExitChain::add(forgetRefillPrice, "ActionPointUiHelper");
}

char const * ActionPointUiHelper::getActionPointVendorName()
{
	return cms_actionPointVendorName;
}

char const * ActionPointUiHelper::getActionPointRefillItemName()
{
	return cms_refillItemName;
}

int32 ActionPointUiHelper::getActionPointRefillPrice()
{
	return ms_refillPrice;
}

void ActionPointUiHelper::lookUpRefillPrice()
{
	// Each run reads the price afresh: without the vendor the refill is free.
	ms_refillPrice = 0;
	// The existence check comes before the fetch, so a missing vendor file leaves the price at the
	// 0 set just above.
	if (!FileSystem::exists(CrcString(cms_actionPointVendorName)))
		return;
	std::shared_ptr<Vendor const> const vendor = VendorList::fetch(CrcString(cms_actionPointVendorName));
	CrcString const refillItem(cms_refillItemName);
	// Every entry is scanned without stopping, so when the item is listed more than once the last
	// entry's price wins.
	for (int index = 0; index < vendor->getNumberOfItems(); ++index)
		if (vendor->getItem(index).itemTemplateFileName == refillItem)
			ms_refillPrice = vendor->getItem(index).platinumCost;
}

// ----------------------------------------------------------------------

ActionPointUiHelper::ActionPointUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_session(session)
{
}

ActionPointUiHelper::~ActionPointUiHelper() = default;

bool ActionPointUiHelper::getBoolean(CrcString const & label, bool & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_actionPointDomain))
		return false;
	ActionPointLabels const & l = actionPointLabels();
	// With no player both sides are 0, so the limit reads as reached.
	if (label == l.atActionPointLimit)
		out = getActionPoints() >= getActionPointLimit();
	else if (label == l.canAffordActionPointRefill)
	{
		Object * const player = getPlayer();
		// Without a player the available platinum counts as 0, which still affords a refill priced
		// at 0.
		out = (player ? GetPlatinumAvailableQuery::ask(*player, 0) : 0) >= ms_refillPrice;
	}
	else
		return false;
	return true;
}

bool ActionPointUiHelper::getFloat(CrcString const & label, float & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_actionPointDomain) || label != actionPointLabels().actionPointRatio)
		return false;
	int32 const limit = getActionPointLimit();
	// A limit of 0 leaves out as it was but still claims the label. Otherwise, for example, 3
	// points of 5 gives 0.6, and 7 of 5 is clamped to 1.
	if (limit > 0)
		out = std::clamp(static_cast<float>(getActionPoints()) / static_cast<float>(limit), 0.0f, 1.0f);
	return true;
}

bool ActionPointUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_actionPointDomain))
		return false;
	ActionPointLabels const & l = actionPointLabels();
	if (label == l.actionPoints)
		out = getActionPoints();
	else if (label == l.actionPointLimit)
		out = getActionPointLimit();
	else if (label == l.actionPointRefillPlatinumCost)
		out = ms_refillPrice;
	else
		return false;
	return true;
}

bool ActionPointUiHelper::getInterval(CrcString const & label, TimeSpan & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_actionPointDomain) || label != actionPointLabels().nextActionPointInterval)
		return false;
	// Without a player or an answer the interval stays 0, rather than the time since 1970.
	Object * const player = getPlayer();
	if (Timestamp const * const next = player ? GetNextActionPointTimeQuery::get().ask(*player, nullptr) : nullptr)
		out = *next - Timestamp::now();
	return true;
}

bool ActionPointUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	if (!UiHelperLabels::hasPrefix(label, cs_actionPointDomain))
		return false;
	ActionPointLabels const & l = actionPointLabels();
	if (label != l.purchaseActionPointRefill)
		return false;
	// Without a session nothing is sent, yet the label is still reported as handled.
	if (m_session)
		SendMessageToZoneServiceEvent::fire(*m_session, PlatinumItemPurchaseRequestMessage(l.refillItemName, l.vendorName));
	return true;
}

std::shared_ptr<DynamicData> const & ActionPointUiHelper::getSession() const
{
	return m_session;
}

Object * ActionPointUiHelper::getPlayer() const
{
	return m_session ? m_session->getPlayer().get() : nullptr;
}

int32 ActionPointUiHelper::getActionPoints() const
{
	Object * const player = getPlayer();
	return player ? GetActionPointsQuery::ask(*player, 0) : 0;
}

int32 ActionPointUiHelper::getActionPointLimit() const
{
	Object * const player = getPlayer();
	return player ? GetActionPointLimitQuery::ask(*player, 0) : 0;
}
