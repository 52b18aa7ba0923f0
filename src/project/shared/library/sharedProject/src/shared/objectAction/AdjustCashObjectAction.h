#ifndef INCLUDED_AdjustCashObjectAction_H
#define INCLUDED_AdjustCashObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

// Changes the player's gold by an amount, booked under a gold tracking category. The zone
// server keeps the player's record; performing does nothing here, and nothing checks the
// category. Only version "0001" is read (any other is fatal):
//
//   FORM "ACOA" > CHUNK "0001": int32 "Amount", string "TrackingCategory"
class AdjustCashObjectAction : public GameObjectAction<AdjustCashObjectAction, ObjectAction>
{
	friend class GameObjectAction<AdjustCashObjectAction, ObjectAction>;

public:
	static Tag const cms_tag;
	static char const * const cms_name;

	AdjustCashObjectAction();

	int32 getAmount() const;
	CrcString const & getTrackingCategory() const;
	void set(int32 amount, CrcString const & trackingCategory);

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	// Takes "Amount" and "TrackingCategory" when the encoder holds them.
	void decodeData(DataEncoder const & encoder, void * context) override;
	// "Amount" as an integer; "TrackingCategory" among the categories sorted by text.
	void encodeData(DataEncoder & encoder, void * context) const override;
	// "<class name> <amount>, tracking category: <category>" (within 1022 characters).
	std::string describe() const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	void load(DataFileReadInterface & reader);

	int32 m_amount;
	CrcString m_trackingCategory;
};

#endif
