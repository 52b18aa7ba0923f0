#ifndef INCLUDED_ActionPointUiHelper_H
#define INCLUDED_ActionPointUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/Types.h"

#include <memory>

class DynamicData;
class Object;

// The domain "actionPoint": the player's action points (a resource that refills over time up
// to a limit), the time until the next one, and the purchase of a full refill with platinum.
// Points, limit and the next point's time are the player object's answers (0, 0 and none
// without a player); the interval until the next point is 0 while nobody answers.
//
// The refill's price is looked up on every run of the ProjectInitializeChain: when the vendor
// file "vendor/actionpoint.vnd" exists, the platinum price of its entry for
// "item/actionpoint/refill.itm" (the last such entry), read through the vendor list;
// otherwise the price keeps its value (0 at start). The purchase goes to the zone without a
// check of the price: the server decides.
class ActionPointUiHelper : public UiHelper
{
public:
	static void install();

	static char const * getActionPointVendorName();
	static char const * getActionPointRefillItemName();
	// 0 until a vendor names the item.
	static int32 getActionPointRefillPrice();

	explicit ActionPointUiHelper(std::shared_ptr<DynamicData> const & session);
	~ActionPointUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getFloat(CrcString const & label, float & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getInterval(CrcString const & label, TimeSpan & out) override;
	bool processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<DynamicData> const & getSession() const;

private:
	static void lookUpRefillPrice();

	Object * getPlayer() const;
	int32 getActionPoints() const;
	int32 getActionPointLimit() const;

	std::shared_ptr<DynamicData> const m_session;
};

#endif
